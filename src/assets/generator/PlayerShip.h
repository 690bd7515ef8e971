#pragma once
#include "Canvas.h"
#include "Transform.h"

// The player's ship, nose to the right, designed in the units of its
// 99 x 130 frame. flame: length of the exhaust behind the nozzle; blink:
// whether the wing-tip lights are on.
void DrawPlayerShip(Canvas& canvas, const Transform& at, double flame, bool blink);
