#include "app/statistics/statistik_daten.h"
