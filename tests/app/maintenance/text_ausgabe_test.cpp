#include "app/maintenance/text_ausgabe.h"

#include <gtest/gtest.h>
