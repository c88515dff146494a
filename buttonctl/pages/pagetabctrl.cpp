#include "buttonctl/pages/pagetabctrl.h"
