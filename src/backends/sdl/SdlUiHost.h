#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <deque>
#include <memory>

#include "backends/sdl/FocusTracker.h"
#include "backends/sdl/SdlGameWindow.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlKeyMap.h"
#include "backends/sdl/SdlLoadingWindow.h"
#include "backends/sdl/SdlMessageBox.h"
#include "backends/sdl/SdlTyping.h"
#include "backends/sdl/WindowIcon.h"
#include "components/Dialog.h"
#include "components/TMenuItem.h"
#include "platform/UiHost.h"

// The windows and the event queue. SDL's events become the application's
// messages: keys as virtual-key codes, typed text as code-page-1254 bytes,
// focus as activation of the whole application, menu clicks as commands.
// An open menu holds the loop until it closes, as a Windows menu did: no
// frames run meanwhile and the keys steer the menu. A message box holds it
// the same way, drawn over the window it belongs to.
class SdlUiHost : public UiHost {
 public:
  SdlUiHost(SdlGameWindow& game, SdlInput& input, SdlKeyMap& keys, int framesPerSecond, IconPixels icon = {});
  ~SdlUiHost() override;

  void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) override;
  void CloseLoadingWindow() override;
  void CreateGameWindow(TMainMenu& menu) override;
  void SetCaption(std::string_view caption) override;
  void SetBorderless(bool borderless) override;
  WindowPlacement Placement() override;
  void SetPlacement(const WindowPlacement& placement) override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ShowDialog(Dialog& dialog) override;
  bool OpenUrl(const std::string& url) override;
  std::optional<UiEvent> PollEvent() override;
  void Idle(std::optional<std::uint32_t> deadline) override;
  void EndPass(bool ranFrame) override;

 private:
  void Pump();
  // True when there were any.
  bool DrainSdlEvents();
  void Dispatch(const SDL_Event& event);
  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnKeyDown(const SDL_Event& event);
  void OnKeyUp(const SDL_Event& event);
  void OnText(const SDL_TextInputEvent& event);
  void OnMouseButton(const SDL_Event& event);
  void RunMenuLoop();
  MessageBoxWindow* MessageBoxOwner();
  static void ReportWithoutWindow(const std::string& caption, const std::string& text);
  SdlMenuBar* ShownMenuBar();
  bool MenuOpen();
  // The game window is redrawn, at most once a refresh, while something on
  // it changed and no frame does it.
  void RedrawWhenDue();
  void RedrawNow();
  void CollectMenuCommands();
  std::uint32_t UntilRedraw() const;
  bool ForGame(Uint32 windowId) const { return game_.Exists() && windowId == game_.Id(); }
  bool ForLoading(Uint32 windowId) const { return loading_ && windowId == loading_->Id(); }
  bool ForBox(Uint32 windowId) const { return boxOwner_ && windowId == boxOwner_->Id(); }
  bool Modal() const { return box_ || dialog_; }
  void Push(UiEvent event) { pending_.push_back(std::move(event)); }

  SdlGameWindow& game_;
  SdlInput& input_;
  SdlKeyMap& keys_;
  std::uint32_t refreshMilliseconds_;
  IconPixels icon_;
  std::unique_ptr<SdlLoadingWindow> loading_;
  std::deque<UiEvent> pending_;
  FocusTracker focus_;
  SdlTyping typing_;
  bool loadingPressed_ = false;
  bool ending_ = false;  // a quit or a close waits in the queue: an open menu lets go
  std::uint32_t lastRedraw_ = 0;
  // The message box or the dialog up now, and the window it is drawn in.
  SdlMessageBox* box_ = nullptr;
  Dialog* dialog_ = nullptr;
  MessageBoxWindow* boxOwner_ = nullptr;
};
