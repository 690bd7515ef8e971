/*
 * Holds the shared play state, constant-initialised before any dynamic initialiser runs.
 */
#include "core/PlayState.h"

PlayState Play;
