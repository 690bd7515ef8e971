#include "shell/TheZibboRure.h"

#include <memory>

#include "shell/GlobalFormAlias.h"
#include "shell/LoadingForm.h"
#include "shell/MainForm.h"
#include "shell/PrefsForm.h"

int RunTheZibboRure(Backend& backend, const GameOptions& options, const RunHooks& hooks) {
  TApplication application(backend);
  application.Title = "The Zibbo Rure";
  if (hooks.started) hooks.started(application);

  // The forms are owned here, so they go however the run ends, an error out
  // of the message loop included (the game window's going closes the sound
  // and the display); each global is cleared once its form has gone.
  const GlobalFormAlias<TMainForm> mainFormAlias(MainForm, nullptr);
  std::unique_ptr<TMainForm> gameWindow;  // made by the loading screen at its hundredth step
  TForm1 loading(application, options, gameWindow);
  const GlobalFormAlias<TForm1> loadingAlias(Form1, &loading);
  Tprefs dialog(application, options.settings);
  const GlobalFormAlias<Tprefs> prefsAlias(prefs, &dialog);

  loading.OnGameWindowCreated = [&] {
    dialog.ApplyTo(gameWindow.get());
    if (hooks.gameWindowCreated) hooks.gameWindowCreated(application, *gameWindow);
  };
  application.OnMessage = [&](const UiEvent& event) {
    if (event.type == UiEvent::Type::LoadingClick)
      loading.HandleMessage(event);
    else if (gameWindow)
      gameWindow->HandleMessage(event);
  };
  if (options.skipLoading) {
    loading.Label2Click();
    loading.Timer1Timer();
  }
  application.Run();
  return 0;
}
