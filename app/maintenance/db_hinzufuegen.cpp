#include "app/maintenance/db_hinzufuegen.h"
