#include "backends/web/WebSettings.h"

#include "backends/web/BrowserCalls.h"
#include "files/AtomicFile.h"
#include "platform/ComponentError.h"

namespace {

constexpr const char* kStorageKey = "zibbo-rure/settings";
// How messages name the settings: the player keeps them in the browser,
// not in the page's own file.
constexpr const char* kShownName = "the browser's storage (zibbo-rure/settings)";

}  // namespace

WebSettings::WebSettings(std::filesystem::path file) : file_(std::move(file)) {
  if (const auto stored = browser::LoadStored(kStorageKey)) WriteFileAtomically(file_, *stored);
}

TRegistry WebSettings::Open() const {
  return TRegistry(
      file_,
      [](const std::string& text) {
        if (const auto refused = browser::Store(kStorageKey, text))
          throw ComponentError(std::string("cannot keep the settings in ") + kShownName + ": " + *refused);
      },
      kShownName);
}
