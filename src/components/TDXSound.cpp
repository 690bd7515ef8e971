/*
 * Opens and closes the output, ignoring repeated calls; both changes bump the generation.
 */
#include "components/TDXSound.h"

void TDXSound::Initialize() {
  if (initialized_) return;
  out_.Open();
  initialized_ = true;
  ++generation_;
}

void TDXSound::Finalize() {
  if (!initialized_) return;
  out_.Close();
  initialized_ = false;
  ++generation_;
}
