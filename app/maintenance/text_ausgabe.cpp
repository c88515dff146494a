#include "app/maintenance/text_ausgabe.h"
