/*
 * Holds the enemy scripts of the four levels as constant tables, which the level scene walks with
 * Play.SpawnIndex while a row's Frame is at or below Play.LevelFrame. Rows due together come in
 * the same frame: in level 1 rows 0 and 1 both have Frame 100, so two enemies enter at Y 240 and
 * 120. The walk stops by the table's size, so no end marker is needed. XOffset is 0 in every row,
 * which makes x 640 the common entry point, and a Y of -60 starts above the screen's top edge.
 */
#include "scenes/SpawnTables.h"

#include "bosses/Bosses.h"
#include "sprites/RegularEnemies.h"

namespace {
// Each constant is a maker, not an enemy: the level scene calls it with the engine and the game
// when the row is due, and sets X and Y from the row only afterwards. An enemy's constructor
// therefore can't rely on its entry position.
constexpr TEnemyClass UFO = EnemyClassOf<TEnemyUFO>;
constexpr TEnemyClass Attacker = EnemyClassOf<TEnemyAttacker>;
constexpr TEnemyClass V = EnemyClassOf<TEnemyV>;
// A boss row is spawned like any other; nothing in the row marks it. Each boss appears in one
// table, as the last row, so no later row can come due behind it.
constexpr TEnemyClass Boss1 = EnemyClassOf<TEnemyBoss>;
constexpr TEnemyClass Boss2 = EnemyClassOf<TEnemyBoss2>;
constexpr TEnemyClass Boss3 = EnemyClassOf<TEnemyBoss3>;
constexpr TEnemyClass Boss4 = EnemyClassOf<TEnemyBoss4>;
}  // namespace

// Rows: {Frame, EnemyClass, XOffset, Y}, numbered on the right.

const std::array<SpawnRow, 58> Level1Spawns{{
    {100, UFO, 0, 240},  // 0
    {100, UFO, 0, 120},  // 1
    {200, UFO, 0, 300},  // 2
    {200, UFO, 0, 180},  // 3
    {300, UFO, 0, -60},  // 4
    {300, UFO, 0, 60},  // 5
    {300, UFO, 0, 180},  // 6
    {300, UFO, 0, 300},  // 7
    {400, Attacker, 0, 100},  // 8
    {420, Attacker, 0, 200},  // 9
    {440, Attacker, 0, 300},  // 10
    {450, Attacker, 0, 200},  // 11
    {455, Attacker, 0, 100},  // 12
    {460, UFO, 0, 240},  // 13
    {470, UFO, 0, 240},  // 14
    {480, UFO, 0, 240},  // 15
    {490, UFO, 0, 240},  // 16
    {500, UFO, 0, 240},  // 17
    {520, Attacker, 0, 240},  // 18
    {530, Attacker, 0, 240},  // 19
    {540, Attacker, 0, 240},  // 20
    {550, Attacker, 0, 240},  // 21
    {560, Attacker, 0, 240},  // 22
    {600, UFO, 0, 0},  // 23
    {610, UFO, 0, 120},  // 24
    {620, UFO, 0, 240},  // 25
    {630, UFO, 0, 360},  // 26
    {650, UFO, 0, 60},  // 27
    {650, UFO, 0, 180},  // 28
    {665, UFO, 0, 300},  // 29
    {670, UFO, 0, 420},  // 30
    {680, UFO, 0, -60},  // 31
    {690, UFO, 0, 60},  // 32
    {710, UFO, 0, 300},  // 33
    {720, Attacker, 0, 100},  // 34
    {730, V, 0, 200},  // 35
    {750, Attacker, 0, 200},  // 36
    {765, Attacker, 0, 100},  // 37
    {780, UFO, 0, 240},  // 38
    {790, UFO, 0, 240},  // 39
    {800, UFO, 0, 240},  // 40
    {810, UFO, 0, 240},  // 41
    {820, Attacker, 0, 240},  // 42
    {830, V, 0, 240},  // 43
    {840, Attacker, 0, 240},  // 44
    {850, Attacker, 0, 240},  // 45
    {860, Attacker, 0, 240},  // 46
    {870, UFO, 0, 240},  // 47
    {880, V, 0, 240},  // 48
    {890, Attacker, 0, 240},  // 49
    {900, UFO, 0, 240},  // 50
    {910, UFO, 0, 240},  // 51
    {920, V, 0, 240},  // 52
    {930, UFO, 0, 240},  // 53
    {940, Attacker, 0, 240},  // 54
    {950, Attacker, 0, 240},  // 55
    {960, Attacker, 0, 240},  // 56
    {1050, Boss1, 0, 200},  // 57
}};

