#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backends/web/PageControls.h"

// Everything the web backend asks of the page, in one place. The calls
// marked "waits" hand the browser its turn and resume the program later
// (Asyncify), so a blocking wait of the game never freezes the page.
namespace browser {

double Now();  // milliseconds, performance.now()
// Waits for the first animation frame at or after the time (a few
// milliseconds early counts, as animation frames jitter).
void WaitForAnimationFrame(double notBeforeMs);
void WaitMilliseconds(double milliseconds);  // waits
// When the last wait ended: the page has had no turn since.
double LastWait();

// The game's display: the canvas takes the frame's size; full screen hides
// the menu bar and scales the canvas to the page.
void SetScreenMode(bool fullScreen, int width, int height);
// Shows rows [first, last) of a width x height RGBA picture; the canvas
// keeps the others as they were.
void ShowRows(const std::uint8_t* rgba, int width, int height, int first, int last);

// The next event the page queued, in the text PageEvents.h reads, or none.
std::optional<std::string> TakeEvent();
// The page's pad and touch controls as they are now.
PageControls ReadControls();
// Whether a touch fires: one held on the fire side, or one let go there
// before the game looked (a tap is seen once however short it was).
bool TouchFires();
// The mouse over the game's picture: its motion since the last reading, in
// CSS pixels, and its buttons 1 to 3, as the desktop's window reads them.
MouseReading ReadMouse();
// Runs the pad's two rumble motors at these strengths (0 to 65535) for the
// time, or stops them with both at 0.
void Rumble(int low, int high, int milliseconds);
void SetMenu(const std::string& json);
void SetCaption(const std::string& caption);
void ShowMessage(const std::string& caption, const std::string& text);  // waits until dismissed
// Shows the dialog the JSON describes (PageModels.h), or shows it anew.
void ShowDialog(const std::string& json);
void CloseDialog();
void OpenPage(const std::string& url);

// localStorage. Storing gives the browser's reason when it would not keep
// the value (storage turned off or full), none when it did.
std::optional<std::string> LoadStored(const std::string& key);
std::optional<std::string> Store(const std::string& key, const std::string& value);

// Web Audio. Samples are interleaved floats; a voice plays one sound at a time.
bool AudioOpen();
void AudioClose();
int AudioPrepare(const float* samples, int frames, int channels, int rate);
// A sound whose samples the page synthesises beside the game: silent until
// they come.
int AudioPrepareSynthesised();
void AudioPlay(int voice, int sound, bool loop);
void AudioStop(int voice);
bool AudioPlaying(int voice);

// Tells the page a recording it watches is over, and whether it played as
// recorded: its controls for watching go.
void RecordingWatched(bool playedAsRecorded);
// Tells the page the program has ended, with its exit status.
void Ended(int status);

}  // namespace browser
