/*
 * Checks the sprite engine's passes, collision walk, draw order and class names by watching what
 * happens to small scripted sprites. The fixture's tests create Probe sprites whose flags choose
 * how they react, then call an engine pass or CheckCollisions directly. The probes append frees,
 * hits and draws to one shared log, so comparing that log with an expected list checks both which
 * events happened and their order. The log and the drawing surface must outlive the sprites and
 * the engine that use them.
 */
#include "components/TSpriteEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A sprite that writes what happens to it into a shared log.
class Probe : public TSprite {
 public:
  explicit Probe(TSpriteEngine& engine) : TSprite(engine) {}
  ~Probe() override {
    // The log pointer stays null until Make sets it, so a Probe created directly through the
    // engine is freed silently. OnCollide and OnDraw have no such check: a Probe needs a log
    // before it may hit something or be drawn.
    if (log) log->push_back("free " + name);
  }

  std::string name;
  Log* log = nullptr;
  int moves = 0;
  bool agrees = true;           // answer of CollisionTest
  bool checksOnMove = false;    // calls CheckCollisions from OnMove, as shots do
  bool diesOnCollide = false;   // marks itself dead at its first overlap, as shots do
  bool diesOnMove = false;
  bool spawnsOnMove = false;    // creates a Probe named "child" in its first OnMove
  Probe* silencesOnCollide = nullptr;  // clears that sprite's CanCollide at an overlap
  Probe* child = nullptr;
  // Stays at -1 until OnMove has run a collision check, which keeps "never checked" apart from
  // "checked and found 0".
  int hits = -1;

  bool CollisionTest(TSprite*) override { return agrees; }

 protected:
  void OnMove(int) override {
    ++moves;
    if (spawnsOnMove && !child) {
      child = Engine().Create<Probe>();
      child->name = "child";
    }
    if (diesOnMove) MarkDead();
    if (checksOnMove) hits = Engine().CheckCollisions(this);
  }
  void OnCollide(TSprite* other, bool&) override {
    // The downcast holds because every sprite created in the fixture's engine is a Probe or
    // derives from it. A test that adds another sprite type there would break this and Names.
    log->push_back(name + " hits " + static_cast<Probe*>(other)->name);
    if (diesOnCollide) MarkDead();
    if (silencesOnCollide) silencesOnCollide->CanCollide = false;
  }
  void OnDraw(Surface8&) override { log->push_back("draw " + name); }
};

class SpriteEngineTest : public ::testing::Test {
 protected:
  Probe* Make(const std::string& name, double x = 0, double y = 0, int w = 10, int h = 10) {
    Probe* p = engine.Create<Probe>();
    p->name = name;
    p->log = &log;
    p->X = x;
    p->Y = y;
    p->Width = w;
    p->Height = h;
    return p;
  }
  std::vector<std::string> Names(const std::vector<TSprite*>& sprites) {
    std::vector<std::string> names;
    for (TSprite* s : sprites) names.push_back(static_cast<Probe*>(s)->name);
    return names;
  }
  // Frees the sprites while the log is still alive, since each Probe destructor writes to it.
  void TearDown() override { engine.ClearSprites(); }

  Log log;
  Surface8 surface{64, 48};
  // Declared last so that it is destroyed first, before the surface it may point to and the log
  // its sprites write to.
  TSpriteEngine engine;
};

TEST_F(SpriteEngineTest, NewSpriteStartsAsTheContractSays) {
  Probe* p = Make("a", 1.5, 2.5);
  EXPECT_EQ(p->Z(), 0);
  EXPECT_TRUE(p->CanCollide);
  EXPECT_TRUE(p->Visible);
  EXPECT_FALSE(p->IsDead());
  EXPECT_EQ(&p->Engine(), &engine);
  EXPECT_EQ(engine.Sprites().back(), p);
}

