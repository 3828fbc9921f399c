// The menu loop's one pass: the menu bar and the menu of the head chosen.
#pragma once

void KOPFLEISTENMENU();
