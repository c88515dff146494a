#include "app/albums/album_eingabe.h"
