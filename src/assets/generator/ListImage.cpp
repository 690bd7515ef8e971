/*
 * Wraps a canvas and its colours as a bitmap under images.
 */
#include "Pictures.h"

GeneratedPicture ListImage(std::string_view name, BmpFormat format, Canvas canvas, const ColourTable& colours) {
  return {"images/" + std::string(name) + ".bmp", format, std::move(canvas), colours};
}
