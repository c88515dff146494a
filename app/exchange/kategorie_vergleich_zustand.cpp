#include "app/exchange/kategorie_vergleich_zustand.h"
