#include "app/albums/titelraster.h"
