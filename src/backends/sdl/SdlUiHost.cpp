#include "backends/sdl/SdlUiHost.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "backends/sdl/SdlDialogBox.h"
#include "backends/sdl/UrlOpener.h"
#include "components/TMenuItem.h"
#include "text/CodePage1254.h"

namespace {

// The game's texts break lines with a lone carriage return, as Windows
// message boxes accepted; SDL's boxes break at line feeds.
std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}

// Drivers without a display: a message box there would either fail or,
// with an X display still around, block a run that nobody watches.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

SdlUiHost::SdlUiHost(SdlGameWindow& game, SdlInput& input, SdlKeyMap& keys, int framesPerSecond, IconPixels icon)
    : game_(game),
      input_(input),
      keys_(keys),
      refreshMilliseconds_(std::uint32_t(1000 / std::max(1, framesPerSecond))),
      icon_(icon) {}

SdlUiHost::~SdlUiHost() = default;

void SdlUiHost::ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) {
  if (!loading_) loading_ = std::make_unique<SdlLoadingWindow>(picture.Width(), picture.Height());
  loading_->Show(picture, palette);
}

void SdlUiHost::CloseLoadingWindow() {
  loading_.reset();
  loadingPressed_ = false;
}

void SdlUiHost::CreateGameWindow(TMainMenu& menu) {
  game_.AttachMenu(menu);
  SetWindowIcon(game_.Handle(), icon_);
}

void SdlUiHost::SetCaption(std::string_view caption) { game_.SetCaption(caption); }

void SdlUiHost::SetBorderless(bool borderless) { game_.SetBorderless(borderless); }

WindowPlacement SdlUiHost::Placement() { return game_.Placement(); }

void SdlUiHost::SetPlacement(const WindowPlacement& placement) { game_.SetPlacement(placement); }

void SdlUiHost::ShowMessage(std::string_view caption, std::string_view text) {
  const std::string title(caption), body = WithLineFeeds(text);
  MessageBoxWindow* owner = HasDisplay() ? MessageBoxOwner() : nullptr;
  if (!owner) {
    ReportWithoutWindow(title, body);
    return;
  }
  // Modal, as a Windows message box was: the loop runs here, no frames or
  // timers run behind the box, and keys and clicks are the box's.
  SdlMessageBox box(title, body);
  box_ = &box;
  boxOwner_ = owner;
  owner->ShowMessageBox(&box);
  while (!box.Dismissed() && !ending_) {
    if (owner->Stale()) owner->Redraw();
    SDL_WaitEventTimeout(nullptr, int(refreshMilliseconds_));
    DrainSdlEvents();
  }
  owner->ShowMessageBox(nullptr);
  box_ = nullptr;
  boxOwner_ = nullptr;
  owner->Redraw();
}

void SdlUiHost::ShowDialog(Dialog& dialog) {
  MessageBoxWindow* owner = HasDisplay() && game_.Exists() ? &game_ : nullptr;
  if (!owner) {
    dialog.Close();
    return;
  }
  game_.Show();
  // Modal, as the message box is; a click takes effect between frames.
  SdlDialogBox box(dialog);
  dialog_ = &dialog;
  boxOwner_ = owner;
  owner->ShowMessageBox(&box);
  while (dialog.Visible() && !ending_) {
    if (owner->Stale()) owner->Redraw();
    SDL_WaitEventTimeout(nullptr, int(refreshMilliseconds_));
    const bool keys = DrainSdlEvents();
    TControl* clicked = box.TakeClick();
    if (clicked) dialog.ClickControl(*clicked);
    if (clicked || keys) game_.Invalidate();
  }
  if (dialog.Visible()) dialog.Close();
  owner->ShowMessageBox(nullptr);
  dialog_ = nullptr;
  boxOwner_ = nullptr;
  owner->Redraw();
}

// The game window once it shows, else the loading window while it is open,
// else the game window made but not yet shown.
MessageBoxWindow* SdlUiHost::MessageBoxOwner() {
  const bool gameShown = game_.Exists() && (SDL_GetWindowFlags(game_.Handle()) & SDL_WINDOW_SHOWN);
  if (loading_ && !gameShown) return loading_.get();
  if (!game_.Exists()) return nullptr;
  game_.Show();
  return &game_;
}

// Before any window there is nothing to draw a box in: SDL's own box says
// it, where there is a display, and so does standard error.
void SdlUiHost::ReportWithoutWindow(const std::string& caption, const std::string& text) {
  std::cerr << caption << ": " << text << '\n';
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), nullptr);
}

