#include "backends/sdl/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

bool OpenUrlInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp reports a program it cannot run as an error of its own.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // xdg-open hands the address to the browser and ends; reap it without
  // holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}
