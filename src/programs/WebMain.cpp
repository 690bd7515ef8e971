// The program in a web page. The page turns its parameters into a command
// line: a game to play or a recorded game to watch (?replay=&watch=1), in
// the page's window, or a headless script (?script=, &frames=) or a
// recorded game to check (?replay=), whose frames show on the canvas.
#include <emscripten.h>

#include <cstring>
#include <iostream>

#include "backends/web/BrowserCalls.h"
#include "backends/web/WebBackend.h"
#include "components/TRegistry.h"
#include "programs/CommandLine.h"
#include "programs/HeadlessRun.h"
#include "programs/WindowRun.h"
#include "replay/RecordingFile.h"
#include "shell/ScriptedNames.h"

namespace {

// A scripted run goes as fast as it can; now and then the canvas shows
// where it is and the page gets its turn.
constexpr double kShowEveryMs = 100;

int RunScripted(const CommandLine& line, const SettingsStore& store) {
  WebCanvas canvas(line.fps);
  auto show = [&](HeadlessBackend& backend) {
    const HeadlessScreen& screen = backend.Display();
    if (screen.Presents() == 0) return;
    canvas.Open(screen.FullScreen(), screen.Width(), screen.Height());
    canvas.Present(screen.Frame(), screen.LastPalette());
  };
  auto watch = [&](HeadlessBackend& backend) {
    backend.Ui().OnPassEnd([&](int) {
      if (browser::Now() - browser::LastWait() < kShowEveryMs) return;
      show(backend);
      browser::WaitMilliseconds(0);
    });
  };
  auto last = [&](HeadlessBackend& backend) {
    show(backend);
    return true;
  };
  return RunHeadless(line, store, {watch, last});
}

// A game to play, or a recording to watch (--replay), its settings stored
// through the page's store; with --trace, its frames are kept in the page's
// memory, each one readable as soon as it is drawn.
int RunInPage(const CommandLine& line, const SettingsStore& file) {
  WebBackend backend(line.fps, file().FileName());
  const SettingsStore store = [&backend] { return backend.Settings().Open(); };
  return RunInWindow(line, ChooseWindowGame(line, store), backend.Devices(), browser::RecordingWatched);
}

}  // namespace

// Why the file at the path is no recording to watch, or none when it is
// one: the page asks before a file dropped on it replaces the game it runs.
// The text is the page's to free.
extern "C" EMSCRIPTEN_KEEPALIVE char* zibbo_recording_refusal(const char* path) {
  try {
    const RecordingFile recording = LoadRecordingFile(path, GameScriptNames());
    if (recording.checks.runs.empty() && !recording.checks.endPass)
      return strdup((std::string(path) + ": no recorded frame or end in it: a script, not a recording").c_str());
    return nullptr;
  } catch (const std::exception& error) {
    return strdup(error.what());
  }
}

int main(int argc, char** argv) {
  int status = kFailed;
  try {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // The settings file, which the page keeps in the browser's localStorage.
    const SettingsStore store = TRegistry::ForCurrentUser;
    status = line.headless ? RunScripted(line, store) : RunInPage(line, store);
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
  }
  std::cout.flush();
  browser::Ended(status);
  return status;
}
