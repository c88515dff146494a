#include "app/exchange/vergleichsdatei.h"
