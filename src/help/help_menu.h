// The help menu of the menu bar with its explanation pages.
#pragma once

void HILFEMENU();
