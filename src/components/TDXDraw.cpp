#include "components/TDXDraw.h"

void TDXDraw::Initialize() {
  if (initialized_) Finalize();
  initializing_ = true;
  if (OnInitializing) OnInitializing();
  const int width = FullScreen() ? Display.Width : SurfaceWidth;
  const int height = FullScreen() ? Display.Height : SurfaceHeight;
  try {
    screen_.Open(FullScreen(), width, height);
  } catch (...) {
    initializing_ = false;
    throw;
  }
  surface_ = Surface8(width, height);
  // A new back buffer comes with a new canvas: the font and brush that the
  // game set on the old one are gone, back to the framework's defaults.
  canvas_ = TCanvas();
  canvas_.Bind(&surface_, &ColorTable);
  initializing_ = false;
  initialized_ = true;
  if (OnInitialize) OnInitialize();
  if (OnInitializeSurface) OnInitializeSurface();
}

void TDXDraw::Finalize() {
  if (!initialized_) return;
  if (OnFinalize) OnFinalize();
  initialized_ = false;
  canvas_.Bind(nullptr, &ColorTable);
  screen_.Close();
}

std::uint8_t TDXDraw::ColorMatch(PaletteEntry colour) const {
  return NearestIndex(ColorTable, RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void TDXDraw::Flip() {
  if (!CanDraw()) return;
  if (Options & doWaitVBlank) screen_.WaitForVerticalBlank();
  screen_.Present(surface_, ColorTable);
}

void TDXDraw::UpdatePalette() {
  if (!initialized_) return;
  if (Options & doWaitVBlank) screen_.WaitForVerticalBlank();
  screen_.ShowAgain(ColorTable);
}
