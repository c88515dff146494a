#include "app/maintenance/aufloesen_plan.h"
