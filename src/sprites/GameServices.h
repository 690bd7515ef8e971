#pragma once
#include <cstdint>
#include <string_view>

#include "components/TDXImageList.h"
#include "components/TDXInput.h"
#include "core/SceneId.h"
#include "platform/Palette.h"

// Input state bits the game reads.
constexpr int InputUp = 0, InputDown = 1, InputLeft = 2, InputRight = 3, InputButton1 = 4;

// What the game's sprites ask of the game window, and nothing more: pictures
// and sounds by name, the score, the input states, the next scene, the
// screen's fades and flashes, and the pauses after them. Sprites include this
// instead of the game window, so a change to the window rebuilds no sprite.
// A sprite that uses them is handed them as it is made and keeps them; a
// sprite it makes gets the same. The play state they share (Lives, Weapon,
// GodMode, Level) is core/PlayState.h.
class GameServices {
 public:
  // A picture of the image list; raises "Image '%s' not found".
  virtual const TPictureCollectionItem& Image(std::string_view name) = 0;
  // Plays a sound when sound is switched on; wait blocks until a one-shot
  // sound has finished.
  virtual void PlaySound(std::string_view name, bool wait) = 0;
  // Stops every voice of a sound, whether or not sound is switched on.
  virtual void StopSound(std::string_view name) = 0;
  virtual void AddScore(std::int32_t points) = 0;
  virtual TInputStates InputStates() const = 0;
  // Sets NextScene: the frame loop starts that scene once the frame's scene
  // routine is done. The last request of a frame wins.
  virtual void RequestScene(SceneId scene) = 0;
  // The same, for a lost ship that goes back to the start of its level:
  // the scene it starts then knows that a restart brought it.
  virtual void RequestLevelRestart(SceneId scene) = 0;
  // Blocking screen effects: a fade to a palette-layout colour, and the
  // bosses' palette flash towards a Windows colour (red in the low byte).
  virtual void FadeTo(PaletteEntry colour, std::uint32_t milliseconds) = 0;
  virtual void FlashScreen(int milliseconds, std::uint32_t colorRef) = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

 protected:
  GameServices() = default;
  ~GameServices() = default;
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
};
