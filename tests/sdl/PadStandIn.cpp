// The game in a window as zibbo-rure runs it, with the command line's
// options, and a pad that exists only inside SDL (SDL's virtual pad, as the
// rumble tests plug in), for the window tests of what a pad does in a
// recording. The test moves the pad by lines on standard input:
//   stick X Y      the left stick, each from -32768 to 32767
//   button N 1|0   SDL's button N goes down or up (0 is A)
// The pad stays in until standard input ends.
#include <SDL.h>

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

void MovePad(VirtualPad& pad) {
  for (std::string command; std::getline(std::cin, command);) {
    std::istringstream words(command);
    std::string what;
    int first = 0, second = 0;
    if (!(words >> what >> first >> second)) {
      std::cerr << "pad-stand-in: cannot read '" << command << "'\n";
    } else if (what == "stick") {
      pad.Stick(Sint16(first), Sint16(second));
    } else if (what == "button") {
      pad.Button(first, second != 0);
    } else {
      std::cerr << "pad-stand-in: no '" << what << "'\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    WindowGame game = ChooseWindowGame(line, TRegistry::ForCurrentUser);
    SdlBackend backend(SdlOptions{game.options.scale, line.fps});
    VirtualPad pad;
    std::thread moves(MovePad, std::ref(pad));
    const int status = RunInWindow(line, std::move(game), backend.Devices());
    moves.join();
    return status;
  } catch (const std::exception& error) {
    std::cerr << "pad-stand-in: " << error.what() << '\n';
    return kFailed;
  }
}
