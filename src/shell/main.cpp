#include <cstdio>
#include <iostream>
#include <memory>

#include "platform/ScriptRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/AssetExport.h"
#include "shell/CommandLine.h"
#include "shell/MainForm.h"
#include "shell/TheZibboRure.h"
#include "shell/TraceWriter.h"

namespace {

int RunHeadless(const CommandLine& line) {
  std::vector<ScriptEvent> script;
  if (!line.scriptPath.empty()) script = LoadScript(line.scriptPath);
  HeadlessBackend backend(line.fps, std::move(script), std::cerr);
  if (line.frames) backend.Ui().SetPassLimit(*line.frames);
  for (const auto& [pass, path] : line.screenshots) backend.Ui().AddScreenshot(pass, path);

  std::unique_ptr<TraceWriter> trace;
  if (!line.tracePath.empty()) {
    trace = std::make_unique<TraceWriter>(line.tracePath, [&] { return backend.Ui().Pass(); });
    if (!trace->Good()) {
      std::cerr << "zibbo-rure: cannot write " << line.tracePath << '\n';
      return 1;
    }
  }
  RunHooks hooks;
  hooks.started = [&](TApplication& application) {
    backend.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  hooks.gameWindowCreated = [&](TApplication&, TMainForm& form) {
    if (!trace) return;
    auto frame = form.DXTimer.OnTimer;
    form.DXTimer.OnTimer = [&form, frame, &trace](int lag) {
      frame(lag);
      trace->WriteFrame(form);
    };
  };
  return RunTheZibboRure(backend.Devices(), line.game, hooks);
}

int RunWindowed(const CommandLine& line) {
  SdlBackend backend(SdlOptions{line.scale, line.fps});
  if (line.recordPath.empty()) return RunTheZibboRure(backend.Devices(), line.game);
  ScriptRecorder recorder(backend.Devices().ui, line.recordPath);
  if (!recorder.Good()) {
    std::cerr << "zibbo-rure: cannot write " << line.recordPath << '\n';
    return 1;
  }
  Backend devices = backend.Devices();
  Backend recorded{devices.clock, devices.screen, devices.audio, devices.input, devices.feedback, recorder};
  return RunTheZibboRure(recorded, line.game);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
      std::cout << CommandLineHelp();
      return 0;
    }
    if (line.version) {
      std::cout << "zibbo-rure " ZIBBO_VERSION "\n";
      return 0;
    }
    if (!line.exportDir.empty()) return ExportAssets(line.exportDir, std::cout);
    return line.headless ? RunHeadless(line) : RunWindowed(line);
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
    return 2;
  }
}