TEST_F(SpriteEngineTest, ClassReferenceMakesTheNewestSpriteOfItsClass) {
  Make("old");
  const TSpriteClass probeClass = SpriteClass<Probe>;
  TSprite* made = probeClass(engine);
  ASSERT_EQ(engine.Sprites().size(), 2u);
  EXPECT_EQ(engine.Sprites().back(), made);
  EXPECT_NE(dynamic_cast<Probe*>(made), nullptr);
  // A new sprite enters beneath those of equal Z, so the newest one is last in Sprites but first
  // in DrawOrder.
  EXPECT_EQ(engine.DrawOrder().front(), made);
}

struct BoundsCase {
  double x, y;
  int w, h;
  Rect expected;
};

class SpriteBoundsTest : public SpriteEngineTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(SpriteBoundsTest, TruncatesTowardsZero) {
  const BoundsCase& c = GetParam();
  const Rect r = Make("a", c.x, c.y, c.w, c.h)->GetBounds();
  EXPECT_EQ(r.left, c.expected.left);
  EXPECT_EQ(r.top, c.expected.top);
  EXPECT_EQ(r.right, c.expected.right);
  EXPECT_EQ(r.bottom, c.expected.bottom);
}

// The position is truncated before the size is added. For x = -0.5 and width 10, left is 0 and
// right is 10; truncating the sum 9.5 would give 9. Rounding down instead would turn -1.5 into -2,
// where -1 is expected.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteBoundsTest,
                         ::testing::Values(BoundsCase{-0.5, 0, 10, 10, {0, 0, 10, 10}},
                                           BoundsCase{-1.5, -0.99, 4, 3, {-1, 0, 3, 3}},
                                           BoundsCase{2.9, 7.999, 5, 6, {2, 7, 7, 13}},
                                           BoundsCase{-640.2, 480.7, 1, 1, {-640, 480, -639, 481}}));

TEST_F(SpriteEngineTest, MovePassMovesInCreationOrderAndSpawnsFromTheNextPass) {
  Probe* spawner = Make("spawner");
  spawner->spawnsOnMove = true;
  Probe* other = Make("other");
  engine.MovePass(16);
  ASSERT_NE(spawner->child, nullptr);
  // The child is already in the sprite list but must not move in the pass that created it.
  EXPECT_EQ(spawner->child->moves, 0);
  EXPECT_EQ(other->moves, 1);
  EXPECT_EQ(Names(engine.Sprites()), (std::vector<std::string>{"spawner", "other", "child"}));
  engine.MovePass(16);
  EXPECT_EQ(spawner->child->moves, 1);
  EXPECT_EQ(other->moves, 2);
}

TEST_F(SpriteEngineTest, SpriteMarkedDeadInAMovePassStaysUntilTheDeadPass) {
  Probe* doomed = Make("doomed");
  doomed->diesOnMove = true;
  Probe* after = Make("after");
  engine.MovePass(16);
  EXPECT_EQ(after->moves, 1);
  EXPECT_EQ(engine.Sprites().size(), 2u);
  // An empty log proves that the move pass freed nothing, as a free would have been logged.
  EXPECT_TRUE(log.empty());
  engine.DeadPass();
  EXPECT_EQ(log, (Log{"free doomed"}));
  EXPECT_EQ(Names(engine.Sprites()), (std::vector<std::string>{"after"}));
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"after"}));
}

TEST_F(SpriteEngineTest, DeadPassFreesTheLastMarkedFirstAndEachOnce) {
  Probe* a = Make("a");
  Probe* b = Make("b");
  Probe* c = Make("c");
  Make("d");
  b->MarkDead();
  a->MarkDead();
  // Marking b a second time must neither queue it twice nor change its place. The queue stays b,
  // a, c and is freed from the end: c, a, b.
  b->MarkDead();
  c->MarkDead();
  engine.DeadPass();
  EXPECT_EQ(log, (Log{"free c", "free a", "free b"}));
  EXPECT_EQ(Names(engine.Sprites()), (std::vector<std::string>{"d"}));
  log.clear();
  engine.DeadPass();
  EXPECT_TRUE(log.empty());
}

