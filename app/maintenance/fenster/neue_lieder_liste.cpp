#include "app/maintenance/fenster/neue_lieder_liste.h"
