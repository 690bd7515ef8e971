/*
 * Guards the four levels' spawn tables against slips in their data. A row names its enemy by a
 * class reference, a value that can be called to make the sprite and compared with others.
 * kEnemyClasses ties each such reference to a readable name; the tests use it to make every class
 * once and to count each table's rows by class. The remaining checks cover the order of the frames
 * and the boss that closes each table.
 */
#include "scenes/SpawnTables.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "bosses/Bosses.h"
#include "fixtures/GameFixture.h"
#include "sprites/RegularEnemies.h"

namespace {

struct NamedClass {
  TEnemyClass reference;
  const char* name;
};

// Every class a spawn row may name, with the name the trace must show.
const std::vector<NamedClass> kEnemyClasses{
    {EnemyClassOf<TEnemyUFO>, "TEnemyUFO"},     {EnemyClassOf<TEnemyAttacker>, "TEnemyAttacker"},
    {EnemyClassOf<TEnemyV>, "TEnemyV"},         {EnemyClassOf<TEnemyBoss>, "TEnemyBoss"},
    {EnemyClassOf<TEnemyBoss2>, "TEnemyBoss2"}, {EnemyClassOf<TEnemyBoss3>, "TEnemyBoss3"},
    {EnemyClassOf<TEnemyBoss4>, "TEnemyBoss4"},
};

// Kept in level order, since the frame order test reports index + 1 as the level.
const std::vector<std::span<const SpawnRow>> kTables{Level1Spawns, Level2Spawns, Level3Spawns, Level4Spawns};

const char* NameOf(TEnemyClass reference) {
  for (const NamedClass& c : kEnemyClasses)
    if (c.reference == reference) return c.name;
  // An unknown class gets a name too, so it turns up as an extra entry in the counts and fails the
  // comparison instead of being skipped.
  return "(a class no test knows)";
}

class EnemyClassTest : public GameFixture {};

// One test over every class the tables can name: made through its class
// reference, each enemy shows in the trace under its own name, never its
// parent's.
TEST_F(EnemyClassTest, EachClassTheTablesNameIsMadeUnderItsOwnName) {
  for (const NamedClass& c : kEnemyClasses) {
    // Calling the reference makes the sprite in the engine, the same reference the rows hold.
    TEnemy* enemy = c.reference(form->SpriteEngine, form->Services());
    ASSERT_NE(enemy, nullptr) << c.name;
    EXPECT_EQ(enemy->ClassName(), c.name);
    EXPECT_EQ(form->SpriteEngine.Sprites().back(), enemy) << c.name << " is the engine's newest sprite";
  }
  // Closes the gap from the other side: a row whose class is missing from kEnemyClasses fails
  // here, so a new enemy class has to be added to that list.
  for (std::span<const SpawnRow> table : kTables)
    for (const SpawnRow& row : table)
      EXPECT_TRUE(std::any_of(kEnemyClasses.begin(), kEnemyClasses.end(),
                              [&](const NamedClass& c) { return c.reference == row.EnemyClass; }))
          << "a row names a class this test does not make";
}

struct TableShape {
  std::span<const SpawnRow> rows;
  std::map<std::string, int> classes;  // rows by class
  const char* boss;
  std::int32_t bossFrame;
};

class SpawnTableTest : public ::testing::TestWithParam<TableShape> {};

TEST_P(SpawnTableTest, HoldsItsEnemiesAndEndsWithItsBoss) {
  const TableShape& shape = GetParam();
  std::map<std::string, int> classes;
  for (const SpawnRow& row : shape.rows) ++classes[NameOf(row.EnemyClass)];
  // Comparing whole maps catches a missing class, an extra one and a wrong count alike. For level
  // 1 the counts add up to 58 rows.
  EXPECT_EQ(classes, shape.classes);
  EXPECT_STREQ(NameOf(shape.rows.back().EnemyClass), shape.boss);
  // The boss is the last row, so its frame also marks where the script ends.
  EXPECT_EQ(shape.rows.back().Frame, shape.bossFrame);
  EXPECT_EQ(shape.rows.back().Y, 200);
  for (const SpawnRow& row : shape.rows) EXPECT_EQ(row.XOffset, 0) << "every enemy enters at the right edge";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SpawnTableTest,
    ::testing::Values(
        TableShape{Level1Spawns, {{"TEnemyUFO", 32}, {"TEnemyAttacker", 21}, {"TEnemyV", 4}, {"TEnemyBoss", 1}},
                   "TEnemyBoss", 1050},
        TableShape{Level2Spawns, {{"TEnemyUFO", 42}, {"TEnemyAttacker", 34}, {"TEnemyV", 3}, {"TEnemyBoss2", 1}},
                   "TEnemyBoss2", 1250},
        TableShape{Level3Spawns, {{"TEnemyUFO", 7}, {"TEnemyAttacker", 11}, {"TEnemyV", 2}, {"TEnemyBoss3", 1}},
                   "TEnemyBoss3", 1500},
        TableShape{Level4Spawns, {{"TEnemyUFO", 7}, {"TEnemyAttacker", 11}, {"TEnemyV", 2}, {"TEnemyBoss4", 1}},
                   "TEnemyBoss4", 1500}),
    [](const auto& info) { return "Level" + std::to_string(info.index + 1); });

// The scripts run forward in time but for one row: level 2's row 69 comes
// after row 68 with an earlier frame.
TEST(SpawnTables, OnlyLevelTwosRowSixtyNineComesBeforeItsPredecessor) {
  // Pairs of level, counted from 1, and row, counted from 0. Equal frames do not count as early,
  // so several enemies may share one.
  std::vector<std::pair<int, std::size_t>> early;
  for (std::size_t t = 0; t < kTables.size(); ++t)
    for (std::size_t i = 1; i < kTables[t].size(); ++i)
      if (kTables[t][i].Frame < kTables[t][i - 1].Frame) early.emplace_back(int(t) + 1, i);
  EXPECT_EQ(early, (std::vector<std::pair<int, std::size_t>>{{2, 69}}));
  EXPECT_EQ(Level2Spawns[68].Frame, 1040);
  EXPECT_EQ(Level2Spawns[69].Frame, 960);
  EXPECT_EQ(Level2Spawns[69].Y, 120);
}

}  // namespace
