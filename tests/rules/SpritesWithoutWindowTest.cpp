// Sprites made with no game window at all: each works with the services it
// was handed as it was made, and hands them on to the sprites it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "bosses/Bosses.h"
#include "components/TSpriteEngine.h"
#include "core/PlayState.h"
#include "sprites/GameServices.h"
#include "sprites/RegularEnemies.h"
#include "sprites/TBakuhatu.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TTamaSprite.h"

namespace {

// Services of the game's own pictures that keep what the sprites ask of them.
class KeptServices final : public GameServices {
 public:
  // Loads the pictures at once, since sprites look theirs up by name as they are made.
  KeptServices() { LoadImages(images); }

  // Returns the item inside images itself, so a test can tell by address which picture a sprite
  // uses.
  const TPictureCollectionItem& Image(std::string_view name) override { return images.Find(name); }
  // Each request becomes one text, its kind and then a value, appended in the order asked. The
  // tests compare the whole list, so an extra request or a changed order fails too.
  void PlaySound(std::string_view name, bool) override { asked.push_back("sound:" + std::string(name)); }
  void StopSound(std::string_view name) override { asked.push_back("stop:" + std::string(name)); }
  void AddScore(std::int32_t points) override { asked.push_back("score:" + std::to_string(points)); }
  TInputStates InputStates() const override { return input; }
  void RequestScene(SceneId scene) override { asked.push_back("scene:" + std::to_string(int(scene))); }
  void RequestLevelRestart(SceneId scene) override { asked.push_back("restart:" + std::to_string(int(scene))); }
  void FadeTo(PaletteEntry, std::uint32_t milliseconds) override { asked.push_back("fade:" + std::to_string(milliseconds)); }
  void FlashScreen(int milliseconds, std::uint32_t) override { asked.push_back("flash:" + std::to_string(milliseconds)); }
  // Notes the wait without waiting, so the tests run at full speed.
  void Sleep(std::uint32_t milliseconds) override { asked.push_back("sleep:" + std::to_string(milliseconds)); }

  TDXImageList images;
  TInputStates input = 0;
  std::vector<std::string> asked;
};

class SpritesWithoutWindowTest : public ::testing::Test {
 protected:
  // The cast also accepts classes derived from T, so those are counted as well.
  template <class T>
  int Count() const {
    int n = 0;
    for (TSprite* sprite : engine.Sprites()) n += dynamic_cast<T*>(sprite) != nullptr;
    return n;
  }

  // Declared before the engine, so it is destroyed after it: the sprites' services outlive the
  // engine.
  KeptServices services;
  TSpriteEngine engine;
};

TEST_F(SpritesWithoutWindowTest, AnEnemyKilledAsksItsOwnServices) {
  Play.Weapon = 0;  // the machine gun, whose corpse is an explosion
  auto* enemy = engine.Create<TEnemyUFO>(services);
  EXPECT_EQ(enemy->Image(), &services.images.Find("Enemy-disk"));
  enemy->Hit();
  // The sound is asked for before the score, and both reach the object handed to Create.
  EXPECT_EQ(services.asked, (std::vector<std::string>{"sound:Explosion", "score:1000"}));
  EXPECT_EQ(enemy->Image(), &services.images.Find("Explosion")) << "the machine gun's corpse";
}

TEST_F(SpritesWithoutWindowTest, TheShipsShotsTakeTheShipsServices) {
  Play.Weapon = 1;  // the burner, which sounds
  auto* ship = engine.Create<TPlayerSprite>(services);
  services.input = InputBit(InputButton1);
  // Eight passes of 16 make 128 move counts, enough to get past the wait for the first shot.
  for (int move = 0; move < 8; ++move) engine.MovePass(16);  // the first shot waits 100 move counts
  ASSERT_EQ(Count<TTamaSprite>(), 1);
  EXPECT_EQ(engine.Sprites().back()->ClassName(), "TTamaSprite");
  EXPECT_EQ(static_cast<TTamaSprite*>(engine.Sprites().back())->Image(), &services.images.Find("Bounceh"));
  EXPECT_EQ(services.asked, (std::vector<std::string>{"sound:fire"}));
  EXPECT_EQ(ship->ShotCount, 1);
}

TEST_F(SpritesWithoutWindowTest, ABossKilledMakesItsExplosionsWithItsServices) {
  auto* boss = engine.Create<TEnemyBoss>(services);
  // One life left, so a single Hit is the killing one.
  boss->Life = 1;
  boss->Hit();
  EXPECT_EQ(services.asked, (std::vector<std::string>{"stop:music", "sound:bossdead", "score:100000"}));
  // Drops the requests of the kill itself, so the list below holds just what the next pass asks
  // for.
  services.asked.clear();
  engine.MovePass(16);
  // The explosions appear in the pass after the kill, not in Hit. Each adds 1000 points, 21000
  // together, through the services the boss passed on.
  EXPECT_EQ(Count<TBakuhatu>(), 21);
  EXPECT_EQ(services.asked, std::vector<std::string>(21, "score:1000"));
}

}  // namespace
