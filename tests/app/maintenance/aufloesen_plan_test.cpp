#include "app/maintenance/aufloesen_plan.h"

#include <gtest/gtest.h>
