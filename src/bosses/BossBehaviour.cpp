#include "bosses/BossBehaviour.h"

#include "core/Random.h"
#include "core/Trig256.h"
#include "platform/TSpriteEngine.h"
#include "sprites/GameServices.h"
#include "sprites/TBakuhatu.h"
#include "sprites/TEnemyTama.h"

namespace {

constexpr std::uint32_t kWhiteColorRef = 0xFFFFFF;
constexpr int kExplosions = 21;
// At 16 a move, BossTime passes this 657 moves after the explosions' move.
constexpr std::int32_t kWaitAfterKill = 10500;

}  // namespace

void BossBehaviour::Start() {
  boss_.SetImage(Game().Image(profile_.image));
  boss_.AnimFrames = boss_.Image()->FrameCount();
  boss_.AnimLoop = true;
  boss_.AnimStep = 0.015;
  boss_.PixelCollision = true;
  boss_.CanCollide = false;
  boss_.SetZ(1);
  boss_.Life = profile_.life;
}

void BossBehaviour::Move(int moveCount) {
  switch (boss_.Mode) {
    case Entering: Enter(moveCount); break;
    case Fighting: Fight(moveCount); break;
    case Killed: Explode(); break;
    case Waiting: Wait(); break;
  }
  BossTime += moveCount;
}

// The stop line is tested before the step, so the boss halts at the first X
// at or left of it and opens fire on the move after.
void BossBehaviour::Enter(int moveCount) {
  if (boss_.X > profile_.stopX) {
    boss_.X = boss_.X - moveCount * 0.3;
  } else {
    boss_.CanCollide = true;
    boss_.Mode = Fighting;
    Firing = true;
  }
  Sway();
}

// Bursts: a shot whenever FireTimer has passed 100 (every 7th frame), the
// k-th shot ending the burst with a chance of k in 30. Pauses: they end once
// FireTimer passes 2000 plus a fresh draw of up to 499 on every move.
void BossBehaviour::Fight(int moveCount) {
  Sway();
  if (Firing) {
    if (FireTimer > 100) {
      FireShot();
      ++BurstShots;
      if (Random(30) < BurstShots) Firing = false;
      FireTimer = 0;
    }
    FireTimer += moveCount;
    return;
  }
  FireTimer += moveCount;
  const std::int32_t pause = 2000 + Random(500);
  if (pause < FireTimer) {
    Firing = true;
    BurstShots = 0;
    FireTimer = 0;
  }
}

// The sway's step does not follow the move count; only its phase does. It
// goes down first and repeats every 3840 move counts; nothing holds Y on
// the screen.
void BossBehaviour::Sway() { boss_.Y = boss_.Y + 5 * Cos256(BossTime / 15); }

void BossBehaviour::FireShot() {
  auto* shot = boss_.Engine().Create<TEnemyTama>();
  shot->Shooter = &boss_;
  shot->SetZ(1);
  shot->X = boss_.X - shot->Width + profile_.shotDX;
  shot->Y = boss_.Y + boss_.Height / 2 - profile_.shotDY - shot->Height / 2;
}

// Each explosion draws its start frame, then its X, then its Y.
void BossBehaviour::Explode() {
  for (int i = 0; i < kExplosions; ++i) {
    auto* explosion = boss_.Engine().Create<TBakuhatu>();
    explosion->SetZ(10);
    const std::int32_t dx = Random(boss_.Width);
    explosion->X = dx + boss_.X - 16;
    const std::int32_t dy = Random(boss_.Height);
    explosion->Y = dy + boss_.Y - 16;
    Game().AddScore(1000);
  }
  boss_.Mode = Waiting;
}

// The scene asked for starts at the end of this frame and frees the boss, so
// the request is made once.
void BossBehaviour::Wait() {
  if (BossTime <= kWaitAfterKill) return;
  Game().RequestScene(profile_.nextScene);
  Game().PlaySound("SceneMov", false);
  Game().FadeTo(0, 300);
  Game().Sleep(200);
}

void BossBehaviour::Damaged(bool killed) {
  if (!killed) {
    Game().PlaySound("kan!!", false);
    Game().AddScore(100);
    return;
  }
  Game().StopSound("music");
  Game().PlaySound("bossdead", false);
  // In a window the screen cannot flash and these return at once.
  if (profile_.flashes) {
    for (int i = 0; i < 4; ++i) Game().FlashScreen(200, kWhiteColorRef);
  }
  boss_.Mode = Killed;
  BossTime = 0;
  Game().AddScore(profile_.killBonus);
}

void BossBehaviour::AppendTraceFields(std::string& json) const {
  json += ",\"boss_time\":" + std::to_string(BossTime) + ",\"burst_shots\":" + std::to_string(BurstShots) +
          ",\"fire_timer\":" + std::to_string(FireTimer) + ",\"firing\":" + (Firing ? "true" : "false");
}
