// The pointer state of the toolkit.
#include "ui/mouse_state.h"

MouseState mouse;
