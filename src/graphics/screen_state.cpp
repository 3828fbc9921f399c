// The one instance of the graphics layer's shared state.
#include "graphics/screen_state.h"

ScreenState screen;
