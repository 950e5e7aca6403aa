// The game's window Form1: its controls by name and index, and the five mode timers.
#pragma once
#include <array>

#include "form/control.h"
#include "form/timer.h"
#include "form/window.h"
#include "shell/picture_store.h"

namespace veldara {

constexpr int kScreenWidth = 626;
constexpr int kScreenHeight = 453;
constexpr const char* kCaption = "Korvane ～ゾルベクの野望";

class Form1 {
 public:
  Form1(plat::Window& window, plat::Host& host, const PictureStore& pictures);

  plat::Control& Command1(int i) { return *command1_.at(size_t(i)); }  // title buttons 0..1
  plat::Control& Image2() { return *image2_; }                          // the title picture
  plat::Control& Ap(int i) { return *ap_.at(size_t(i)); }               // windows 0..4
  plat::Control& Stata(int i) { return *stata_.at(size_t(i)); }         // status values 0..4
  plat::Control& Text1() { return *text1_; }                            // message line 1
  plat::Control& Text3() { return *text3_; }                            // message line 2
  plat::Control& Label1() { return *label1_; }                          // the "▼" mark
  plat::Control& Text2(int k) { return *text2_.at(size_t(k)); }         // menu lines 0..39
  plat::Control& Image1(int k);                                         // cursors 0..10, 12..31
  plat::Control& Picture1(int i) { return *picture1_.at(size_t(i)); }   // dodge arrows 0..1

  // The five mode timers: field, battle, battle command, town, field menu.
  plat::Timer Timer1, Timer2, Timer3, Timer4, Timer5;
  plat::Timer& timer(int n);

 private:
  std::array<plat::Control*, 2> command1_{};
  plat::Control* image2_ = nullptr;
  std::array<plat::Control*, 5> ap_{};
  std::array<plat::Control*, 5> stata_{};
  plat::Control* text1_ = nullptr;
  plat::Control* text3_ = nullptr;
  plat::Control* label1_ = nullptr;
  std::array<plat::Control*, 40> text2_{};
  std::array<plat::Control*, 32> image1_{};
  std::array<plat::Control*, 2> picture1_{};
};

}  // namespace veldara
