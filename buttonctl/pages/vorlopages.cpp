#include "buttonctl/pages/vorlopages.h"
