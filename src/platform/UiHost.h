#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Palette.h"
#include "platform/Surface8.h"
#include "platform/UiEvent.h"

class Dialog;
class TMenuItem;

// The window's place on the desktop, as stored before full screen.
struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool minimized = false;
};

// The windowing side of a backend: the loading window, the game window with
// its menu bar, message boxes, the web browser and the event queue.
class UiHost {
 public:
  virtual ~UiHost() = default;

  // The borderless loading window, drawn by the loading screen.
  virtual void ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) = 0;
  virtual void CloseLoadingWindow() = 0;

  // The game window, with the menu bar drawn from the model.
  virtual void CreateGameWindow(TMenuItem& menu) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // Full-screen window style: no border, no menu bar, no mouse cursor.
  virtual void SetBorderless(bool borderless) = 0;
  virtual WindowPlacement Placement() = 0;
  virtual void SetPlacement(const WindowPlacement& placement) = 0;

  // A modal message box; returns when it is dismissed.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
  // A modal dialog, drawn in the game window in the message boxes' look;
  // its keys and clicks go to it until it is no longer visible.
  virtual void ShowDialog(Dialog& dialog) = 0;
  // Hands the address to the desktop's web browser; false when no browser
  // launcher could be started.
  virtual bool OpenUrl(const std::string& url) = 0;

  // The next message, or none when the queue is empty.
  virtual std::optional<UiEvent> PollEvent() = 0;
  // Nothing else to do: wait for a message, at most until the tick count
  // reaches deadline (no deadline: one refresh).
  virtual void Idle(std::optional<std::uint32_t> deadline) = 0;
  // One pass of the message loop is over; ranFrame tells whether the frame
  // timer fired in it. A headless run ends itself here after its last pass.
  virtual void EndPass(bool ranFrame) = 0;
};
