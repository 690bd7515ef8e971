#include "sprites/TTamaSprite.h"

#include <array>
#include <string_view>

#include "components/TSpriteEngine.h"
#include "core/PlayState.h"
#include "sprites/Animation.h"
#include "sprites/TEnemyTama.h"
#include "sprites/TPlayerSprite.h"

namespace {

struct WeaponShot {
  std::string_view image;
  std::string_view sound;  // empty: the machine gun is silent
};

// By Weapon: machine gun, burner, shocker.
constexpr std::array<WeaponShot, 3> kWeaponShots{{{"Bounce", ""}, {"Bounceh", "fire"}, {"elec", "elec"}}};

constexpr double kFieldRight = 640;

}  // namespace

TTamaSprite::TTamaSprite(TSpriteEngine& engine, GameServices& game) : TImageSprite(engine) {
  const WeaponShot& weapon = kWeaponShots.at(std::size_t(Play.Weapon));
  StartAnimation(*this, game.Image(weapon.image), true, 0.015);
  if (!weapon.sound.empty()) game.PlaySound(weapon.sound, false);
  SetZ(1);
}

TTamaSprite::~TTamaSprite() {
  if (Shooter) --Shooter->ShotCount;
}

void TTamaSprite::OnMove(int moveCount) {
  TImageSprite::OnMove(moveCount);
  X += moveCount * 0.8;
  if (X >= kFieldRight) MarkDead();
  Engine().CheckCollisions(this);
}

// The test goes on after the first hit, so one shot hits every enemy it
// overlaps now, once each. Enemy shots are passed through.
void TTamaSprite::OnCollide(TSprite* other, bool& /*stop: never set*/) {
  auto* enemy = dynamic_cast<TEnemy*>(other);
  if (!enemy || dynamic_cast<TEnemyTama*>(other)) return;
  enemy->Hit();
  MarkDead();
}
