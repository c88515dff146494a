#include "app/maintenance/fenster/datei_ausgabe.h"

#include <gtest/gtest.h>
