#pragma once
#include "bosses/Boss.h"
#include "bosses/BossProfile.h"

// What sets each level's boss apart from the others.
extern const BossProfile Boss1Profile, Boss2Profile, Boss3Profile, Boss4Profile;

// The four level bosses: one behaviour (Boss), each with its own profile.
// None derives from another: each keeps its own class for the spawn tables
// and the trace.
class TEnemyBoss final : public Boss {
 public:
  TEnemyBoss(TSpriteEngine& engine, GameServices& game) : Boss(engine, game, Boss1Profile) {}
};

class TEnemyBoss2 final : public Boss {
 public:
  TEnemyBoss2(TSpriteEngine& engine, GameServices& game) : Boss(engine, game, Boss2Profile) {}
};

class TEnemyBoss3 final : public Boss {
 public:
  TEnemyBoss3(TSpriteEngine& engine, GameServices& game) : Boss(engine, game, Boss3Profile) {}
};

class TEnemyBoss4 final : public Boss {
 public:
  TEnemyBoss4(TSpriteEngine& engine, GameServices& game) : Boss(engine, game, Boss4Profile) {}
};
