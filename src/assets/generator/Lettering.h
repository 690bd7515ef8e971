#pragma once
#include "PixelFont.h"

// The game's name as it stands on the logo and the loading card: gold
// capitals with a chiselled bevel and a dark outline.
BevelStyle TitleLettering();
