#pragma once
#include <cstdint>
#include <string>

#include "bosses/BossProfile.h"
#include "components/TSpriteEngine.h"
#include "sprites/TEnemy.h"

// What the four bosses share: all of their behaviour, run with each one's
// profile (bosses/Bosses.h). A boss enters from the right, untouchable and
// silent, halts at its stop line, then sways up and down while it fires
// bursts to the left until its last life is gone; it then bursts into
// explosions where it stands and, some 11 seconds later, asks for the next
// scene.
class Boss : public TEnemy {
 public:
  // The boss's Mode values.
  static constexpr std::int32_t Entering = 0, Fighting = 1, Killed = 2, Waiting = 3;

  Boss(TSpriteEngine& engine, GameServices& game, const BossProfile& profile);

  std::int32_t BossTime = 0;    // move counts since creation, and again since the kill
  std::int32_t BurstShots = 0;  // shots of the current burst
  std::int32_t FireTimer = 0;   // move counts since the burst's last shot, or since it ended
  bool Firing = false;          // a burst is under way

  const BossProfile& Profile() const { return profile_; }

  // A hit by a player's shot; killed when it took the last life.
  void Damaged(bool killed) override;
  void AppendTraceFields(std::string& json) const override;

 protected:
  // The animation step, then the boss's own part of the move.
  void OnMove(int moveCount) override;

 private:
  void Enter(int moveCount);
  void Fight(int moveCount);
  void Explode();
  void Wait();
  void Sway();
  void FireShot();

  const BossProfile& profile_;
};
