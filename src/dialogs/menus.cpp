// The parameter menus are not built yet: choosing their heads leaves every setting as it is.
#include "dialogs/menus.h"

void EINGABEMENU() {}
void DARSTELLUNGSMENU() {}
void EINSTELLENMENU() {}
