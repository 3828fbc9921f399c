// What the parameter dialogs remember between two calls.
#pragma once

struct DialogState {
  int FARBKENNART = 16;  // colour-menu item preselected next
};

extern DialogState dialog;
