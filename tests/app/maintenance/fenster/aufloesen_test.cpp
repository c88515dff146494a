#include "app/maintenance/fenster/aufloesen.h"

#include <gtest/gtest.h>
