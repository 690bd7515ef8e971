#pragma once

class SceneHost;

// Scene 3: "Game Over" over black and a blinking request to press a key.
// The first button goes back to the title, which gives a new game its two
// spare lives. No set-up and no end routine: it only draws.
void GameOverFrame(SceneHost& game);
