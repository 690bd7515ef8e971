#pragma once
#include "components/TDXImageList.h"
#include "components/TDXInput.h"
#include "components/TDXWaveList.h"

// Fills the lists with every picture and sound of the game, in list order,
// from the content embedded in the program.
void LoadImages(TDXImageList& list);
void LoadWaves(TDXWaveList& list);
// Which keys hold which input state.
TKeyAssigns KeyTable();
// The force-feedback effects of the joystick, keyboard and mouse.
void BuildEffects(TDXInput& input);
