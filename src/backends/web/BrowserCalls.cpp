#include "backends/web/BrowserCalls.h"

#include <emscripten.h>

#include <cstdlib>

#include "backends/web/PageEvents.h"
#include "replay/Script.h"

// The page's side of these calls is the ZibboPage object of the page's
// script; each call here is a thin step into it.

EM_JS(double, zibbo_now, (), { return performance.now(); });

EM_ASYNC_JS(void, zibbo_wait_for_animation_frame, (double notBefore), {
  ZibboPage.waitStarts();
  await new Promise(resolve => {
    const step = time => (performance.now() >= notBefore - 4 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  });
  ZibboPage.waitEnds(true);
});

EM_ASYNC_JS(void, zibbo_wait_milliseconds, (double milliseconds), {
  ZibboPage.waitStarts();
  await new Promise(resolve => setTimeout(resolve, milliseconds));
  ZibboPage.waitEnds(false);
});

EM_JS(void, zibbo_set_screen_mode, (int fullScreen, int width, int height), {
  ZibboPage.setScreenMode(!!fullScreen, width, height);
});

EM_JS(void, zibbo_show_rows, (const std::uint8_t* rgba, int width, int height, int first, int last), {
  ZibboPage.showRows(HEAPU8.buffer, rgba, width, height, first, last);
});

EM_JS(char*, zibbo_take_event, (), {
  const event = ZibboPage.takeEvent();
  return event === undefined ? 0 : allocateUTF8(event);
});

// Fills seven ints: pad connected, its x, y, z, its buttons, then the thumb's x, y.
EM_JS(void, zibbo_read_controls, (int* fields), {
  HEAP32.set(ZibboControls.read(), fields >> 2);
});
// Fills three ints: the mouse's motion in x and y since the last reading, its buttons.
EM_JS(void, zibbo_read_mouse, (int* fields), { HEAP32.set(ZibboControls.readMouse(), fields >> 2); });
EM_JS(int, zibbo_touch_fires, (), { return ZibboControls.touchFires() ? 1 : 0; });
EM_JS(void, zibbo_rumble, (int low, int high, int milliseconds), { ZibboControls.rumble(low, high, milliseconds); });

EM_JS(void, zibbo_set_menu, (const char* json), { ZibboPage.setMenu(JSON.parse(UTF8ToString(json))); });

EM_JS(void, zibbo_set_caption, (const char* caption), { document.title = UTF8ToString(caption); });

EM_ASYNC_JS(void, zibbo_show_message, (const char* caption, const char* text), {
  ZibboPage.waitStarts();
  await ZibboPage.showMessage(UTF8ToString(caption), UTF8ToString(text));
  ZibboPage.waitEnds(false);
});

EM_JS(void, zibbo_show_dialog, (const char* json), { ZibboPage.showDialog(JSON.parse(UTF8ToString(json))); });
EM_JS(void, zibbo_close_dialog, (), { ZibboPage.closeDialog(); });

EM_JS(void, zibbo_open_page, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// A stored text goes both ways with its length: a NUL in it is a byte
// like any other, where a C string would end.
EM_JS(char*, zibbo_load_stored, (const char* key, int* length), {
  let value = null;
  try {
    value = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    // Storage turned off: every run starts from the defaults.
  }
  if (value === null) return 0;
  const bytes = new TextEncoder().encode(value);
  const text = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, text);
  HEAP32[length >> 2] = bytes.length;
  return text;
});

EM_JS(char*, zibbo_store, (const char* key, const char* value, int length), {
  try {
    localStorage.setItem(UTF8ToString(key), new TextDecoder().decode(HEAPU8.slice(value, value + length)));
    return 0;
  } catch (e) {
    return allocateUTF8(String(e));
  }
});

EM_JS(int, zibbo_audio_open, (), { return ZibboPage.audio.open() ? 1 : 0; });
EM_JS(void, zibbo_audio_close, (), { ZibboPage.audio.close(); });
EM_JS(int, zibbo_audio_prepare, (const float* samples, int frames, int channels, int rate), {
  return ZibboPage.audio.prepare(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels), frames, channels,
                                 rate);
});
EM_JS(int, zibbo_audio_prepare_synthesised, (), { return ZibboPage.audio.prepareSynthesised(); });
EM_JS(void, zibbo_audio_play, (int voice, int sound, int loop), { ZibboPage.audio.play(voice, sound, !!loop); });
EM_JS(void, zibbo_audio_stop, (int voice), { ZibboPage.audio.stop(voice); });
EM_JS(int, zibbo_audio_playing, (int voice), { return ZibboPage.audio.playing(voice) ? 1 : 0; });

