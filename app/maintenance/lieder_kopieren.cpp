#include "app/maintenance/lieder_kopieren.h"
