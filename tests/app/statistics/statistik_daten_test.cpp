#include "app/statistics/statistik_daten.h"

#include <gtest/gtest.h>
