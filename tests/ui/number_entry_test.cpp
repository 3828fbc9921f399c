// The number field: what it offers, the editing keys, acceptance by key or click, the reading
// of the text with the blanking of invalid text, and the comment box.
#include "ui/number_entry.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

constexpr int kX = 100, kY = 200;  // the field's corner in most tests

// What the cells of a field at (kX, kY) show, and where the cursor is (0: nowhere).
struct FieldView {
  std::string text;
  int cursor = 0;
};

// Shares one way of reading the field off a page copy, so tests can compare cells and cursor
// without touching the live screen.
class NumberField : public UiTest {
 protected:
  // Works on a copy of the page taken while the field was open, since the cursor is gone once the
  // entry has returned. The glyphs are matched in colour 15, two rows below the field's corner.
  static FieldView read_field(const std::vector<std::uint8_t>& pg, int cells) {
    FieldView v;
    v.text = read_text(pg, kX, kY + 2, cells, 15);
    // The cursor shows as colour 15 in the field's bottom row, probed at the fourth pixel column
    // of each cell. For k = 4 that is x = 100 + 24 + 3 = 127, y = 210.
    for (int k = 1; k <= cells; ++k)
      if (pg[(kY + 10) * kScreenWidth + kX + 8 * (k - 1) + 3] == 15) v.cursor = k;
    return v;
  }
};

// ---- reading the text -------------------------------------------------------------------

struct TextCase {
  const char* text;
  bool valid;
  double value;      // when valid
  // Counts from 1. A text that stops too early gives the place after its end: "1e+" has three
  // characters and gives 4, and the empty text gives 1.
  int bad_position;  // when not
};

// GoogleTest finds this by argument lookup and prints the text itself when a case fails, in place
// of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class NumberTextReading : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextReading, FollowsTheNumberSyntax) {
  const TextCase& c = GetParam();
  const NumberText t = read_number_text(c.text);
  EXPECT_EQ(t.valid, c.valid);
  // A case checks one result or the other: the value of an invalid text is left open, as is the
  // bad position of a valid one.
  if (c.valid) {
    EXPECT_DOUBLE_EQ(t.value, c.value);
  } else {
    EXPECT_EQ(t.bad_position, c.bad_position);
  }
}

