#pragma once
#include <string>

#include "Canvas.h"
#include "MasterPalette.h"

enum class BmpFormat { Indexed4, Indexed8, Rle8, Rgb24 };

// One picture file: drawn as palette entries, written in the given format.
// 8-bit pictures store `colours` as their colour table (4-bit ones its first
// 16 entries); 24-bit ones are written as the colours of their entries.
struct GeneratedPicture {
  std::string path;  // below the output folder, e.g. "images/cadde.bmp"
  BmpFormat format;
  Canvas canvas;
  ColourTable colours;
};
