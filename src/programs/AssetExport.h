#pragma once
#include <iosfwd>
#include <string>

// Writes every picture of the image list as DIR/<name>.bmp and every sound
// as DIR/<name>.wav, the loading picture as DIR/loading.bmp and the menu
// glyphs as DIR/glyphs/<item>.bmp, plus DIR/contact-sheet.png showing each picture's frames as the 8-bit
// display shows them and the colour table as swatches. What was written
// goes to log; each file that could not be written, with the system's
// reason, to errors. Returns the exit status: 1 when any file failed.
int ExportAssets(const std::string& dir, std::ostream& log, std::ostream& errors);