// The exponent's size is judged differently at the two ends: "1e-999" underflows to a valid 0,
// while "1e999" is invalid. The bad position is then that of the 'e', so what stands before it
// survives the blanking: 2 for "1e999", 3 for "-3e400".
INSTANTIATE_TEST_SUITE_P(
    NumberField, NumberTextReading,
    ::testing::Values(TextCase{"1.5", true, 1.5, 0}, TextCase{"2e3", true, 2000, 0},
                      TextCase{"-2.5E-2", true, -0.025, 0}, TextCase{"+7", true, 7, 0},
                      TextCase{"5.", true, 5, 0}, TextCase{".25", true, 0.25, 0},
                      TextCase{"1e+2", true, 100, 0}, TextCase{"1e-999", true, 0, 0},
                      TextCase{"", false, 0, 1}, TextCase{"1.2.3", false, 0, 4},
                      TextCase{".", false, 0, 2}, TextCase{"-", false, 0, 2},
                      TextCase{"e5", false, 0, 1}, TextCase{"1e", false, 0, 3},
                      TextCase{"1e+", false, 0, 4}, TextCase{"1+2", false, 0, 2},
                      TextCase{"--1", false, 0, 2}, TextCase{"1e5.5", false, 0, 4},
                      TextCase{"1e999", false, 0, 2}, TextCase{"-3e400", false, 0, 3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The second argument is the number of cells, the third the digits after the point. A text that is
// too long keeps its left part: 1e9 with four decimals needs 15 characters, and nine cells show
// its first nine, which read as a smaller number.
TEST(NumberFieldText, IsFixedPointRightAlignedAndCutToTheField) {
  EXPECT_EQ(number_field_text(1.5, 9, 4), "   1.5000");
  EXPECT_EQ(number_field_text(1.23456, 9, 4), "   1.2346");
  EXPECT_EQ(number_field_text(-0.5, 5, 1), " -0.5");
  EXPECT_EQ(number_field_text(42, 4, 0), "  42");
  EXPECT_EQ(number_field_text(1e9, 9, 4), "100000000");
}

// The sign depends on the rounded digits, not on the value: with four decimals -0.00004 rounds to
// zero and loses its minus, while -0.00006 becomes -0.0001 and keeps it. Infinities and NaN give
// blanks over the full width.
TEST(NumberFieldText, ZeroHasNoSignAndNoNumberOffersBlanks) {
  const struct {
    double x;
    int as, ns;
    const char* text;
  } kCases[] = {
      {-0.0, 9, 4, "   0.0000"},     {-0.00004, 9, 4, "   0.0000"},
      {-0.4, 3, 0, "  0"},           {-0.0, 1, 0, "0"},
      {-0.00006, 9, 4, "  -0.0001"}, {-1e-300, 20, 3, "               0.000"},
      {HUGE_VAL, 9, 4, "         "}, {-HUGE_VAL, 6, 3, "      "},
      {std::nan(""), 5, 1, "     "}, {-std::nan(""), 5, 1, "     "},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(number_field_text(c.x, c.as, c.ns), c.text) << c.x << " " << c.as << " " << c.ns;
}

// ---- editing ----------------------------------------------------------------------------

struct EditCase {
  const char* name;
  double offered;
  int as, ns;
  // Has to end with a key that accepts, because the test expects the entry to return with the
  // keyboard queue empty.
  std::vector<Key> keys;
  double expected;
};

class Editing : public UiTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Editing, GivesTheAcceptedValue) {
  use_mouse(false);
  const EditCase& c = GetParam();
  // The whole input is queued first, since the call below returns only after acceptance.
  push_keys(c.keys);
  EXPECT_DOUBLE_EQ(MZAHLEINGABE(kX, kY, c.offered, c.as, c.ns), c.expected);
  // A key left over would mean that the entry ended sooner than the case intends.
  EXPECT_EQ(input_pending_keys(), 0);
}

// A carriage return in the string serves as Enter, so "7\r" types 7 and accepts it.
std::vector<Key> keys_of(const std::string& s) {
  std::vector<Key> k;
  for (char c : s) k.push_back(typed(c));
  return k;
}
// The left operand is taken by value and extended, so neither argument changes.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The results follow from the cells. 12.5 in five cells with two decimals shows "12.50"; Del on
// cell 1 leaves " 2.50", which reads as 2.5. A character typed on cell 1 also clears the rest:
// Left and then 3 gives 3, not 32.5. After moving right the other cells stay, so a 7 on the last
// cell gives 12.57. Where the text is invalid, the first Enter blanks its tail and the second
// accepts what remains: "1.2.3" becomes "1.2". Enter at once returns the rounded text, 1.2346, not
// the value offered.
INSTANTIATE_TEST_SUITE_P(
    NumberField, Editing,
    ::testing::Values(
        EditCase{"TypingReplacesFromTheCursor", 1.5, 9, 4, keys_of("2e3\r"), 2000},
        EditCase{"BlanksInsideAreDropped", 1.5, 9, 4,
                 keys_of("12") + std::vector{kRightKey} + keys_of("5\r"), 125},
        EditCase{"EnterAtOnceGivesTheShownValue", 1.23456, 9, 4, {kEnterKey}, 1.2346},
        EditCase{"CtrlNAccepts", 1.5, 9, 4, {kCtrlNKey}, 1.5},
        EditCase{"DelOnCellOneBlanksIt", 12.5, 5, 2, {kDelKey, kEnterKey}, 2.5},
        EditCase{"BackspaceOnCellOneDoesNothing", 12.5, 5, 2, {kBackspaceKey, kEnterKey}, 12.5},
        EditCase{"BackspaceBlanksTheCursorCellAndMovesLeft",
                 12.5,
                 5,
                 2,
                 {kRightKey, kBackspaceKey, typed('7'), kEnterKey},
                 7},
        EditCase{"BackspaceLeavesTheCellToItsLeft",
                 12.5,
                 5,
                 2,
                 {kRightKey, kBackspaceKey, kEnterKey},
                 1.5},
        EditCase{"CapitalsKSMActAsLeftDelRight", 12.5, 5, 2, keys_of("MMKS\r"), 1.5},
        EditCase{"LeftStopsAtCellOne", 12.5, 5, 2, {kLeftKey, typed('3'), kEnterKey}, 3},
        EditCase{"RightStopsAtTheLastCell", 12.5, 5, 2,
                 std::vector<Key>(6, kRightKey) + keys_of("7\r"), 12.57},
        EditCase{"TypingOnTheLastCellReplacesIt", 1.5, 3, 0, keys_of("1234\r"), 124},
        EditCase{"EscAndOtherKeysAreIgnored",
                 1.5,
                 9,
                 4,
                 {kEscKey, typed('x'), kUpKey, typed('4'), kEnterKey},
                 4},
        EditCase{"CapitalEIsAnExponent", 1.5, 9, 4, keys_of("-2E2\r"), -200},
        EditCase{"EmptyFieldIsEditedAgain", 1.5, 9, 4, keys_of(" \r7\r"), 7},
        EditCase{"InvalidTextIsBlankedFromTheBadCharacter", 1.5, 9, 4, keys_of("1.2.3\r\r"), 1.2},
        EditCase{"ANumberTooLargeIsInvalid", 1.5, 9, 4, keys_of("1e999\r\r"), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what the field shows -----------------------------------------------------------------

TEST_F(NumberField, OffersTheValueInRedCellsWithTheCursorOnCellOne) {
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  // The callback runs while the entry is waiting for its next key, so the copy shows the open
  // field. The script must be complete before the call, which blocks until Enter.
  user.then([&] { shot = page(); }).key(key::kEnter);
  MZAHLEINGABE(kX, kY, 1.5, 9, 4);
  const FieldView v = read_field(shot, 9);
  EXPECT_EQ(v.text, "   1.5000");
  EXPECT_EQ(v.cursor, 1);
  // The top left pixel of a cell lies outside its glyph, so it shows the cell's own colour.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(shot[kY * kScreenWidth + kX + 8 * (k - 1)], 4) << k;
  EXPECT_EQ(shot[(kY + 10) * kScreenWidth + kX + 8 * 8 + 7], 4) << "the last cell ends at x + 7";
  EXPECT_NE(shot[kY * kScreenWidth + kX + 8 * 9], 4) << "nothing after the last cell";
}

TEST_F(NumberField, TypedCharactersStandInTheirCellsAndTheCursorFollows) {
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  user.type("2e3").then([&] { shot = page(); }).key(key::kEnter);
  EXPECT_DOUBLE_EQ(MZAHLEINGABE(kX, kY, 1.5, 9, 4), 2000);
  const FieldView v = read_field(shot, 9);
  EXPECT_EQ(v.text, "2e3      ");
  // Three characters fill cells 1 to 3, which puts the cursor on cell 4.
  EXPECT_EQ(v.cursor, 4);
}

// A page shows its keypad only while a field takes keys, clear of the field's box on the screen:
// one announcement on entry (through a retry too) and one at acceptance, in screen pixels.
TEST_F(NumberField, TellsTheHostWhileItTakesKeysAndWhereItIs) {
  ScriptedUser& user = start_user(true);
  std::vector<std::string> while_editing;
  // The viewport moves the origin, so the field's corner (100, 200) lies at (140, 230) on the
  // screen. Without this offset, viewport and screen coordinates would agree and the test could
  // not tell them apart.
  SETVIEWPORT(40, 30, 600, 400, true);
  // The second point makes the text invalid, so this Enter starts a new pass instead of accepting.
  user.type("1..").key(key::kEnter).then([&] { while_editing = user.field_calls; });
  user.type("7").key(key::kEnter);
  EXPECT_DOUBLE_EQ(MZAHLEINGABE(kX, kY, 1.5, 9, 4), 7);
  // Both corners are inclusive: nine cells of 8 pixels end at x + 71, and the bottom row is y +
  // 10.
  const std::string box = std::to_string(40 + kX) + " " + std::to_string(30 + kY) + " " +
                          std::to_string(40 + kX + 71) + " " + std::to_string(30 + kY + 10);
  EXPECT_EQ(while_editing, std::vector<std::string>{"on " + box});
  EXPECT_EQ(user.field_calls, (std::vector<std::string>{"on " + box, "off " + box}));
}

// Keys typed, then what the field shows on the new pass after Enter.
struct RetryCase {
  const char* name;
  std::string typed;
  // All nine cells, with trailing blanks, as read_field returns them.
  std::string shown;
};

class InvalidText : public NumberField, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(InvalidText, IsBlankedFromTheBadPositionAndEditedAgainFromCellOne) {
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  // The copy is taken after the failed Enter and before the next key. The field ignores the Esc
  // that follows.
  user.type(GetParam().typed).key(key::kEnter).then([&] { shot = page(); }).key(key::kEsc);
  user.type("9").key(key::kEnter);
  // The 9 is typed on cell 1 and so clears what the failed pass kept; otherwise "1.2" would turn
  // into 9.2.
  EXPECT_DOUBLE_EQ(MZAHLEINGABE(kX, kY, 1.5, 9, 4), 9);
  const FieldView v = read_field(shot, 9);
  EXPECT_EQ(v.text, GetParam().shown);
  EXPECT_EQ(v.cursor, 1);
}

// The kept part ends just before the bad position: "1.2.3" fails at 4 and keeps three cells,
// "1e999" fails at 2 and keeps one, and a lone blank fails at 1 and keeps none.
INSTANTIATE_TEST_SUITE_P(NumberField, InvalidText,
                         ::testing::Values(RetryCase{"SecondPoint", "1.2.3", "1.2      "},
                                           RetryCase{"Empty", " ", "         "},
                                           // T = "12.3.4" goes wrong at its 5th character, the
                                           // point in cell 6; the cells are blanked from cell 5.
                                           RetryCase{"PositionCountsTheTextNotTheCells", "1 2.3.4",
                                                     "1 2.     "},
                                           RetryCase{"TooLarge", "1e999", "1        "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberField, AcceptedValueIsWrittenAsNormalTextAndTheColourLeftWhite) {
  use_mouse(false);
  // A colour other than 15, so that the last check proves the entry sets it.
  SETAKCOLOR(12);
  push_keys(keys_of("2e3\r"));
  MZAHLEINGABE(kX, kY, 1.5, 9, 4);
  // The value is written again in the field's fixed-point form, not left as the typed "2e3". Its
  // nine characters fill the field exactly.
  EXPECT_EQ(read_text(kX, kY + 2, 9, 15), "2000.0000");
  EXPECT_EQ(px(kX, kY), 0);
  EXPECT_EQ(screen.AKCOLOR, 15);
}

TEST_F(NumberField, AClickAnywhereAcceptsAndThePointerIsShownAfterwards) {
  ScriptedUser& user = start_user(true);
  // Starts at 0, the value for a shown pointer, so the check below fails if the callback does not
  // run.
  int visibility_while_editing = 0;
  user.key('7').then([&] { visibility_while_editing = mouse_driver.visibility; });
  // This point is far from the field, which shows that the click's position does not matter.
  user.move(600, 20).buttons(RIGHTBUTTON);
  SHOWMOUSE();
  EXPECT_DOUBLE_EQ(MZAHLEINGABE(kX, kY, 1.5, 9, 4), 7);
  EXPECT_LT(visibility_while_editing, 0);
  EXPECT_EQ(mouse_driver.visibility, 0);
}

// ---- comment box -------------------------------------------------------------------------

struct CommentCase {
  const char* name;
  int x;       // field corner (y = kY)
  int bx, by;  // where the box goes
  // Decides how much of the screen has to be saved, and so the expected size of the buffer.
  int right;   // where its saved area ends: bx + 240, or the screen's edge
};

class CommentBox : public NumberField, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentBox, IsShownBesideTheFieldAndTheScreenRestored) {
  const CommentCase& c = GetParam();
  // On a plain background a badly restored area could go unnoticed.
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot, retry;
  unsigned saved = 0;
  user.then([&] {
    shot = page();
    // The size is read while the box is open, when the saved area is held.
    saved = popup.TEXTEINSIZE_;
  });
  // An invalid text closes the box and the new pass opens it again.
  user.key('.').key(key::kEnter).then([&] { retry = page(); }).type("5").key(key::kEnter);
  EXPECT_DOUBLE_EQ(MZAHLTEXTEINGABE(c.x, kY, 1.5, 9, 4, "Masse in kg"), 5);
  auto at = [&](const std::vector<std::uint8_t>& pg, int x, int y) {
    return pg[y * kScreenWidth + x];
  };
  // From the corner inwards the box has an outline in 10, a gap in 0 and, from the third pixel on,
  // a surface in 14 that carries the text in 0.
  EXPECT_EQ(at(shot, c.bx, c.by), 10);
  EXPECT_EQ(at(shot, c.bx, c.by + 16), 10);
  EXPECT_EQ(at(shot, c.bx + 1, c.by + 1), 0);
  EXPECT_EQ(at(shot, c.bx + 2, c.by + 2), 14);
  // A box cut at the screen's edge has no right border to test: for the last case x would be 740,
  // and the index would land in the next row of the page.
  if (c.right == c.bx + 240) {
    EXPECT_EQ(at(shot, c.bx + 240, c.by + 16), 10);
    EXPECT_EQ(at(shot, c.bx + 236, c.by + 14), 14);
    EXPECT_EQ(at(shot, c.bx + 237, c.by + 14), 0);
  }
  EXPECT_EQ(read_text(shot, c.bx + 5, c.by + 5, 11, 0), "Masse in kg");
  EXPECT_EQ(saved, IMAGESIZE(c.bx, c.by, c.right, c.by + 16));
  EXPECT_EQ(read_text(retry, c.bx + 5, c.by + 5, 11, 0), "Masse in kg");
  // Everything but the field itself is as before.
  EXPECT_EQ(differences_outside(before, page(), c.x, kY, c.x + 8 * 9, kY + 10), 0);
  // The buffer with the saved area must be released once the box has closed.
  EXPECT_TRUE(popup.TEXTEINP_.empty());
}

// The box normally starts 30 pixels after the field and 3 above it: 100 + 72 + 30 = 202, ending at
// 442. If it does not fit there, it goes 60 pixels left of the field's corner and 13 below it.
// From x = 560 that gives 500, and as 740 is past the edge, the saved area stops at 639.
INSTANTIATE_TEST_SUITE_P(NumberField, CommentBox,
                         ::testing::Values(CommentCase{"Beside", kX, kX + 72 + 30, kY - 3, 442},
                                           // 400 + 72 + 30 + 240 passes the screen's width.
                                           CommentCase{"BelowLeft", 400, 340, kY + 13, 580},
                                           CommentCase{"CutAtTheRightEdge", 560, 500, kY + 13,
                                                       639}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