EM_JS(void, zibbo_recording_watched, (int same), { ZibboPage.recordingWatched(!!same); });
EM_JS(void, zibbo_ended, (int status), { ZibboPage.ended(status); });

// What the page asks of the program as it starts: the table its events are
// built by, and how much of a script or recording to fetch at most (one byte
// more than that, to be refused by the program as too large).
extern "C" EMSCRIPTEN_KEEPALIVE const char* zibbo_page_events() {
  static const std::string json = PageEventsJson();
  return json.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double zibbo_largest_script() { return double(kLargestScript); }

namespace {

double lastWait = 0;

// A text the page allocated, of that length or up to its NUL, freed.
std::optional<std::string> Taken(char* text, std::optional<int> length = std::nullopt) {
  if (!text) return std::nullopt;
  std::string value = length ? std::string(text, std::size_t(*length)) : std::string(text);
  std::free(text);
  return value;
}

}  // namespace

namespace browser {

double Now() { return zibbo_now(); }
void WaitForAnimationFrame(double notBeforeMs) {
  zibbo_wait_for_animation_frame(notBeforeMs);
  lastWait = Now();
}
void WaitMilliseconds(double milliseconds) {
  zibbo_wait_milliseconds(milliseconds);
  lastWait = Now();
}
double LastWait() { return lastWait; }
void SetScreenMode(bool fullScreen, int width, int height) { zibbo_set_screen_mode(fullScreen, width, height); }
void ShowRows(const std::uint8_t* rgba, int width, int height, int first, int last) {
  zibbo_show_rows(rgba, width, height, first, last);
}
std::optional<std::string> TakeEvent() { return Taken(zibbo_take_event()); }
PageControls ReadControls() {
  int fields[7] = {};
  zibbo_read_controls(fields);
  PageControls controls;
  controls.padConnected = fields[0] != 0;
  controls.padX = fields[1];
  controls.padY = fields[2];
  controls.padZ = fields[3];
  controls.padButtons = std::uint32_t(fields[4]);
  controls.touchX = fields[5];
  controls.touchY = fields[6];
  return controls;
}
bool TouchFires() { return zibbo_touch_fires() != 0; }
MouseReading ReadMouse() {
  int fields[3] = {};
  zibbo_read_mouse(fields);
  return MouseReading{fields[0], fields[1], std::uint32_t(fields[2])};
}
void Rumble(int low, int high, int milliseconds) { zibbo_rumble(low, high, milliseconds); }
void SetMenu(const std::string& json) { zibbo_set_menu(json.c_str()); }
void SetCaption(const std::string& caption) { zibbo_set_caption(caption.c_str()); }
void ShowMessage(const std::string& caption, const std::string& text) {
  zibbo_show_message(caption.c_str(), text.c_str());
  lastWait = Now();
}
void ShowDialog(const std::string& json) { zibbo_show_dialog(json.c_str()); }
void CloseDialog() { zibbo_close_dialog(); }
void OpenPage(const std::string& url) { zibbo_open_page(url.c_str()); }
std::optional<std::string> LoadStored(const std::string& key) {
  int length = 0;
  char* text = zibbo_load_stored(key.c_str(), &length);
  return Taken(text, length);
}
std::optional<std::string> Store(const std::string& key, const std::string& value) {
  return Taken(zibbo_store(key.c_str(), value.data(), int(value.size())));
}
bool AudioOpen() { return zibbo_audio_open() != 0; }
void AudioClose() { zibbo_audio_close(); }
int AudioPrepare(const float* samples, int frames, int channels, int rate) {
  return zibbo_audio_prepare(samples, frames, channels, rate);
}
int AudioPrepareSynthesised() { return zibbo_audio_prepare_synthesised(); }
void AudioPlay(int voice, int sound, bool loop) { zibbo_audio_play(voice, sound, loop); }
void AudioStop(int voice) { zibbo_audio_stop(voice); }
bool AudioPlaying(int voice) { return zibbo_audio_playing(voice) != 0; }
void RecordingWatched(bool playedAsRecorded) { zibbo_recording_watched(playedAsRecorded ? 1 : 0); }
void Ended(int status) { zibbo_ended(status); }

}  // namespace browser
