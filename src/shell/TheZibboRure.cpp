#include "shell/TheZibboRure.h"

#include "shell/LoadingForm.h"
#include "shell/MainForm.h"
#include "shell/PrefsForm.h"

int RunTheZibboRure(Backend& backend, const GameOptions& options, const RunHooks& hooks) {
  TApplication application(backend);
  application.Title = "The Zibbo Rure";
  if (hooks.started) hooks.started(application);

  TForm1 loading(application, options);
  Form1 = &loading;
  Tprefs dialog(application);
  prefs = &dialog;
  loading.OnGameWindowCreated = [&] {
    if (hooks.gameWindowCreated) hooks.gameWindowCreated(application, *MainForm);
  };
  application.OnMessage = [&](const UiEvent& event) {
    if (event.type == UiEvent::Type::LoadingClick)
      loading.HandleMessage(event);
    else if (MainForm)
      MainForm->HandleMessage(event);
  };
  if (options.skipLoading) {
    loading.Label2Click();
    loading.Timer1Timer();
  }
  application.Run();

  delete MainForm;
  MainForm = nullptr;
  prefs = nullptr;
  Form1 = nullptr;
  return 0;
}