// Rows 0 to 32 equal those of level 1 but are a separate copy, so a change to the shared opening
// has to be made in both tables. The scripts part at row 33, where this one adds a UFO at 700.
// Keep the order of the rows: sorting them by Frame would bring row 69 in 80 frames earlier, at
// 960, on the very spot where row 59 enters in that frame.
const std::array<SpawnRow, 80> Level2Spawns{{
    {100, UFO, 0, 240},  // 0
    {100, UFO, 0, 120},  // 1
    {200, UFO, 0, 300},  // 2
    {200, UFO, 0, 180},  // 3
    {300, UFO, 0, -60},  // 4
    {300, UFO, 0, 60},  // 5
    {300, UFO, 0, 180},  // 6
    {300, UFO, 0, 300},  // 7
    {400, Attacker, 0, 100},  // 8
    {420, Attacker, 0, 200},  // 9
    {440, Attacker, 0, 300},  // 10
    {450, Attacker, 0, 200},  // 11
    {455, Attacker, 0, 100},  // 12
    {460, UFO, 0, 240},  // 13
    {470, UFO, 0, 240},  // 14
    {480, UFO, 0, 240},  // 15
    {490, UFO, 0, 240},  // 16
    {500, UFO, 0, 240},  // 17
    {520, Attacker, 0, 240},  // 18
    {530, Attacker, 0, 240},  // 19
    {540, Attacker, 0, 240},  // 20
    {550, Attacker, 0, 240},  // 21
    {560, Attacker, 0, 240},  // 22
    {600, UFO, 0, 0},  // 23
    {610, UFO, 0, 120},  // 24
    {620, UFO, 0, 240},  // 25
    {630, UFO, 0, 360},  // 26
    {650, UFO, 0, 60},  // 27
    {650, UFO, 0, 180},  // 28
    {665, UFO, 0, 300},  // 29
    {670, UFO, 0, 420},  // 30
    {680, UFO, 0, -60},  // 31
    {690, UFO, 0, 60},  // 32
    {700, UFO, 0, 180},  // 33
    {710, UFO, 0, 300},  // 34
    {720, Attacker, 0, 100},  // 35
    {730, Attacker, 0, 200},  // 36
    {740, Attacker, 0, 300},  // 37
    {750, Attacker, 0, 200},  // 38
    {765, Attacker, 0, 100},  // 39
    {770, UFO, 0, 240},  // 40
    {780, UFO, 0, 240},  // 41
    {790, UFO, 0, 240},  // 42
    {800, UFO, 0, 240},  // 43
    {810, UFO, 0, 240},  // 44
    {820, Attacker, 0, 240},  // 45
    {830, Attacker, 0, 240},  // 46
    {840, Attacker, 0, 240},  // 47
    {850, Attacker, 0, 240},  // 48
    {860, Attacker, 0, 240},  // 49
    {870, UFO, 0, 240},  // 50
    {880, Attacker, 0, 120},  // 51
    {890, Attacker, 0, 120},  // 52
    {900, UFO, 0, 120},  // 53
    {910, UFO, 0, 120},  // 54
    {920, UFO, 0, 120},  // 55
    {930, UFO, 0, 120},  // 56
    {940, Attacker, 0, 120},  // 57
    {950, V, 0, 120},  // 58
    {960, Attacker, 0, 120},  // 59
    {970, Attacker, 0, 240},  // 60
    {980, V, 0, 240},  // 61
    {990, UFO, 0, 240},  // 62
    {1000, UFO, 0, 240},  // 63
    {1010, V, 0, 240},  // 64
    {1020, UFO, 0, 240},  // 65
    {1020, Attacker, 0, 240},  // 66
    {1030, Attacker, 0, 240},  // 67
    {1040, Attacker, 0, 240},  // 68
    {960, Attacker, 0, 120},  // 69: due long before, but it waits behind row 68 and comes with it at 1040
    {1050, Attacker, 0, 145},  // 70
    {1060, Attacker, 0, 240},  // 71
    {1070, UFO, 0, 240},  // 72
    {1080, UFO, 0, 120},  // 73
    {1090, UFO, 0, 150},  // 74
    {1100, UFO, 0, 240},  // 75
    {1120, Attacker, 0, 50},  // 76
    {1130, Attacker, 0, 90},  // 77
    {1140, Attacker, 0, 200},  // 78
    {1250, Boss2, 0, 200},  // 79
}};