TEST_F(SpriteEngineTest, ClearSpritesFreesTheNewestFirstDeadOrNot) {
  Make("a");
  Make("b")->MarkDead();
  Make("c");
  engine.ClearSprites();
  EXPECT_EQ(log, (Log{"free c", "free b", "free a"}));
  EXPECT_TRUE(engine.Sprites().empty());
  EXPECT_TRUE(engine.DrawOrder().empty());
  log.clear();
  // The sprite b was marked dead before the clear, so this pass also checks that no stale entry
  // for it remains to be freed again.
  engine.DeadPass();
  EXPECT_TRUE(log.empty());
}

// The shot sits at (0, 0), 10 by 10, and tests from its OnMove.
struct Target {
  const char* name;
  double x, y;
  bool canCollide, agrees, reported;
};

// Rectangles that only share an edge do not overlap: the shot spans 0 to 10, so a target at x = 10
// is missed while one at 9 is hit. The target at -9 reaches to 1 and is hit too. The shot marks
// itself dead at "first", yet the walk goes on to "second" and "third", giving 3 hits.
TEST_F(SpriteEngineTest, CollisionWalkReportsEveryOverlapInCreationOrderAfterTheShotDied) {
  const Target targets[] = {
      {"first", 5, 5, true, true, true},
      {"touching-right", 10, 0, true, true, false},
      {"second", -9, -9, true, true, true},
      {"touching-bottom", 0, 10, true, true, false},
      {"not-colliding", 2, 2, false, true, false},
      {"refusing", 2, 2, true, false, false},
      {"third", 9, 9, true, true, true},
      {"far", 100, 100, true, true, false},
  };
  Probe* shot = Make("shot");
  shot->checksOnMove = true;
  shot->diesOnCollide = true;
  for (const Target& t : targets) {
    Probe* p = Make(t.name, t.x, t.y);
    p->CanCollide = t.canCollide;
    p->agrees = t.agrees;
  }
  Log expected;
  for (const Target& t : targets)
    if (t.reported) expected.push_back(std::string("shot hits ") + t.name);
  engine.MovePass(16);
  EXPECT_EQ(log, expected);
  EXPECT_EQ(shot->hits, int(expected.size()));
  EXPECT_TRUE(shot->IsDead());
}

TEST_F(SpriteEngineTest, DeadOrNonCollidingCallerFindsNothing) {
  Probe* shot = Make("shot");
  Make("enemy");
  shot->CanCollide = false;
  EXPECT_EQ(engine.CheckCollisions(shot), 0);
  // Restored so that the next zero can only come from the shot being dead.
  shot->CanCollide = true;
  shot->MarkDead();
  EXPECT_EQ(engine.CheckCollisions(shot), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(SpriteEngineTest, DeadSpriteIsStillFoundByOthers) {
  Probe* shot = Make("shot");
  Make("enemy")->MarkDead();
  EXPECT_EQ(engine.CheckCollisions(shot), 1);
  EXPECT_EQ(log, (Log{"shot hits enemy"}));
}

TEST_F(SpriteEngineTest, CanCollideIsReadWhenTheWalkReachesASprite) {
  Probe* shot = Make("shot");
  Make("a");
  Probe* b = Make("b");
  shot->silencesOnCollide = b;
  // Both a and b overlap the shot, but the hit on a clears b's flag before the walk gets there.
  // Collecting the candidates up front would give 2.
  EXPECT_EQ(engine.CheckCollisions(shot), 1);
  EXPECT_EQ(log, (Log{"shot hits a"}));
}

TEST_F(SpriteEngineTest, CallerMustAgreeToo) {
  Probe* shot = Make("shot");
  Make("enemy");
  shot->agrees = false;
  EXPECT_EQ(engine.CheckCollisions(shot), 0);
}

TEST_F(SpriteEngineTest, CallerRectangleIsTakenWhenTheWalkStarts) {
  // The shot moves away inside its first OnCollide; the later target is
  // still tested against where the shot was.
  class Mover : public Probe {
   public:
    using Probe::Probe;
   protected:
    void OnCollide(TSprite* other, bool& stop) override {
      Probe::OnCollide(other, stop);
      X = 500;
    }
  };
  // Created and set up by hand because Make only builds plain Probes.
  Mover* shot = engine.Create<Mover>();
  shot->name = "shot";
  shot->log = &log;
  shot->Width = shot->Height = 10;
  Make("a");
  Make("b");
  EXPECT_EQ(engine.CheckCollisions(shot), 2);
}

TEST_F(SpriteEngineTest, EqualZEntersBeneathTheSpritesAlreadyThere) {
  Probe* first = Make("first");
  first->SetZ(1);
  Probe* second = Make("second");
  second->SetZ(1);
  Make("ground")->SetZ(-3);
  Make("plain");
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"ground", "plain", "second", "first"}));
  engine.SetSurface(&surface);
  engine.DrawPass();
  EXPECT_EQ(log, (Log{"draw ground", "draw plain", "draw second", "draw first"}));
}

