#include "backends/web/WebUi.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "backends/web/BrowserCalls.h"
#include "backends/web/PageModels.h"
#include "backends/web/WebKeyMap.h"
#include "components/TDialog.h"
#include "components/TMenuItem.h"

namespace {

// The page's events are tab-separated fields, their kind first.
std::vector<std::string> SplitFields(const std::string& fields) {
  std::vector<std::string> split(1);
  for (char c : fields) {
    if (c == '\t')
      split.emplace_back();
    else
      split.back() += c;
  }
  return split;
}

}  // namespace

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

void WebUi::ShowDialog(TDialog& dialog) {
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
    if (const auto fields = browser::TakeEvent())
      DialogEvent(dialog, *fields);
    else
      browser::WaitMilliseconds(kRefreshMs);
  }
  browser::CloseDialog();
}

// Key presses and clicks on its controls go to the dialog; releases and
// focus changes still reach the game, once the dialog is closed.
void WebUi::DialogEvent(TDialog& dialog, const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text);
  if (fields[0] == "down" && fields.size() == 4) {
    if (const int virtualKey = VirtualKeyOfCode(fields[1])) dialog.KeyDown(virtualKey, unsigned(std::atoi(fields[3].c_str())));
  } else if (fields[0] == "control" && fields.size() == 2) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), index);
    if (error == std::errc() && end == fields[1].data() + fields[1].size() && index < dialog.Controls.size())
      dialog.ClickControl(*dialog.Controls[index]);
  } else if (fields[0] != "down") {
    Translate(text);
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

void WebUi::Translate(const std::string& text) {
  const std::vector<std::string> fields = SplitFields(text);
  const std::string& kind = fields[0];
  auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  if (kind == "down" || kind == "up") {
    TranslateKey(kind == "down", field(1), field(2), unsigned(std::atoi(field(3).c_str())));
  } else if (kind == "menu") {
    UiEvent event = Message(UiEvent::Type::MenuCommand);
    event.item = field(1);
    pending_.push_back(event);
  } else if (kind == "click") {
    UiEvent event = Message(UiEvent::Type::LoadingClick);
    event.x = std::atoi(field(1).c_str());
    event.y = std::atoi(field(2).c_str());
    pending_.push_back(event);
  } else if (kind == "activate") {
    pending_.push_back(Message(UiEvent::Type::Activate));
  } else if (kind == "deactivate") {
    for (int virtualKey : keyboard_.ReleaseAll()) pending_.push_back(KeyMessage(UiEvent::Type::KeyUp, virtualKey));
    pending_.push_back(Message(UiEvent::Type::Deactivate));
  }
}

std::optional<UiEvent> WebUi::PollEvent() {
  while (pending_.empty()) {
    const auto fields = browser::TakeEvent();
    if (!fields) return std::nullopt;
    Translate(*fields);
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
  settings_.Keep();
  ShowMenu();
  // A frame that drew nothing waited for nothing: give the page its turn.
  if (ranFrame && browser::Now() - browser::LastWait() > 50) browser::WaitMilliseconds(0);
}
