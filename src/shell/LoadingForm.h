#pragma once
#include <functional>
#include <memory>
#include <string>

#include "components/TApplication.h"
#include "components/TCanvas.h"
#include "components/TTimer.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"
#include "shell/GameOptions.h"

class TMainForm;

// The loading screen: a picture, a status line and a progress bar paced by
// a 50 ms timer. At the hundredth step it makes the game window, into the
// owner it was given, and points MainForm at it. It stays the application's
// main form, hidden, for the whole run.
class TForm1 {
 public:
  static constexpr int kWidth = 442, kHeight = 284;
  static constexpr Rect kCancelButton{369, 254, 369 + 65, 254 + 21};
  static constexpr Rect kSpeedLabel{184, 104, 184 + 67, 104 + 55};

  TForm1(TApplication& application, const GameOptions& options, std::unique_ptr<TMainForm>& gameWindow);
  ~TForm1();

  TTimer Timer1;
  int ProgressPosition() const { return position_; }
  const std::string& StatusText() const { return status_; }
  bool Visible() const { return visible_; }

  void Timer1Timer();
  void SpeedButton1Click();
  void Label2Click();
  void Hide();
  void HandleMessage(const UiEvent& event);

  // Called once the game window exists and its creation handler has run.
  std::function<void()> OnGameWindowCreated;

 private:
  void Show();
  void Paint();

  TApplication& application_;
  GameOptions options_;
  std::unique_ptr<TMainForm>& gameWindow_;
  int position_ = 0;
  std::string status_ = "Initializing...";
  bool visible_ = false;
  Surface8 view_;
  Surface8 picture_;
  PaletteTable palette_{};
  TCanvas canvas_;
};

extern TForm1* Form1;
