#pragma once
#include <iosfwd>
#include <string>

// Writes every picture as DIR/<name>.bmp and every sound as DIR/<name>.wav,
// plus DIR/contact-sheet.png showing each picture's frames as the 8-bit
// display shows them and the colour table as swatches. Returns the exit status.
int ExportAssets(const std::string& dir, std::ostream& log);