// Row 10 has the same values as row 69 of level 2, but here it follows a row of Frame 220, so it
// does enter at 960, after 740 frames without a new enemy. Rows 7 and 8 are equal, and both are
// taken: two enemies enter at 180 on the same spot. The sizes here must match the header's; a size
// larger than the list would leave zeroed rows behind the boss, due at once because their Frame is
// 0.
const std::array<SpawnRow, 21> Level3Spawns{{
    {100, Attacker, 0, 240},  // 0
    {110, V, 0, 240},  // 1
    {120, UFO, 0, 240},  // 2
    {130, UFO, 0, 240},  // 3
    {140, V, 0, 240},  // 4
    {155, UFO, 0, 240},  // 5
    {170, Attacker, 0, 240},  // 6
    {180, Attacker, 0, 240},  // 7
    {180, Attacker, 0, 240},  // 8
    {220, Attacker, 0, 0},  // 9
    {960, Attacker, 0, 120},  // 10
    {1050, Attacker, 0, 145},  // 11
    {1060, Attacker, 0, 240},  // 12
    {1070, UFO, 0, 240},  // 13
    {1080, UFO, 0, 120},  // 14
    {1090, UFO, 0, 150},  // 15
    {1100, UFO, 0, 240},  // 16
    {1120, Attacker, 0, 50},  // 17
    {1130, Attacker, 0, 90},  // 18
    {1130, Attacker, 0, 200},  // 19
    {1500, Boss3, 0, 200},  // 20
}};

// Rows 0 to 19 repeat level 3 value for value and only the boss differs, yet the tables are
// independent, so an edit to one leaves the other as it was. After row 19 at 1130 nothing new
// enters for 370 frames, until the boss at 1500.
const std::array<SpawnRow, 21> Level4Spawns{{
    {100, Attacker, 0, 240},  // 0
    {110, V, 0, 240},  // 1
    {120, UFO, 0, 240},  // 2
    {130, UFO, 0, 240},  // 3
    {140, V, 0, 240},  // 4
    {155, UFO, 0, 240},  // 5
    {170, Attacker, 0, 240},  // 6
    {180, Attacker, 0, 240},  // 7
    {180, Attacker, 0, 240},  // 8
    {220, Attacker, 0, 0},  // 9
    {960, Attacker, 0, 120},  // 10
    {1050, Attacker, 0, 145},  // 11
    {1060, Attacker, 0, 240},  // 12
    {1070, UFO, 0, 240},  // 13
    {1080, UFO, 0, 120},  // 14
    {1090, UFO, 0, 150},  // 15
    {1100, UFO, 0, 240},  // 16
    {1120, Attacker, 0, 50},  // 17
    {1130, Attacker, 0, 90},  // 18
    {1130, Attacker, 0, 200},  // 19
    {1500, Boss4, 0, 200},  // 20
}};
