#pragma once
#include <cstdint>

class SceneHost;

// Scene 1: the steel plate running down, the waving logo, the blinking title
// lines and the credits crawling along the bottom. The first button starts
// level 1.

// Resets what a previous game left (god mode, weapon), starts the music and
// lays the steel.
void TitleStart(SceneHost& game);
// One frame of the title. Every frame sets Lives to 2, so every game starts
// with two spare lives.
void TitleFrame(SceneHost& game);

// The makers' notice that crawls along the bottom. At most 470 pixels wide in
// arial 12, so it has left the screen when it wraps at x -470.
extern const char kTitleCredits[];

// The logo's wave at a scene time: the amplitude swells from 0 to 32 pixels
// and back every 256 x 60 ms; the phase falls by one every 5 ms, so the wave
// runs down the logo a row every 40 ms.
int LogoWaveAmplitude(std::uint32_t sceneTime);
int LogoWavePhase(std::uint32_t sceneTime);