bool SdlUiHost::OpenUrl(const std::string& url) { return OpenUrlInBrowser(url); }

std::optional<UiEvent> SdlUiHost::PollEvent() {
  if (pending_.empty()) Pump();
  if (pending_.empty()) return std::nullopt;
  UiEvent event = std::move(pending_.front());
  pending_.pop_front();
  if (pending_.empty()) ending_ = false;
  return event;
}

void SdlUiHost::Idle(std::optional<std::uint32_t> deadline) {
  // The game window shows once its creation is over, even when its display
  // could not be set up.
  game_.Show();
  std::uint32_t timeout = refreshMilliseconds_;
  if (deadline) timeout = std::min(timeout, std::uint32_t(std::max<std::int32_t>(0, std::int32_t(*deadline - SDL_GetTicks()))));
  SDL_WaitEventTimeout(nullptr, int(std::min(timeout, UntilRedraw())));
  RedrawWhenDue();
}

void SdlUiHost::EndPass(bool) {}

void SdlUiHost::Pump() {
  DrainSdlEvents();
  CollectMenuCommands();
  if (MenuOpen()) RunMenuLoop();
  if (auto active = focus_.TakeChange(SDL_GetTicks()))
    Push(Message(*active ? UiEvent::Type::Activate : UiEvent::Type::Deactivate));
}

bool SdlUiHost::DrainSdlEvents() {
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    Dispatch(event);
    any = true;
  }
  return any;
}

SdlMenuBar* SdlUiHost::ShownMenuBar() { return game_.MenuBarShown() ? game_.MenuBar() : nullptr; }

bool SdlUiHost::MenuOpen() {
  const SdlMenuBar* bar = ShownMenuBar();
  return bar && bar->MenuOpen();
}

void SdlUiHost::RunMenuLoop() {
  SdlMenuBar& bar = *ShownMenuBar();
  while (MenuOpen() && !ending_) {
    // ImGui takes a few frames to move from one menu to the next.
    game_.Invalidate();
    RedrawWhenDue();
    if (!MenuOpen()) break;
    SDL_WaitEventTimeout(nullptr, int(std::min(refreshMilliseconds_, UntilRedraw())));
    DrainSdlEvents();
  }
  if (MenuOpen()) bar.CloseMenus();
  bar.ForgetKeys();
  // The frame shown last still has the menu open on it.
  game_.Invalidate();
}

std::uint32_t SdlUiHost::UntilRedraw() const {
  if (!game_.Stale()) return refreshMilliseconds_;
  const std::uint32_t since = SDL_GetTicks() - lastRedraw_;
  return since >= refreshMilliseconds_ ? 0 : refreshMilliseconds_ - since;
}

void SdlUiHost::RedrawWhenDue() {
  if (game_.Exists() && game_.Stale() && UntilRedraw() == 0) RedrawNow();
}

void SdlUiHost::RedrawNow() {
  game_.Redraw();
  lastRedraw_ = SDL_GetTicks();
  CollectMenuCommands();
}

// Items clicked in the frames drawn since the last look, by the game's own
// flips or by our redraws, and the keys the watch bar's buttons stand for.
void SdlUiHost::CollectMenuCommands() {
  for (const SdlWatchBar::Key& key : game_.WatchBar().TakeKeys()) {
    UiEvent pressed = Message(key.down ? UiEvent::Type::KeyDown : UiEvent::Type::KeyUp);
    pressed.key = key.virtualKey;
    Push(pressed);
  }
  SdlMenuBar* bar = game_.MenuBar();
  if (!bar) return;
  for (std::string& item : bar->TakeCommands()) {
    UiEvent command = Message(UiEvent::Type::MenuCommand);
    command.item = std::move(item);
    Push(std::move(command));
  }
}

void SdlUiHost::Dispatch(const SDL_Event& event) {
  input_.Observe(event);
  if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_KEYDOWN)
    game_.WatchBar().Stir();
  switch (event.type) {
    case SDL_QUIT:
      Push(Message(UiEvent::Type::Quit));
      ending_ = true;
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      OnKeyDown(event);
      break;
    case SDL_KEYUP:
      OnKeyUp(event);
      break;
    case SDL_TEXTINPUT:
      OnText(event.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(event);
      break;
    case SDL_MOUSEMOTION:
      if (ForBox(event.motion.windowID))
        boxOwner_->Feed(event);
      else if (ForGame(event.motion.windowID) && game_.TakesPointer())
        game_.Feed(event);
      break;
    case SDL_MOUSEWHEEL:
      if (ForBox(event.wheel.windowID))
        boxOwner_->Feed(event);
      else if (ForGame(event.wheel.windowID) && game_.TakesPointer())
        game_.Feed(event);
      break;
    case SDL_KEYMAPCHANGED:
      keys_.Rebuild();
      break;
    default:
      break;
  }
}

