// The toolkit's part of the harness state.
#include "ui/ui_state_dump.h"

#include "ui_fixture.h"

namespace {

using UiStateDump = UiTest;

// Sets some pointer and popup globals, dumps them and searches the JSON text for each field;
// CLICK_MOUSEY 1, MOUSE_CLICK_BUTTON 0 and TEXTEINSIZE_ 0 are left as the fixture's SetUp resets
// them, so defaults are checked too.
TEST_F(UiStateDump, WritesThePointerState) {
  mouse.MOUSE_INSTALLED = true;
  mouse.MOUSEX = 123;
  mouse.MOUSEY = 45;
  mouse.MOUSE_BUTTONS = 3;
  mouse.MOUSE_CLICKED = true;
  mouse.CLICK_MOUSEX = 7;
  popup.MENUSIZE_ = 99;
  StateWriter w;
  dump_ui_state(w);
  const std::string json = w.json();
  // The opening quote in each pattern keeps "MOUSEX" from matching inside "CLICK_MOUSEX".
  for (const char* field :
       {"\"MOUSE_INSTALLED\": true", "\"MOUSEX\": 123", "\"MOUSEY\": 45", "\"MOUSE_BUTTONS\": 3",
        "\"MOUSE_CLICKED\": true", "\"CLICK_MOUSEX\": 7", "\"CLICK_MOUSEY\": 1",
        "\"MOUSE_CLICK_BUTTON\": 0", "\"MENUSIZE_\": 99", "\"TEXTEINSIZE_\": 0"})
    EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
}

}  // namespace
