#include "app/albums/album_bearbeitung.h"
