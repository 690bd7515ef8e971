#include "backends/web/WebUi.h"

#include <algorithm>
#include <iostream>

#include "backends/web/BrowserCalls.h"
#include "backends/web/PageModels.h"
#include "backends/web/WebKeyMap.h"
#include "components/Dialog.h"
#include "components/TMenuItem.h"
#include "files/FileText.h"

void WebUi::ShowLoadingWindow(const Surface8& picture, const PaletteTable& palette) {
  canvas_.Open(false, picture.Width(), picture.Height());
  canvas_.Present(picture, palette);
}

void WebUi::CreateGameWindow(TMainMenu& menu) {
  menu_ = &menu;
  ShowMenu();
}

void WebUi::ShowMenu() {
  if (!menu_) return;
  std::string json = MenuJson(*menu_, !borderless_);
  if (json == shownMenu_) return;
  browser::SetMenu(json);
  shownMenu_ = std::move(json);
}

void WebUi::SetCaption(std::string_view caption) { browser::SetCaption(std::string(caption)); }

void WebUi::SetBorderless(bool borderless) {
  borderless_ = borderless;
  ShowMenu();
}

void WebUi::ShowMessage(std::string_view caption, std::string_view text) {
  browser::ShowMessage(std::string(caption), std::string(text));
}

void WebUi::ShowDialog(Dialog& dialog) {
  // Modal, as the message boxes are: no frames run behind it. The page
  // draws it afresh from the controls whenever an event changed them.
  constexpr double kRefreshMs = 16;
  std::string shown;
  while (dialog.Visible()) {
    std::string json = DialogJson(dialog);
    if (json != shown) {
      browser::ShowDialog(json);
      shown = std::move(json);
    }
    if (const auto event = NextPageEvent())
      DialogEvent(dialog, *event);
    else
      browser::WaitMilliseconds(kRefreshMs);
  }
  browser::CloseDialog();
}

// Key presses and clicks on its controls go to the dialog; releases and
// focus changes still reach the game, once the dialog is closed.
void WebUi::DialogEvent(Dialog& dialog, const PageEvent& event) {
  if (event.kind == PageEvent::Kind::KeyDown) {
    if (const int virtualKey = VirtualKeyOfCode(event.code)) dialog.KeyDown(virtualKey, event.modifiers);
  } else if (event.kind == PageEvent::Kind::Control) {
    if (event.control < dialog.Controls.size()) dialog.ClickControl(*dialog.Controls[event.control]);
  } else {
    Translate(event);
  }
}

bool WebUi::OpenUrl(const std::string& url) {
  browser::OpenPage(url);
  return true;
}

void WebUi::TranslateKey(bool down, const std::string& code, const std::string& typed, unsigned shift) {
  const int virtualKey = VirtualKeyOfCode(code);
  if (!down) {
    keyboard_.Release(code);
    if (virtualKey) pending_.push_back(KeyMessage(UiEvent::Type::KeyUp, virtualKey, shift));
    return;
  }
  if (virtualKey) {
    keyboard_.Press(code, virtualKey);
    pending_.push_back(KeyMessage(UiEvent::Type::KeyDown, virtualKey, shift));
  }
  if (const auto character = TypedOnPage(virtualKey, typed, shift)) pending_.push_back(Typed(*character));
}

void WebUi::Translate(const PageEvent& event) {
  switch (event.kind) {
    case PageEvent::Kind::KeyDown:
    case PageEvent::Kind::KeyUp:
      return TranslateKey(event.kind == PageEvent::Kind::KeyDown, event.code, event.typed, event.modifiers);
    case PageEvent::Kind::Menu: {
      UiEvent menuCommand = Message(UiEvent::Type::MenuCommand);
      menuCommand.item = event.item;
      pending_.push_back(menuCommand);
      return;
    }
    case PageEvent::Kind::Click: {
      UiEvent click = Message(UiEvent::Type::LoadingClick);
      click.x = event.x;
      click.y = event.y;
      pending_.push_back(click);
      return;
    }
    case PageEvent::Kind::Activate:
      pending_.push_back(Message(UiEvent::Type::Activate));
      return;
    case PageEvent::Kind::Deactivate:
      for (int virtualKey : keyboard_.ReleaseAll()) pending_.push_back(KeyMessage(UiEvent::Type::KeyUp, virtualKey));
      pending_.push_back(Message(UiEvent::Type::Deactivate));
      return;
    case PageEvent::Kind::Control:
      return;  // a dialog's control, clicked as the dialog closed
  }
}

// The page builds its events by the same table, so one that does not parse
// is a fault of the page's: it is reported and left out.
std::optional<PageEvent> WebUi::NextPageEvent() {
  while (const auto text = browser::TakeEvent()) {
    if (auto event = ParsePageEvent(*text)) return event;
    std::cerr << "zibbo-rure: the page sent an event the program does not know: " << Printable(*text) << '\n';
  }
  return std::nullopt;
}

std::optional<UiEvent> WebUi::PollEvent() {
  while (pending_.empty()) {
    const auto event = NextPageEvent();
    if (!event) return std::nullopt;
    Translate(*event);
  }
  UiEvent event = std::move(pending_.front());
  pending_.pop_front();
  return event;
}

void WebUi::Idle(std::optional<std::uint32_t> deadline) {
  // A timer due within the refresh is waited for; else the next refresh.
  constexpr std::int32_t kRefreshMs = 16;
  const std::int32_t untilDeadline = deadline ? std::int32_t(*deadline - clock_.TickCount()) : kRefreshMs;
  if (untilDeadline < kRefreshMs)
    browser::WaitMilliseconds(std::max(0, untilDeadline));
  else
    browser::WaitForAnimationFrame(0);
}

void WebUi::EndPass(bool ranFrame) {
  if (menu_) ++pass_;
  ShowMenu();
  // A frame that drew nothing waited for nothing: give the page its turn.
  if (ranFrame && browser::Now() - browser::LastWait() > 50) browser::WaitMilliseconds(0);
}
