#include "bosses/Boss.h"

#include "components/TSpriteEngine.h"
#include "core/Random.h"
#include "core/Trig256.h"
#include "core/Wrap32.h"
#include "sprites/TBakuhatu.h"
#include "sprites/TEnemyTama.h"

namespace {

constexpr std::uint32_t kWhiteColorRef = 0xFFFFFF;
constexpr int kExplosions = 21;
// At 16 a move, BossTime passes this 657 moves after the explosions' move.
constexpr std::int32_t kWaitAfterKill = 10500;

}  // namespace

Boss::Boss(TSpriteEngine& engine, GameServices& game, const BossProfile& profile)
    : TEnemy(engine, game), profile_(profile) {
  SetImage(game_.Image(profile_.image));
  AnimFrames = Image()->FrameCount();
  AnimLoop = true;
  AnimStep = 0.015;
  PixelCollision = true;
  CanCollide = false;
  SetZ(1);
  Life = profile_.life;
}

void Boss::OnMove(int moveCount) {
  TEnemy::OnMove(moveCount);
  switch (Mode) {
    case Entering: Enter(moveCount); break;
    case Fighting: Fight(moveCount); break;
    case Killed: Explode(); break;
    case Waiting: Wait(); break;
  }
  BossTime = Wrap32Add(BossTime, moveCount);
}

// The stop line is tested before the step, so the boss halts at the first X
// at or left of it and opens fire on the move after.
void Boss::Enter(int moveCount) {
  if (X > profile_.stopX) {
    X = X - moveCount * 0.3;
  } else {
    CanCollide = true;
    Mode = Fighting;
    Firing = true;
  }
  Sway();
}

// Bursts: a shot whenever FireTimer has passed 100 (every 7th frame), the
// k-th shot ending the burst with a chance of k in 30. Pauses: they end once
// FireTimer passes 2000 plus a fresh draw of up to 499 on every move.
void Boss::Fight(int moveCount) {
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
void Boss::Sway() { Y = Y + 5 * Cos256(BossTime / 15); }

void Boss::FireShot() {
  auto* shot = Engine().Create<TEnemyTama>(game_);
  shot->Shooter = this;
  shot->SetZ(1);
  shot->X = X - shot->Width + profile_.shotDX;
  shot->Y = Y + Height / 2 - profile_.shotDY - shot->Height / 2;
}

// Each explosion draws its start frame, then its X, then its Y.
void Boss::Explode() {
  for (int i = 0; i < kExplosions; ++i) {
    auto* explosion = Engine().Create<TBakuhatu>(game_);
    explosion->SetZ(10);
    const std::int32_t dx = Random(Width);
    explosion->X = dx + X - 16;
    const std::int32_t dy = Random(Height);
    explosion->Y = dy + Y - 16;
    game_.AddScore(1000);
  }
  Mode = Waiting;
}

// The scene asked for starts at the end of this frame and frees the boss, so
// the request is made once.
void Boss::Wait() {
  if (BossTime <= kWaitAfterKill) return;
  game_.RequestScene(profile_.nextScene);
  game_.PlaySound("SceneMov", false);
  game_.FadeTo(0, 300);
  game_.Sleep(200);
}

void Boss::Damaged(bool killed) {
  if (!killed) {
    game_.PlaySound("kan!!", false);
    game_.AddScore(100);
    return;
  }
  game_.StopSound("music");
  game_.PlaySound("bossdead", false);
  // In a window the screen cannot flash and these return at once.
  if (profile_.flashes) {
    for (int i = 0; i < 4; ++i) game_.FlashScreen(200, kWhiteColorRef);
  }
  Mode = Killed;
  BossTime = 0;
  game_.AddScore(profile_.killBonus);
}

void Boss::AppendTraceFields(std::string& json) const {
  TEnemy::AppendTraceFields(json);
  json += ",\"boss_time\":" + std::to_string(BossTime) + ",\"burst_shots\":" + std::to_string(BurstShots) +
          ",\"fire_timer\":" + std::to_string(FireTimer) + ",\"firing\":" + (Firing ? "true" : "false");
}
