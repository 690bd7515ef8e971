/*
 * Carries the settings text between a file and the browser's storage. The constructor restores the
 * file, so it must run before the game reads its settings; Keep saves later changes.
 */
#include "platform/web/WebSettings.h"

#include <fstream>
#include <sstream>

#include "platform/web/BrowserCalls.h"

namespace {

constexpr const char* kStorageKey = "zibbo-rure/settings";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

WebSettings::WebSettings(std::filesystem::path file) : file_(std::move(file)) {
  const auto stored = browser::LoadStored(kStorageKey);
  if (!stored) return;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  std::ofstream(file_, std::ios::binary) << *stored;
  // Remembered so that Keep does not store the same text again.
  kept_ = *stored;
}

void WebSettings::Keep() {
  std::error_code missing;
  // Without a file the stored text stays as it is.
  if (!std::filesystem::exists(file_, missing)) return;
  std::string text = ReadAll(file_);
  if (text == kept_) return;
  browser::Store(kStorageKey, text);
  kept_ = std::move(text);
}
