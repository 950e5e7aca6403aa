// The window's controls as the game's window defines them: every control's parent, place,
// size, colours, font and text, checked row by row against the table of controls.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace veldara {
namespace {

using plat::Align;
using plat::ControlKind;
using test::GameFixture;

// Colours as 0xRRGGBB, the form in which plat::ControlSpec colours are compared below.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000;
constexpr uint32_t kCyan = 0x00FFFF, kLightCyan = 0x80FFFF;

// One line of the expected table. Fields after the size take defaults, so rows for picture
// controls give only name, parent, kind, place and size.
struct Row {
  std::string control;  // name and index, e.g. "Stata(2)"
  std::string parent;   // "" for the window itself
  ControlKind kind;
  int x, y, width, height;
  // Zero also makes Mismatch skip font, colours, alignment and text for the row.
  double points = 0;  // 0: no text of its own
  bool bold = false;
  uint32_t foreground = kWhite, background = kBlack;
  bool transparent = false;
  Align align = Align::Left;
  std::string text;
};

// Gives the key that rows use for a control. Only the six control arrays get their index in
// parentheses, and a null control gives "", which matches a row's empty parent for the window
// itself.
std::string NameOf(const plat::Control* c) {
  if (!c) return "";
  const auto& s = c->spec();
  const bool array = s.name == "Command1" || s.name == "Ap" || s.name == "Stata" || s.name == "Text2" ||
                     s.name == "Image1" || s.name == "Picture1";
  return array ? s.name + "(" + std::to_string(s.index) + ")" : s.name;
}

// Compares one control with its row; "" when everything matches.
std::string Mismatch(const plat::Control& c, const Row& r) {
  // Each differing property adds its name and, where useful, the actual value, so a failure shows
  // what the control really has.
  const plat::ControlSpec& s = c.spec();
  std::string m;
  auto check = [&](bool same, const std::string& what) {
    if (!same) m += " " + what;
  };
  check(NameOf(&c) == r.control, "name " + NameOf(&c));
  check(NameOf(c.parent()) == r.parent, "parent " + NameOf(c.parent()));
  check(s.kind == r.kind, "kind");
  check(s.x == r.x && s.y == r.y, "place (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
  check(s.width == r.width && s.height == r.height,
        "size " + std::to_string(s.width) + " x " + std::to_string(s.height));
  if (r.points > 0) {
    check(s.font.points == r.points, "font size " + std::to_string(s.font.points));
    check(s.font.bold == r.bold, "boldness");
    // Buttons skip foreground, transparency and background, so their rows' colour fields are not
    // compared.
    if (r.kind != ControlKind::Button) {  // a push button has the window system's colours
      check(s.foreground == r.foreground, "text colour");
      check(s.transparent == r.transparent, "transparency");
      // A transparent label shows what lies behind it, so its background colour is not compared.
      check(r.transparent || s.background == r.background, "background");
    }
    check(s.align == r.align, "alignment");
    check(s.text == r.text, "text \"" + s.text + "\"");
  }
  return m;
}

// The menu line Text2(k): on black, 22 pixels high, bold.
Row Line(int k, int parent, int x, int y, int width, uint32_t colour, double points, const char* text) {
  // Every menu line is bold, left-aligned, opaque on black and 22 pixels high; only place, width,
  // colour, size of font and text vary.
  return {"Text2(" + std::to_string(k) + ")", "Ap(" + std::to_string(parent) + ")", ControlKind::TextBox,
          x, y, width, 22, points, true, colour, kBlack, false, Align::Left, text};
}

// Rows come first as literals, then in loops for the controls laid out in even steps. Each Text2
// menu line is 24 pixels below the previous one, starting at y 24 or 120 within its parent.
std::vector<Row> ControlTable() {
  std::vector<Row> t = {
      {"Command1(0)", "", ControlKind::Button, 184, 168, 241, 33, 12, true, kBlack, kBlack, false, Align::Left,
       "はじめから"},
      {"Command1(1)", "", ControlKind::Button, 184, 256, 241, 33, 12, true, kBlack, kBlack, false, Align::Left,
       "つづきから"},
      {"Image2", "", ControlKind::Image, 0, 0, 460, 460},
      {"Ap(0)", "", ControlKind::PictureWindow, 464, -4, 160, 460},
      {"Ap(1)", "", ControlKind::PictureWindow, 0, 291, 460, 160},
      {"Ap(2)", "", ControlKind::PictureWindow, 0, 0, 160, 300},
      {"Ap(3)", "", ControlKind::PictureWindow, 272, 0, 189, 300},
      {"Ap(4)", "", ControlKind::PictureWindow, 8, 8, 160, 189},
      {"Text1", "Ap(1)", ControlKind::TextBox, 24, 24, 417, 105, 14.25, true},
      {"Text3", "Ap(1)", ControlKind::TextBox, 24, 48, 417, 73, 14.25, true},
      {"Label1", "Ap(1)", ControlKind::Label, 424, 128, 25, 17, 14.25, false, kRed, kBlack, true, Align::Left, "▼"},
      {"Picture1(0)", "", ControlKind::PictureWindow, 8, 152, 32, 32},
      {"Picture1(1)", "", ControlKind::PictureWindow, 424, 152, 32, 32},
  };
  const int statusRows[] = {192, 224, 296, 357, 413};
  for (int i = 0; i < 5; ++i)
    t.push_back({"Stata(" + std::to_string(i) + ")", "Ap(0)", ControlKind::Label, 16, statusRows[i], 129, 25, 21.75,
                 true, kWhite, kBlack, true, Align::Right, ""});
  const char* commands[] = {"攻撃", "ミニマムボム", "ライトボム", "トリプルボム", "ウインドボム", "ロケットボム",
                            "エネッセボム", "ニプトボム", "ドライバボム", "daviボム", "逃げる"};
  const int commandWidths[] = {81, 120, 113, 113, 113, 113, 120, 113, 113, 120, 81};
  for (int k = 0; k <= 10; ++k) t.push_back(Line(k, 2, 32, 24 + 24 * k, commandWidths[k], kWhite, 14.25, commands[k]));
  t.push_back(Line(11, 3, 32, 24, 81, kWhite, 14.25, "家で休む"));
  t.push_back(Line(12, 3, 32, 48, 105, kWhite, 14.25, "情報を聞く"));
  t.push_back(Line(13, 3, 32, 72, 81, kWhite, 14.25, "街を出る"));
  for (int k = 14; k <= 20; ++k) t.push_back(Line(k, 3, 32, 120 + 24 * (k - 14), 113, kCyan, 14.25, commands[k - 13]));
  t.push_back(Line(21, 3, 48, 100, 113, kWhite, 12, "－買い物－"));
  const char* prices[] = {"10", "20", "35", "87", "116", "310", "310"};
  for (int k = 22; k <= 28; ++k) t.push_back(Line(k, 3, 144, 120 + 24 * (k - 22), 33, kWhite, 12, prices[k - 22]));
  t.push_back(Line(30, 4, 32, 152, 120, kWhite, 14.25, "記録／終了"));
  t.push_back(Line(31, 4, 32, 128, 97, kWhite, 14.25, "ＡＢＯＵＴ"));
  t.push_back(Line(32, 4, 32, 88, 113, kWhite, 14.25, "ウェイト調整"));
  t.push_back(Line(37, 4, 32, 64, 113, kWhite, 14.25, "所持品"));
  t.push_back(Line(38, 4, 32, 40, 120, kWhite, 14.25, "調べる"));
  t.push_back(Line(39, 4, 32, 16, 105, kWhite, 14.25, "話す"));
  // The cursors: 20 x 20, beside the line they mark.
  auto cursor = [&](int k, int parent, int y) {
    t.push_back({"Image1(" + std::to_string(k) + ")", "Ap(" + std::to_string(parent) + ")", ControlKind::Image, 12,
                 y, 20, 20});
  };
  for (int k = 0; k <= 10; ++k) cursor(k, 2, 24 + 24 * k);
  for (int k = 19; k <= 21; ++k) cursor(k, 3, 24 + 24 * (21 - k));
  for (int k = 12; k <= 18; ++k) cursor(k, 3, 120 + 24 * (18 - k));
  // Pairs of cursor index and y in Ap(4), each y equal to that of one of the menu lines listed
  // above.
  const int menuCursors[][2] = {{31, 16}, {30, 40}, {29, 64}, {24, 88}, {23, 128}, {22, 152}};
  for (const auto& c : menuCursors) cursor(c[0], 4, c[1]);
  return t;
}

// Gathers every control of the form by its NameOf key, then checks each table row against the
// control of the same name.
TEST(Controls, EveryControlHasThePlaceSizeColoursFontAndTextOfTheTable) {
  GameFixture fx;
  Form1& f = fx.make().form;
  std::map<std::string, plat::Control*> controls;
  auto add = [&](plat::Control& c) { controls[NameOf(&c)] = &c; };
  for (int i = 0; i < 2; ++i) add(f.Command1(i)), add(f.Picture1(i));
  for (int i = 0; i < 5; ++i) add(f.Ap(i)), add(f.Stata(i));
  add(f.Image2()), add(f.Text1()), add(f.Text3()), add(f.Label1());
  for (int k = 0; k < 40; ++k) add(f.Text2(k));
  // Image1(11) is left out of the map, so the control count below holds 31 cursors.
  for (int k = 0; k < 32; ++k)
    if (k != 11) add(f.Image1(k));

  int checked = 0;
  for (const Row& r : ControlTable()) {
    ASSERT_TRUE(controls.count(r.control)) << r.control;
    EXPECT_EQ(Mismatch(*controls[r.control], r), "") << r.control;
    ++checked;
  }
  // The type line's text is written when the menu opens; lines 33..36 and their cursors
  // 25..28 lie below the field menu's frame, never seen.
  EXPECT_EQ(Mismatch(f.Text2(29), Line(29, 4, 48, 110, 97, kLightCyan, 12, f.Text2(29).text().c_str())), "");
  for (int k = 33; k <= 36; ++k) {
    for (plat::Control* c : {&f.Text2(k), &f.Image1(k - 8)}) {
      EXPECT_EQ(NameOf(c->parent()), "Ap(4)");
      // A y at or beyond Ap(4)'s height places the control wholly below the visible part of its
      // frame.
      EXPECT_GE(c->spec().y, f.Ap(4).spec().height) << NameOf(c);
    }
  }
  EXPECT_EQ(checked + 1 + 8, int(controls.size()));  // every control is in the table
}

// Each control that carries a picture must have one exactly its own size.
TEST(Controls, PicturesFitTheirControlsAndTheWindowsAreBlackInsideABlueFrame) {
  GameFixture fx;
  Form1& f = fx.make().form;
  std::vector<plat::Control*> pictured = {&f.Image2(), &f.Picture1(0), &f.Picture1(1)};
  for (int i = 0; i < 5; ++i) pictured.push_back(&f.Ap(i));
  for (int k : {0, 12, 22}) pictured.push_back(&f.Image1(k));
  for (plat::Control* c : pictured) {
    ASSERT_NE(c->spec().picture, nullptr) << NameOf(c);
    EXPECT_EQ(c->spec().picture->width, c->spec().width) << NameOf(c);
    EXPECT_EQ(c->spec().picture->height, c->spec().height) << NameOf(c);
  }
  for (int i = 1; i <= 4; ++i) {
    const plat::Surface& p = *f.Ap(i).spec().picture;
    // Ap(1)..Ap(4) are sampled in the middle of the picture, which must be black, and two pixels
    // below the top edge's middle, on the frame.
    EXPECT_EQ(p.at(p.width / 2, p.height / 2), kBlack) << i;
    const uint32_t edge = p.at(p.width / 2, 2);
    // In 0xRRGGBB the low byte is blue and bits 16..23 are red, so the frame pixel must carry more
    // blue than red.
    EXPECT_GT(edge & 0xFF, (edge >> 16) & 0xFF) << i;  // more blue than red
  }
}

}  // namespace
}  // namespace veldara
