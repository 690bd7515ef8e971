#pragma once
#include "core/SceneId.h"

class SceneHost;

using SceneRoutine = void (*)(SceneHost&);

// The three routines of a scene; a null routine does nothing.
struct SceneRoutines {
  SceneRoutine start;
  SceneRoutine frame;
  SceneRoutine end;
};

// The routines of scenes 1 to 10; nullptr for any other number.
const SceneRoutines* SceneRoutinesOf(SceneId scene);
