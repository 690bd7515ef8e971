// The game in a window as zibbo-rure runs it, with the command line's
// options, and a pad that exists only inside SDL (SDL's virtual pad, as the
// rumble tests plug in), for the window tests of what a pad does in a
// recording. The test moves the pad by lines on standard input:
//   stick X Y      the left stick, each from -32768 to 32767
//   button N 1|0   SDL's button N goes down or up (0 is A)
// Lines that come after the game ended are left unread.
#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/SdlBackend.h"
#include "components/TRegistry.h"
#include "programs/CommandLine.h"
#include "programs/HeadlessRun.h"
#include "programs/WindowRun.h"
#include "sdl/VirtualPad.h"

namespace {

void Move(VirtualPad& pad, const std::string& command) {
  std::istringstream words(command);
  std::string what;
  int first = 0, second = 0;
  if (!(words >> what >> first >> second))
    std::cerr << "pad-stand-in: cannot read '" << command << "'\n";
  else if (what == "stick")
    pad.Stick(Sint16(first), Sint16(second));
  else if (what == "button")
    pad.Button(first, second != 0);
  else
    std::cerr << "pad-stand-in: no '" << what << "'\n";
}

// Reads standard input a line at a time until it ends or the game does.
void MovePad(VirtualPad& pad, const std::atomic<bool>& gameOver) {
  std::string pending;
  while (!gameOver) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) return;
    pending.append(buffer, std::size_t(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      Move(pad, pending.substr(0, end));
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    WindowGame game = ChooseWindowGame(line, TRegistry::ForCurrentUser);
    SdlBackend backend(SdlOptions{.scale = game.options.scale, .fps = line.fps, .renderer = RendererChoice::Automatic, .icon = {}});
    VirtualPad pad;
    std::atomic<bool> gameOver = false;
    std::thread moves(MovePad, std::ref(pad), std::cref(gameOver));
    const int status = RunInWindow(line, std::move(game), backend.Devices());
    gameOver = true;
    moves.join();
    return status;
  } catch (const std::exception& error) {
    std::cerr << "pad-stand-in: " << error.what() << '\n';
    return kFailed;
  }
}
