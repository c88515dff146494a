#include "app/albums/album_import.h"