void SdlUiHost::OnWindowEvent(const SDL_WindowEvent& event) {
  const bool forGame = ForGame(event.windowID);
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      if (forGame) game_.Invalidate();
      if (ForLoading(event.windowID)) loading_->Redraw();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focus_.Update(SDL_GetKeyboardFocus() != nullptr, SDL_GetTicks());
      // A menu closes when its window loses the focus.
      if (forGame && event.event == SDL_WINDOWEVENT_FOCUS_LOST && MenuOpen()) ShownMenuBar()->CloseMenus();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (forGame) {
        Push(Message(UiEvent::Type::CloseGameWindow));
        ending_ = true;
      } else if (ForLoading(event.windowID)) {
        // The loading window is the application's main form: closing it
        // ends the program.
        Push(Message(UiEvent::Type::Quit));
        ending_ = true;
      }
      break;
    default:
      break;
  }
  SDL_Event wrapped{};
  wrapped.window = event;
  if (ForBox(event.windowID))
    boxOwner_->Feed(wrapped);
  else if (forGame && game_.TakesPointer())
    game_.Feed(wrapped);
}

void SdlUiHost::OnKeyDown(const SDL_Event& event) {
  const int virtualKey = keys_.VirtualKey(event.key.keysym.scancode);
  const std::optional<char> typed = typing_.KeyDown(virtualKey, event.key.keysym.mod);
  if (dialog_) {
    if (!event.key.repeat) dialog_->KeyDown(virtualKey, ShiftStateOf(event.key.keysym.mod));
    return;
  }
  if (box_) {
    // A key held from before the box repeats; only a new press answers it.
    if (!event.key.repeat) box_->Press(event.key.keysym.scancode);
    return;
  }
  if (MenuOpen()) {
    // ImGui reads the keys once a frame: a key let go before the next one
    // would never have been down.
    game_.Feed(event);
    RedrawNow();
    return;
  }
  const unsigned shift = ShiftStateOf(event.key.keysym.mod);
  SdlMenuBar* bar = ShownMenuBar();
  if (bar && (shift & ssAlt) && !(shift & ssCtrl) && bar->OpenByAccessLetter(virtualKey)) {
    // ImGui shows a new menu on its second frame; keys typed right after
    // Alt+letter must find it there.
    RedrawNow();
    RedrawNow();
    return;
  }
  if (!virtualKey) return;
  UiEvent down = Message(UiEvent::Type::KeyDown);
  down.key = virtualKey;
  down.shift = shift;
  Push(down);
  if (typed) Push(Typed(*typed));
}

void SdlUiHost::OnKeyUp(const SDL_Event& event) {
  // The box took the keys while it was up.
  if (Modal()) return;
  // Released keys always reach the menu too, so none stays down there.
  if (game_.MenuBar()) game_.Feed(event);
  if (const int virtualKey = keys_.VirtualKey(event.key.keysym.scancode)) {
    UiEvent up = Message(UiEvent::Type::KeyUp);
    up.key = virtualKey;
    Push(up);
  }
}

void SdlUiHost::OnText(const SDL_TextInputEvent& event) {
  // The menu's letters are not the game's.
  const std::string typed = typing_.Text(Cp1254FromUtf8(event.text));
  if (Modal() || MenuOpen()) return;
  for (char character : typed) Push(Typed(character));
}

void SdlUiHost::OnMouseButton(const SDL_Event& event) {
  const SDL_MouseButtonEvent& button = event.button;
  if (ForLoading(button.windowID) && !Modal()) {
    if (button.button != SDL_BUTTON_LEFT) return;
    // A click, as a form's controls take it: pressed and released there.
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      loadingPressed_ = true;
    } else if (std::exchange(loadingPressed_, false)) {
      UiEvent click = Message(UiEvent::Type::LoadingClick);
      click.x = button.x;
      click.y = button.y;
      Push(click);
    }
    return;
  }
  if (ForBox(button.windowID))
    boxOwner_->Feed(event);
  else if (ForGame(button.windowID) && game_.TakesPointer())
    game_.Feed(event);
}
