#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "platform/ReplayChecks.h"
#include "platform/UiHost.h"

// Stands between the application and a real window system and writes what
// the player does as a script that a headless run replays: keys held and
// released, characters typed, menu commands, focus changes and the end,
// each at the pass of the message loop it came in. With it go the game's
// own checks (ReplayChecks.h): a digest of every frame and the state at the
// end, so the replay can tell where it stops playing the same.
class ScriptRecorder : public UiHost {
 public:
  // exitItem: the menu item that ends the game, which stands for the window
  // closing or the session ending.
  ScriptRecorder(UiHost& inner, const std::string& path, bool startWindowed, std::string exitItem);
  bool Good() const { return out_.good(); }
  int Pass() const { return pass_; }

  // What the frame that runs in this pass left: its digest, and its state in
  // words for the end line.
  void CheckFrame(std::uint32_t digest, std::string state);
  // Writes the end line: the pass the run ended at and its last frame's state.
  void Finish();

  void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) override {
    inner_.ShowLoadingWindow(picture, palette);
  }
  void CloseLoadingWindow() override { inner_.CloseLoadingWindow(); }
  void CreateGameWindow(TMainMenu& menu) override;
  void SetCaption(std::string_view caption) override { inner_.SetCaption(caption); }
  void SetBorderless(bool borderless) override { inner_.SetBorderless(borderless); }
  WindowPlacement Placement() override { return inner_.Placement(); }
  void SetPlacement(const WindowPlacement& placement) override { inner_.SetPlacement(placement); }
  void ShowMessage(std::string_view caption, std::string_view text) override { inner_.ShowMessage(caption, text); }
  // What the player does in a dialog is not recorded: a replay meets the
  // dialog with the script's next keys.
  void ShowDialog(TDialog& dialog) override { inner_.ShowDialog(dialog); }
  bool OpenUrl(const std::string& url) override { return inner_.OpenUrl(url); }
  std::optional<UiEvent> PollEvent() override;
  void Idle(std::optional<std::uint32_t> deadline) override { inner_.Idle(deadline); }
  void EndPass(bool ranFrame) override;

  // The script line for an event at a pass; empty when a script has no words for it.
  std::string LineFor(const UiEvent& event, int pass);

 private:
  UiHost& inner_;
  std::ofstream out_;
  std::string exitItem_;
  ReplayCheckWriter checks_{out_};
  std::optional<std::uint32_t> frameDigest_;
  std::string lastState_;
  bool gameWindow_ = false;
  int pass_ = 0;
  std::set<int> held_;     // keys recorded as held
  std::set<int> pressed_;  // keys recorded as one press with modifiers
};
