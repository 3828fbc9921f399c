// The buffers of the open list and comment box.
#include "ui/popup_state.h"

PopupBuffers popup;
