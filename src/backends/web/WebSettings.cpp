#include "backends/web/WebSettings.h"

#include <fstream>
#include <sstream>

#include "backends/web/BrowserCalls.h"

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
  kept_ = *stored;
}

std::optional<WebSettings::Stamp> WebSettings::StampOfFile() const {
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) return std::nullopt;
  return Stamp{status.st_ino, status.st_size, status.st_mtim};
}

void WebSettings::Keep() {
  const std::optional<Stamp> stamp = StampOfFile();
  if (!stamp || stamp == stamp_) return;
  stamp_ = stamp;
  std::string text = ReadAll(file_);
  if (text == kept_) return;
  browser::Store(kStorageKey, text);
  kept_ = std::move(text);
}
