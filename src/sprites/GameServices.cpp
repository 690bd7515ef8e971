#include "sprites/GameServices.h"

namespace {
// The sprites are below the game window and cannot name it: it makes itself
// known here as it is made.
GameServices* current = nullptr;
}  // namespace

GameServices::GameServices() { current = this; }

GameServices::~GameServices() {
  if (current == this) current = nullptr;
}

GameServices& Game() { return *current; }
