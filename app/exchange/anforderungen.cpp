#include "app/exchange/anforderungen.h"
