// Until the animated title exists, the title screen is the blue ground the working screen is
// built on.
#include "help/title.h"

#include "graphics/screen.h"

void INITSPRITES() {}

void KOPF() { FARBBLOCK(0, 0, 639, 479, 1); }
