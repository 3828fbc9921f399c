// The help pages are not built yet: the head returns at once.
#include "help/help_menu.h"

void HILFEMENU() {}
