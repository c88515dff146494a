#include "app/exchange/live_abgleich_zustand.h"
