#pragma once
#include "backends/sdl/SdlModalBox.h"
#include "components/Dialog.h"

struct ImDrawList;
struct ImVec2;

// A dialog of the game drawn with ImGui over the game window in the message
// boxes' look: raised grey window under a blue caption bar, etched group
// boxes, sunken check boxes and fields, push buttons, and a dotted focus
// rectangle on the control with the focus. Controls sit where the dialog's
// designer put them, at the window's scale; the dialog is centred.
class SdlDialogBox : public SdlModalBox {
 public:
  explicit SdlDialogBox(Dialog& dialog) : dialog_(dialog) {}

  void Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) override;
  // The control clicked in the frames drawn since the last call, or none.
  // Its click runs between frames, as its handler may change the window.
  TControl* TakeClick();

 private:
  void DrawControl(ImDrawList& list, const TControl& control, const ImVec2& at, int scale);

  Dialog& dialog_;
  TControl* clicked_ = nullptr;
};
