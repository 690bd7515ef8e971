#pragma once
#include <cstdint>
#include <string>

#include "bosses/BossProfile.h"
#include "sprites/TEnemy.h"

// The one behaviour of the four bosses, run on the boss it belongs to with
// that boss's profile. A boss enters from the right, untouchable and silent,
// halts at its stop line, then sways up and down while it fires bursts to
// the left until its last life is gone; it then bursts into explosions where
// it stands and, some 11 seconds later, asks for the next scene.
class BossBehaviour {
 public:
  // The boss's Mode values.
  static constexpr std::int32_t Entering = 0, Fighting = 1, Killed = 2, Waiting = 3;

  BossBehaviour(TEnemy& boss, const BossProfile& profile) : boss_(boss), profile_(profile) {}
  BossBehaviour(const BossBehaviour&) = delete;
  BossBehaviour& operator=(const BossBehaviour&) = delete;

  std::int32_t BossTime = 0;    // move counts since creation, and again since the kill
  std::int32_t BurstShots = 0;  // shots of the current burst
  std::int32_t FireTimer = 0;   // move counts since the burst's last shot, or since it ended
  bool Firing = false;          // a burst is under way

  const BossProfile& Profile() const { return profile_; }

  // The boss's own part of its construction.
  void Start();
  // The boss's own part of a move, after the animation step.
  void Move(int moveCount);
  // A hit by a player's shot; killed when it took the last life.
  void Damaged(bool killed);
  void AppendTraceFields(std::string& json) const;

 private:
  void Enter(int moveCount);
  void Fight(int moveCount);
  void Explode();
  void Wait();
  void Sway();
  void FireShot();

  TEnemy& boss_;
  const BossProfile& profile_;
};
