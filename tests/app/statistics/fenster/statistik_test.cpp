#include "app/statistics/fenster/statistik.h"

#include <gtest/gtest.h>
