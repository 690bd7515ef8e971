#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/ScriptedDevices.h"
#include "backends/headless/VirtualClock.h"
#include "components/EventLog.h"
#include "components/TMenuItem.h"
#include "platform/UiHost.h"
#include "replay/Script.h"

// The window system of a headless run. Before the game window exists, a
// pass is one step of the loading timer; after, each pass delivers the
// script's events for it and then runs one frame or one refresh of waiting.
class HeadlessUi : public UiHost {
 public:
  HeadlessUi(VirtualClock& clock, ScriptedInput& input, std::vector<ScriptEvent> script, std::ostream& messages);

  // Called at the end of each pass of the game window, with its number,
  // while the screen shows what the pass drew (screenshots, a page's canvas).
  void OnPassEnd(std::function<void(int pass)> observer) { passEnd_ = std::move(observer); }
  // End the program after this many passes of the game window.
  void SetPassLimit(int passes) { passLimit_ = passes; }
  void Attach(EventLog& events) { events_ = &events; }
  int Pass() const { return pass_; }

  void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) override;
  void CloseLoadingWindow() override { loadingVisible_ = false; }
  void CreateGameWindow(TMainMenu&) override { gameWindow_ = true; }
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  void SetBorderless(bool) override {}
  WindowPlacement Placement() override { return placement_; }
  void SetPlacement(const WindowPlacement& placement) override { placement_ = placement; }
  void ShowMessage(std::string_view caption, std::string_view text) override;
  // The script plays a recording: a dialog it holds no ending for is
  // cancelled at once, as the window's replay cancels it.
  void PlayRecording() { recording_ = true; }

  // A dialog the script recorded the ending of ends so at once. Else it
  // takes the script's key presses, pass by pass, until one closes it; with
  // no script left, or when the run ends, it is cancelled.
  void ShowDialog(Dialog& dialog) override;
  bool OpenUrl(const std::string& url) override;
  std::optional<UiEvent> PollEvent() override;
  void Idle(std::optional<std::uint32_t> deadline) override;
  void EndPass(bool ranFrame) override;

 private:
  bool ScriptOver() const { return nextGame_ >= gameScript_.size() && pending_.empty(); }
  void Queue(UiEvent event) { pending_.push_back(std::move(event)); }

  VirtualClock& clock_;
  ScriptedInput& input_;
  std::vector<ScriptEvent> loadingScript_;  // clicks, by loading timer step
  std::vector<ScriptEvent> gameScript_;     // everything else, by pass
  std::size_t nextLoading_ = 0;
  std::size_t nextGame_ = 0;
  std::ostream& messages_;
  EventLog* events_ = nullptr;
  std::deque<UiEvent> pending_;
  std::function<void(int pass)> passEnd_;
  std::optional<int> passLimit_;
  bool gameWindow_ = false;
  bool loadingVisible_ = false;
  bool quitting_ = false;
  bool recording_ = false;
  int pass_ = 0;
  int loadingStep_ = 0;
  std::string caption_;
  WindowPlacement placement_{100, 100, 640, 476, false};
};
