// Screen, colours and text primitives every screen of the program is built from. Positions
// are pixels relative to the current viewport (normally the whole screen); text is code page 437.
#pragma once

#include <string>
#include <string_view>

#include "graphics/screen_state.h"

void INITGRAPHIK();
void ENDEGRAPHIK();
void CLS();
void SETAKCOLOR(int FARBE);
void BLOCK(int XA, int YA, int X, int Y, int FARBE);
void FARBBLOCK(int XA, int YA, int X, int Y, int FARBE);
void RECHTECK(int X1, int Y1, int X2, int Y2, int FARBE);
void TEXTAUSGABE(int XPOS, int YPOS, std::string_view X);
void TEXTINVERSE(int XPOS, int YPOS, std::string_view X);
void TEXTGROSSINVERSE(int XPOS, int YPOS, std::string_view X);
void TEXTKLEINAUSGABE(int XPOS, int YPOS, std::string_view X);
void ZAHLAUSGABE(int XPOS, int YPOS, double X, int AS, int NS);
// ZAHLAUSGABE with its text already made (ZAHLTEXT of the number for AS).
void ZAHLFELD(int XPOS, int YPOS, std::string_view text, int AS);
// Character I of a number field ZAHLFELD wrote at (XPOS, YPOS) written again as C: its cell
// cleared and the character drawn, leaving what ZAHLFELD would with C in that place.
void ZAHLFELD_STELLE(int XPOS, int YPOS, int i, char c);
void ZAHLKLEINAUSGABE(int XPOS, int YPOS, double X, int AS, int NS);
void WARNTON();
void FENSTER0();
void FENSTER_();
void FENSTER(int XU, int YU, int XO, int YO, int EIN);
