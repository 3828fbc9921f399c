// The title screen: logo, title panel, dedication and credits, with the Earth turning over the
// logo's globe until the user answers; afterwards the blue ground of the working screen.
#include "help/title.h"

#include <string>

#include "describe/screen_words.h"
#include "graphics/picture_files.h"
#include "graphics/screen.h"
#include "help/frame_sheet.h"
#include "help/help_state.h"
#include "help/intro.h"
#include "help/title_images.h"
#include "machine/raster.h"
#include "texts/language.h"
#include "ui/run_control.h"

namespace {

// A credit line of 72 characters: the left column, and the right column from the 51st
// character on, beside the right shield. The key cap of the title animation covers
// x = 285..342 of the lower two lines, so their left column ends before it.
std::string credit_line(std::string left, std::string right) {
  left.resize(50, ' ');
  right.resize(22, ' ');
  return left + right;
}

void title_panel() {
  RECHTECK(26, 100, 604, 340, 15);
  SETAKCOLOR(15);
  BLOCK(30, 104, 600, 336, 15);
  SETTEXTSTYLE(FONT_TRIPLEX, 0, 4);
  SETCOLOR(0);
  OUTTEXTXY(50, 120, tx(Tx::TitleName));
  SETTEXTSTYLE(FONT_TRIPLEX, 0, 3);
  SETCOLOR(1);
  OUTTEXTXY(140, 210, tx(Tx::TitleDimensions));
  OUTTEXTXY(140, 250, tx(Tx::TitleIterative));
}

void credits() {
  SETTEXTSTYLE(FONT_8X8, 0, 1);
  SETCOLOR(10);
  PUTIMAGE(8, 438, title_images.HOHP.data(), XOR_MODE);
  TEXTAUSGABE(52, 440, credit_line(tx(Tx::Credit1Left), tx(Tx::Credit1Right)));
  TEXTAUSGABE(52, 450, credit_line(tx(Tx::Credit2Left), tx(Tx::Credit2Right)));
  TEXTAUSGABE(52, 460, credit_line(tx(Tx::Credit3Left), tx(Tx::Credit3Right)));
  PUTIMAGE(400, 438, title_images.BAYP.data(), XOR_MODE);
}

}  // namespace

void INITSPRITES() {
  title_images.LOGOP = logo_image();
  title_images.HOHP = left_shield_image();
  title_images.BAYP = right_shield_image();
}

void KOPF() {
  words_screen_cleared();
  VORSPANN();
  CLS();
  SETAKCOLOR(15);
  BLOCK(0, 438, 639, 479, 0);
  PUTIMAGE(8, 8, title_images.LOGOP.data(), XOR_MODE);
  RECHTECK(0, 0, 639, 479, 14);
  RECHTECK(4, 4, 635, 475, 14);
  title_panel();
  SETTEXTSTYLE(FONT_TRIPLEX, 0, 2);
  SETCOLOR(15);
  OUTTEXTXY(70, 380, tx(Tx::TitleDedication));
  credits();
  SETAKCOLOR(15);
  MINIROT();
  FARBBLOCK(0, 0, 639, 479, 1);
}

void MINIROT() {
  load_frame_sheet();
  PUTIMAGE(285, 456, screen.BALK1P.data(), COPY_MODE);
  if (pictures.BILDLADENNICHTMOEGLICH) {
    WEITERBLAETTERN();
    return;
  }
  int f = 0;
  do {
    const std::vector<std::uint8_t> frame = frame_image(f);
    PUTIMAGE(12, 10, frame.data(), COPY_MODE);
    f = f == kFrameCount - 1 ? 0 : f + 1;
  } while (!INTERAKTION());
}
