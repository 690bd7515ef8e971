#pragma once
#include <deque>
#include <string>

#include "backends/web/PageEvents.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebKeyboard.h"
#include "components/TMenuItem.h"
#include "platform/Clock.h"
#include "platform/UiHost.h"

// The page as the window system: the canvas holds the loading window and
// then the game window; the menu bar above it is HTML built from the menu
// model, and message boxes and dialogs are HTML dialogs. Keys, clicks and
// focus changes come from the page's queue.
class WebUi : public UiHost {
 public:
  WebUi(Clock& clock, WebCanvas& canvas, WebKeyboard& keyboard) : clock_(clock), canvas_(canvas), keyboard_(keyboard) {}

  void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) override;
  void CloseLoadingWindow() override {}
  void CreateGameWindow(TMainMenu& menu) override;
  void SetCaption(std::string_view caption) override;
  void SetBorderless(bool borderless) override;
  WindowPlacement Placement() override { return placement_; }
  void SetPlacement(const WindowPlacement& placement) override { placement_ = placement; }
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ShowDialog(Dialog& dialog) override;
  bool OpenUrl(const std::string& url) override;
  std::optional<UiEvent> PollEvent() override;
  void Idle(std::optional<std::uint32_t> deadline) override;
  void EndPass(bool ranFrame) override;
  // Passes of the message loop since the game window opened.
  int Pass() const { return pass_; }

 private:
  // The page's next event; none when its queue is empty.
  std::optional<PageEvent> NextPageEvent();
  void Translate(const PageEvent& event);
  void TranslateKey(bool down, const std::string& code, const std::string& typed, unsigned shift);
  void ShowMenu();
  void DialogEvent(Dialog& dialog, const PageEvent& event);

  Clock& clock_;
  WebCanvas& canvas_;
  WebKeyboard& keyboard_;
  std::deque<UiEvent> pending_;
  TMainMenu* menu_ = nullptr;
  std::string shownMenu_;  // the menu as the page has it
  bool borderless_ = false;
  int pass_ = 0;
  WindowPlacement placement_{0, 0, 640, 476, false};
};
