#include "sprites/TPlayerSprite.h"

#include <array>

#include "components/TSpriteEngine.h"
#include "core/PlayState.h"
#include "core/Wrap32.h"
#include "sprites/Animation.h"
#include "sprites/TEnemy.h"
#include "sprites/TTamaSprite.h"

namespace {

// The ship's field is the original screen, whatever size the back buffer has.
constexpr int kFieldWidth = 640, kFieldHeight = 480;
constexpr int kMostShots = 8;
constexpr std::int32_t kRefireTime = 100;  // 7 frames at 16 a frame
constexpr std::int32_t kExplosionTime = 200, kGoneTime = 1500;

// The scene that leads into each level again; level 1 restarts at once,
// the others through their "Entering Level" scene.
SceneId RestartScene(std::int16_t level) {
  using enum SceneId;
  constexpr std::array<SceneId, 5> kByLevel{None, Level1, EnteringLevel2, EnteringLevel3, EnteringLevel4};
  return level >= 1 && level <= 4 ? kByLevel[std::size_t(level)] : None;
}

}  // namespace

TPlayerSprite::TPlayerSprite(TSpriteEngine& engine, GameServices& game) : TImageSprite(engine), game_(game) {
  StartAnimation(*this, game_.Image("Machine"), true, 0.015);
  X = 20;
  Y = 240 - Height / 2;
  SetZ(0);
}

void TPlayerSprite::OnMove(int moveCount) {
  TImageSprite::OnMove(moveCount);
  if (PlayerState == Flying) Fly(moveCount);
  if (PlayerState == Exploding && MoveTime > kExplosionTime) {
    MoveTime = 0;
    PlayerState = Gone;
    Visible = false;
  }
  if (PlayerState == Gone && MoveTime > kGoneTime) LeaveLevel();
  MoveTime = Wrap32Add(MoveTime, moveCount);
}

void TPlayerSprite::Fly(int moveCount) {
  Steer(moveCount * 0.25);
  if ((game_.InputStates() & InputBit(InputButton1)) && ShotCount < kMostShots &&
      Wrap32Subtract(MoveTime, LastShotTime) >= kRefireTime)
    Fire();
  // God mode takes the ship out of collisions; its shots still test their own.
  if (!Play.GodMode) Engine().CheckCollisions(this);
}

// Each direction on its own, so opposite ones cancel; then the clamps in
// this order.
void TPlayerSprite::Steer(double step) {
  const TInputStates input = game_.InputStates();
  if (input & InputBit(InputUp)) Y -= step;
  if (input & InputBit(InputDown)) Y += step;
  if (input & InputBit(InputLeft)) X -= step;
  if (input & InputBit(InputRight)) X += step;
  if (X < 0) X = 0;
  if (X > kFieldWidth - Width) X = kFieldWidth - Width;
  if (Y < 0) Y = 0;
  if (Y > kFieldHeight - Height) Y = kFieldHeight - Height;
}

void TPlayerSprite::Fire() {
  ++ShotCount;
  auto* shot = Engine().Create<TTamaSprite>(game_);
  shot->Shooter = this;
  shot->X = X + Width;
  shot->Y = Y + Height / 2 - shot->Height / 2 - 10;
  shot->SetZ(2);
  LastShotTime = MoveTime;
}

void TPlayerSprite::LeaveLevel() {
  if (Play.Lives > 0) {
    --Play.Lives;
    if (const SceneId scene = RestartScene(Play.Level); scene != SceneId::None) game_.RequestLevelRestart(scene);
  } else {
    game_.RequestScene(SceneId::GameOver);
  }
  game_.PlaySound("SceneMov", false);
  game_.FadeTo(0, 300);
  game_.Sleep(200);
}

// Every enemy kind counts, enemy shots and bosses included. Each enemy
// touched in the same test runs this again: the sound once per enemy, the
// rest to the same result.
void TPlayerSprite::OnCollide(TSprite* other, bool& /*stop: never set*/) {
  if (!dynamic_cast<TEnemy*>(other) || Play.GodMode) return;
  game_.PlaySound("Explosion", false);
  CanCollide = false;
  MoveTime = 0;
  PlayerState = Exploding;
  StartAnimation(*this, game_.Image("Explosion"), false, 0.015);
}

void TPlayerSprite::AppendTraceFields(std::string& json) const {
  json += ",\"state\":" + std::to_string(PlayerState) + ",\"shots\":" + std::to_string(ShotCount);
}