// Both start at Z 0, with b beneath a. Setting 0 again must change nothing, as re-entering would
// put a beneath b. Going to 4 and back to 0 does re-enter it, so the order becomes a, b.
TEST_F(SpriteEngineTest, SettingTheSameZKeepsThePlaceAndANewZReenters) {
  Probe* a = Make("a");
  Make("b");
  a->SetZ(0);
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"b", "a"}));
  a->SetZ(4);
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"b", "a"}));
  a->SetZ(0);
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"a", "b"}));
  Make("c")->SetZ(-1);
  EXPECT_EQ(Names(engine.DrawOrder()), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(SpriteEngineTest, DrawPassDrawsOnlyVisibleSpritesOverlappingTheBackBuffer) {
  struct Placed {
    const char* name;
    double x, y;
    bool visible, drawn;
  };
  const Placed placed[] = {
      {"inside", 10, 10, true, true},          {"hidden", 10, 10, false, false},
      {"past-left", -5, 0, true, true},        {"touching-left", -10, 0, true, false},
      {"touching-right", 64, 0, true, false},  {"past-bottom", 0, 40, true, true},
      {"touching-bottom", 0, 48, true, false}, {"far", -1000, 1000, true, false},
  };
  Log expected;
  for (const Placed& p : placed) {
    Make(p.name, p.x, p.y)->Visible = p.visible;
    // Inserted at the front because all these sprites keep Z 0, where the newest lies lowest and
    // is drawn first. The expected order is past-bottom, past-left, inside.
    if (p.drawn) expected.insert(expected.begin(), std::string("draw ") + p.name);
  }
  engine.SetSurface(&surface);
  engine.DrawPass();
  EXPECT_EQ(log, expected);
}

TEST_F(SpriteEngineTest, DrawPassDrawsNothingWithoutASurface) {
  Make("a");
  engine.DrawPass();
  EXPECT_TRUE(log.empty());
  // With no surface set, the surface rectangle has no width.
  EXPECT_EQ(engine.SurfaceRect().Width(), 0);
}

}  // namespace

// Classes outside the anonymous namespace, so their names read plainly.
namespace naming {
class Parent : public TSprite {
 public:
  using TSprite::TSprite;
};
class Child : public Parent {
 public:
  using Parent::Parent;
};
}  // namespace naming

// Parent and Child only inherit constructors and declare no name, so each expected name, namespace
// included, has to follow from the type given to Create.
TEST(SpriteClassNameTest, IsTheSpritesOwnClassNeverItsParents) {
  TSpriteEngine engine;
  EXPECT_EQ(engine.Create<TSprite>()->ClassName(), "TSprite");
  EXPECT_EQ(engine.Create<naming::Parent>()->ClassName(), "naming::Parent");
  EXPECT_EQ(engine.Create<naming::Child>()->ClassName(), "naming::Child");
}
