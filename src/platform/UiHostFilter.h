#pragma once
#include "platform/UiHost.h"

// Stands between the application and a window system, handing everything
// on; what derives from it looks at or changes what passes. It counts the
// passes of the message loop from the opening of the game window, as the
// passes of a script count.
class UiHostFilter : public UiHost {
 public:
  explicit UiHostFilter(UiHost& inner) : inner_(inner) {}
  int Pass() const { return pass_; }
  bool GameWindowOpen() const { return gameWindow_; }

  void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) override {
    inner_.ShowLoadingWindow(picture, palette);
  }
  void CloseLoadingWindow() override { inner_.CloseLoadingWindow(); }
  void CreateGameWindow(TMenuItem& menu) override {
    inner_.CreateGameWindow(menu);
    gameWindow_ = true;
  }
  void SetCaption(std::string_view caption) override { inner_.SetCaption(caption); }
  void SetBorderless(bool borderless) override { inner_.SetBorderless(borderless); }
  WindowPlacement Placement() override { return inner_.Placement(); }
  void SetPlacement(const WindowPlacement& placement) override { inner_.SetPlacement(placement); }
  void ShowMessage(std::string_view caption, std::string_view text) override { inner_.ShowMessage(caption, text); }
  void ShowDialog(Dialog& dialog) override { inner_.ShowDialog(dialog); }
  bool OpenUrl(const std::string& url) override { return inner_.OpenUrl(url); }
  std::optional<UiEvent> PollEvent() override { return inner_.PollEvent(); }
  void Idle(std::optional<std::uint32_t> deadline) override { inner_.Idle(deadline); }
  void EndPass(bool ranFrame) override {
    inner_.EndPass(ranFrame);
    if (gameWindow_) ++pass_;
  }

 protected:
  UiHost& inner_;

 private:
  bool gameWindow_ = false;
  int pass_ = 0;
};
