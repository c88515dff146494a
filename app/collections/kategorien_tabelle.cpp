#include "app/collections/kategorien_tabelle.h"
