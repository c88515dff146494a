#include "app/dj/djmodus_zustand.h"
