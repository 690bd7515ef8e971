#pragma once
#include <cstdint>
#include <string_view>

class TCanvas;
class SceneHost;

// What the scenes that wait for the first button have in common: the title,
// game over, the scenes between levels and the game end.

// A blinking text shows for 300 ms and hides for 300 ms, shown from the
// scene's start on. sceneTime is the clock before the frame's update, so the
// first frame of a scene always shows it.
bool BlinkShown(std::uint32_t sceneTime);

// The red blinking lines of the title, the level-clear scenes and the game
// end: arial, 30 points, with the style and brush as they were.
void DrawBlinkingLine(TCanvas& canvas, int x, int y, std::string_view text);

// Runs at the end of the frame. With the first button down: the scene-change
// sound, the fade to black and the scene's pause, and true, so the caller
// leaves the scene. A button held into the scene was taken off by
// StartScene, so only a fresh press counts.
bool LeaveOnFirstButton(SceneHost& game, std::uint32_t pauseMilliseconds);
