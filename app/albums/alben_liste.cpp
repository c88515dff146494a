#include "app/albums/alben_liste.h"
