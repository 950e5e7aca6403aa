/*
 * Drives the two message lines and the status panel through the form, with MsgText as the text
 * every line routine writes. Each routine shows, sets and refreshes only the widgets it touches.
 * TextMoving alone waits on input; the others return at once.
 */
#include "shell/message_window.h"

#include "shell/input.h"
#include "shell/vb_dsound.h"
#include "shell/waits.h"

namespace veldara {

void TextMoving(Game& g) {
  Form1& f = g.form;
  f.Ap(1).show();
  f.Ap(1).Refresh();
  f.Text3().setText("");
  f.Text3().Refresh();
  f.Text1().show();
  f.Text1().setText(g.MsgText);
  f.Text1().Refresh();
  f.Label1().show();
  f.Label1().Refresh();
  // A confirm already held when the line shows does not count: released, pressed, released.
  while (ConfirmPressed(g)) Idle(g);
  while (!ConfirmPressed(g)) Idle(g);
  while (ConfirmPressed(g)) Idle(g);
  PlaySound(g, Sound::Confirm);
  f.Label1().hide();
  f.Text1().setText("");
  f.Label1().Refresh();
}

void PlayLines(Game& g, std::span<const char* const> lines) {
  for (const char* line : lines) {
    // Each line replaces MsgText, so afterwards it holds the last line; an empty span shows and
    // waits for nothing.
    g.MsgText = line;
    TextMoving(g);
  }
}

void TextNotMoving(Game& g) {
  Form1& f = g.form;
  f.Text1().show();
  f.Text1().setText(g.MsgText);
  f.Text3().setText("");
  f.Text1().Refresh();
  f.Text3().Refresh();
}

void TextBNotMoving(Game& g) {
  Form1& f = g.form;
  f.Text3().show();
  f.Text3().setText(g.MsgText);
  f.Text3().Refresh();
}

void ShowLine1(Game& g, std::string text) {
  g.MsgText = std::move(text);
  TextNotMoving(g);
}

void ShowLine2(Game& g, std::string text) {
  g.MsgText = std::move(text);
  TextBNotMoving(g);
}

void HPSousa(Game& g) {
  // Sent in this order to Stata(0..4): hit points, maximum, attack, speed, coins; TosHP 12 shows
  // as "12".
  const int16_t values[] = {g.TosHP, g.TosMaxHP, g.TosPow, g.TosSpeed, g.TosCoin};
  // All five texts are written before any refresh, so the repaints come after every value is in
  // place.
  for (int i = 0; i < 5; ++i) g.form.Stata(i).setText(std::to_string(values[i]));
  for (int i = 0; i < 5; ++i) g.form.Stata(i).Refresh();
}

}  // namespace veldara
