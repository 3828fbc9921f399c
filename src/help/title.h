// The title screen shown at every start and restart, and the images it uses.
#pragma once

void INITSPRITES();
void KOPF();
