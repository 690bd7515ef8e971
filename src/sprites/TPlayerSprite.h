#pragma once
#include <cstdint>
#include <string>

#include "platform/TImageSprite.h"

// The player's ship: flies under the direction inputs inside a fixed 640 x
// 480 field, fires the current weapon while the first button is held, and
// dies on touching any collidable enemy unless god mode is on.
class TPlayerSprite : public TImageSprite {
 public:
  explicit TPlayerSprite(TSpriteEngine& engine);

  std::int32_t MoveTime = 0;      // move counts since creation or the last change of state to 1 or 2
  std::int32_t PlayerState = 0;   // 0 flying, 1 exploding, 2 gone
  std::int32_t ShotCount = 0;     // the ship's shots alive
  std::int32_t LastShotTime = 0;  // MoveTime when the ship last fired

  void AppendTraceFields(std::string& json) const override;

 protected:
  void OnMove(int moveCount) override;
  void OnCollide(TSprite* other, bool& stop) override;
};
