#include "app/exchange/pruefbericht.h"
