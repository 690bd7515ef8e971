#include "bosses/Bosses.h"

// image, life, stop line, shot offsets, kill bonus, flashes, next scene
const BossProfile Boss1Profile{"boss", 22, 450, 0, 0, 100000, false, SceneId::EnteringLevel2};
const BossProfile Boss2Profile{"boss2", 25, 347, 15, 36, 100000, true, SceneId::EnteringLevel3};
const BossProfile Boss3Profile{"boss", 25, 347, 15, 36, 150000, true, SceneId::EnteringLevel4};
const BossProfile Boss4Profile{"boss", 27, 347, 15, 36, 250000, true, SceneId::GameEnd};
