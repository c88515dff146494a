#include "app/maintenance/neue_lieder.h"
