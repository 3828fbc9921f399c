// The display settings of the presentation.
#include "present/display_state.h"

DisplayState display;
