#pragma once
#include "scenes/Language.h"
#include "shell/ControlKeys.h"
#include "shell/GameOptions.h"

// What the options dialog may do to the game: see what it plays with, and
// put the player's choices into effect. The game window is one; the dialog
// reaches into nothing else.
class ChoiceApplier {
 public:
  // What the game plays with now.
  virtual const GameOptions& Chosen() const = 0;
  virtual bool FullScreen() const = 0;
  // Each takes effect at once, but the scale, which sizes the window as it
  // opens, at the next start.
  virtual void ApplyFullScreen(bool fullScreen) = 0;
  virtual void ApplyForceFeedback(bool enabled) = 0;
  virtual void ApplyLanguage(Language language) = 0;
  virtual void ApplyScale(int scale) = 0;
  virtual void ApplyControls(const ControlKeys& controls) = 0;

 protected:
  ~ChoiceApplier() = default;
};
