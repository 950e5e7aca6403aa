/*
 * Builds every control of the game's window in one constructor and hands them back by name and
 * index. The five Ap picture windows are made first, because each status label, message box, menu
 * line and cursor is added inside one of them, chosen by a parent index into ap_. The menu lines
 * and cursors take their place, text, colour and font from the two lookup functions above, so a
 * change there moves the control. The title picture, the arrows and the title buttons are
 * top-level controls; the title picture, the arrows and the ▼ mark start hidden.
 */
#include "shell/form1.h"

#include <stdexcept>

#include "shell/message_lines.h"

namespace veldara {
namespace {

using plat::Align;
using plat::ControlKind;
using plat::ControlSpec;
using plat::FontSpec;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kLightCyan = 0x80FFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr double kLinePoints = 14.25;
constexpr double kSmallPoints = 12;
constexpr double kStatusPoints = 21.75;
constexpr int kLineHeight = 22;

// One menu line: parent is the Ap window it sits in, and x and y are its place inside that window.
struct MenuLine {
  int parent;  // Ap index
  int x, y, width;
  uint32_t colour;
  double points;
  const char* text;
};

// The menu lines Text2(0..39), by index.
MenuLine menuLine(int k) {
  static const char* const kCommands[] = {"攻撃", "ミニマムボム", "ライトボム", "トリプルボム", "ウインドボム",
                                          "ロケットボム", "エネッセボム", "ニプトボム", "ドライバボム", "daviボム",
                                          "逃げる"};
  static const int kCommandWidths[] = {81, 120, 113, 113, 113, 113, 120, 113, 113, 120, 81};
  static const char* const kPrices[] = {"10", "20", "35", "87", "116", "310", "310"};
  if (k <= 10) return {2, 32, 24 + 24 * k, kCommandWidths[k], kWhite, kLinePoints, kCommands[k]};
  switch (k) {
    case 11: return {3, 32, 24, 81, kWhite, kLinePoints, "家で休む"};
    case 12: return {3, 32, 48, 105, kWhite, kLinePoints, "情報を聞く"};
    case 13: return {3, 32, 72, 81, kWhite, kLinePoints, "街を出る"};
    case 21: return {3, 48, 100, 113, kWhite, kSmallPoints, "－買い物－"};
    case 29: return {4, 48, 110, 97, kLightCyan, kSmallPoints, "タイプ１"};
    case 30: return {4, 32, 152, 120, kWhite, kLinePoints, "記録／終了"};
    case 31: return {4, 32, 128, 97, kWhite, kLinePoints, "ＡＢＯＵＴ"};
    case 32: return {4, 32, 88, 113, kWhite, kLinePoints, "ウェイト調整"};
    case 37: return {4, 32, 64, 113, kWhite, kLinePoints, "所持品"};
    case 38: return {4, 32, 40, 120, kWhite, kLinePoints, "調べる"};
    case 39: return {4, 32, 16, 105, kWhite, kLinePoints, "話す"};
    default: break;
  }
  if (k >= 14 && k <= 20) return {3, 32, 120 + 24 * (k - 14), 113, kCyan, kLinePoints, kCommands[k - 13]};
  if (k >= 22 && k <= 28) return {3, 144, 120 + 24 * (k - 22), 33, kWhite, kSmallPoints, kPrices[k - 22]};
  // 33..36: lines of the field menu that lie below its frame and are never shown.
  return {4, 32, 200 + 24 * (k - 33), 113, kWhite, kLinePoints, ""};
}

// The parent window and place of cursor Image1(k).
struct CursorPlace {
  int parent, x, y;
};
CursorPlace cursorPlace(int k) {
  // Each cursor sits at x 12 on the row of the line it marks; cursor k up to 10 sits beside
  // command line k.
  if (k <= 10) return {2, 12, 24 + 24 * k};
  if (k >= 19 && k <= 21) return {3, 12, 24 + 24 * (21 - k)};
  if (k >= 12 && k <= 18) return {3, 12, 120 + 24 * (18 - k)};
  switch (k) {
    case 31: return {4, 12, 16};
    case 30: return {4, 12, 40};
    case 29: return {4, 12, 64};
    case 24: return {4, 12, 88};
    case 23: return {4, 12, 128};
    case 22: return {4, 12, 152};
    default: return {4, 12, 200 + 24 * (k - 25)};  // 25..28 mark the never-shown lines
  }
}

}  // namespace

Form1::Form1(plat::Window& w, plat::Host& host, const PictureStore& pics)
    : Timer1(host, 0.01), Timer2(host, 0.01), Timer3(host, 0.01), Timer4(host, 0.01), Timer5(host, 0.01) {
  auto picture = [&](WindowPicture p) { return &pics.windowSurface(p); };

  image2_ = &w.add(nullptr, {.kind = ControlKind::Image, .name = "Image2", .x = 0, .y = 0, .width = 460,
                             .height = 460, .picture = picture(WindowPicture::Title)});
  image2_->hide();

  // The order of this table fixes the Ap indices that the parent numbers above use: 0 status, 1
  // message, 2 command, 3 town, 4 field menu.
  const struct {
    int x, y, w, h;
    WindowPicture pic;
  } windows[] = {{464, -4, 160, 460, WindowPicture::StatusPanel},
                 {0, 291, 460, 160, WindowPicture::MessageWindow},
                 {0, 0, 160, 300, WindowPicture::CommandMenu},
                 {272, 0, 189, 300, WindowPicture::TownMenu},
                 {8, 8, 160, 189, WindowPicture::FieldMenu}};
  for (int i = 0; i < 5; ++i) {
    const auto& d = windows[i];
    ap_[i] = &w.add(nullptr, {.kind = ControlKind::PictureWindow, .name = "Ap", .index = i, .x = d.x, .y = d.y,
                              .width = d.w, .height = d.h, .picture = picture(d.pic)});
    // The five status labels exist only inside Ap(0), right-aligned on the listed rows.
    if (i == 0) {
      const int rows[] = {192, 224, 296, 357, 413};
      for (int s = 0; s < 5; ++s)
        stata_[s] = &w.add(ap_[0], {.kind = ControlKind::Label, .name = "Stata", .index = s, .x = 16, .y = rows[s],
                                    .width = 129, .height = 25, .font = {kStatusPoints, true},
                                    .foreground = kWhite, .transparent = true, .align = Align::Right});
    }
    if (i == 1) {
      text1_ = &w.add(ap_[1], {.kind = ControlKind::TextBox, .name = "Text1", .x = 24, .y = 24,
                               .width = kMessageLineWidth, .height = 105, .font = kMessageLineFont, .multiline = true});
      // Text3 starts one line lower than Text1 and lies within Text1's area.
      text3_ = &w.add(ap_[1], {.kind = ControlKind::TextBox, .name = "Text3", .x = 24, .y = 48,
                               .width = kMessageLineWidth, .height = 73, .font = kMessageLineFont, .multiline = true});
      label1_ = &w.add(ap_[1], {.kind = ControlKind::Label, .name = "Label1", .x = 424, .y = 128, .width = 25,
                                .height = 17, .text = "▼", .font = {kLinePoints, false}, .foreground = kRed,
                                .transparent = true});
      label1_->hide();
    }
  }
  // These are made after the loop above, since the parent window of every line must already exist.
  for (int k = 0; k < 40; ++k) {
    const MenuLine m = menuLine(k);
    text2_[k] = &w.add(ap_[m.parent], {.kind = ControlKind::TextBox, .name = "Text2", .index = k, .x = m.x,
                                        .y = m.y, .width = m.width, .height = kLineHeight, .text = m.text,
                                        .font = {m.points, true}, .foreground = m.colour});
  }
  for (int k = 0; k < 32; ++k) {
    // No cursor 11 is made, so image1_[11] stays null; Image1 refuses that index instead of
    // dereferencing it.
    if (k == 11) continue;
    const CursorPlace c = cursorPlace(k);
    image1_[k] = &w.add(ap_[c.parent], {.kind = ControlKind::Image, .name = "Image1", .index = k, .x = c.x,
                                         .y = c.y, .width = 20, .height = 20, .picture = picture(WindowPicture::Cursor)});
  }
  picture1_[0] = &w.add(nullptr, {.kind = ControlKind::PictureWindow, .name = "Picture1", .index = 0, .x = 8,
                                  .y = 152, .width = 32, .height = 32, .picture = picture(WindowPicture::ArrowLeft)});
  picture1_[1] = &w.add(nullptr, {.kind = ControlKind::PictureWindow, .name = "Picture1", .index = 1, .x = 424,
                                  .y = 152, .width = 32, .height = 32, .picture = picture(WindowPicture::ArrowRight)});
  picture1_[0]->hide();
  picture1_[1]->hide();
  const char* const captions[] = {"はじめから", "つづきから"};
  // Button 0 starts a new game and button 1 continues the saved one, at y 168 and y 256.
  for (int i = 0; i < 2; ++i)
    command1_[i] = &w.add(nullptr, {.kind = ControlKind::Button, .name = "Command1", .index = i, .x = 184,
                                    .y = i == 0 ? 168 : 256, .width = 241, .height = 33, .text = captions[i],
                                    .font = {kSmallPoints, true}});
}

plat::Control& Form1::Image1(int k) {
  if (k < 0 || k > 31 || k == 11) throw std::out_of_range("there is no cursor Image1(" + std::to_string(k) + ")");
  return *image1_[size_t(k)];
}

plat::Timer& Form1::timer(int n) {
  plat::Timer* timers[] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5};
  return *timers[n - 1];
}

}  // namespace veldara
