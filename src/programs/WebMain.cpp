// The program in a web page. The page turns its parameters into a command
// line: a game to play or a recorded game to watch (?replay=&watch=1), in
// the page's window, or a headless script (?script=, &frames=) or a
// recorded game to check (?replay=), whose frames show on the canvas.
// A game played with ?record=1 is recorded as --record does, into the
// page's memory (ZibboPage.recording()).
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

// The recorder of the game being recorded, while it records.
const ScriptRecorder* pageRecorder = nullptr;

// A game to play, or a recording to watch (--replay), its settings stored
// through the page's store; with --trace, its frames are kept in the page's
// memory, each one readable as soon as it is drawn, and with --record, the
// recording too, each line as it comes.
int RunInPage(const CommandLine& line, const SettingsStore& file) {
  WebBackend backend(line.fps, file().FileName());
  const SettingsStore store = [&backend] { return backend.Settings().Open(); };
  RecordingShown shown;
  shown.ended = browser::RecordingWatched;
  shown.recording = [](const ScriptRecorder* recorder) { pageRecorder = recorder; };
  return RunInWindow(line, ChooseWindowGame(line, store), backend.Devices(), shown);
}

}  // namespace

// The page's recording file holds every line written so far; these are the
// lines that would end it here, so that the page can hand over a recording
// of the game so far that verifies whole while the game goes on. Empty once
// the game has ended: the file has its own end then. The page asks between
// two of the program's waits, never while it runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zibbo_recording_ending() {
  static std::string ending;
  ending = pageRecorder ? pageRecorder->EndingHere() : std::string();
  return ending.c_str();
}

// Why the file at the path is no recording to watch, or none when it is
// one: the page asks before a file dropped on it replaces the game it runs.
// The text is the page's to free.
extern "C" EMSCRIPTEN_KEEPALIVE char* zibbo_recording_refusal(const char* path) {
  try {
    LoadRecordingFile(path, GameScriptNames());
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
