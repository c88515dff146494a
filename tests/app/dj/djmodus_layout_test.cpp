#include "app/dj/djmodus_layout.h"
