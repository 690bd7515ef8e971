#include "platform/sdl/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

void OpenUrlInBrowser(const std::string& url) {
  if (url.empty()) return;
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0) return;
  // xdg-open hands the address to the browser and ends; reap it without
  // holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
