#include "backends/sdl/RasterisedFonts.h"

#include <imgui.h>

#include <algorithm>
#include <climits>

namespace {

// Latin-1 and Latin Extended-A: every letter of Turkish ("Çıkış", "İşte").
constexpr char32_t kRanges[][2] = {{0x20, 0x7E}, {0xA0, 0x17F}};

struct InkBox {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return left > right; }
};

InkBox BoxOf(const Glyph& glyph) {
  InkBox box;
  for (const InkRun& run : glyph.runs) {
    box.left = std::min(box.left, int(run.x));
    box.right = std::max(box.right, run.x + run.length - 1);
    box.top = std::min(box.top, int(run.y));
    box.bottom = std::max(box.bottom, int(run.y));
  }
  return box;
}

// A glyph waiting for its place in the atlas.
struct Placement {
  int rect;
  const Glyph* glyph;
  InkBox box;
};

// ImGui wants a font of its own making to hang custom glyphs on; this one
// brings only the space, which the game's glyph then replaces.
ImFont* CarrierFont(ImFontAtlas& atlas, SizedFace font) {
  static const ImWchar kSpaceOnly[] = {0x20, 0x20, 0};
  const auto file = EmbeddedFontFile(font.face);
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the bytes live in the program image
  return atlas.AddFontFromMemoryTTF(const_cast<std::uint8_t*>(file.data()), int(file.size()),
                                    float(font.pixelsPerEm), &config, kSpaceOnly);
}

}  // namespace

std::vector<ImFont*> LoadRasterisedFonts(ImFontAtlas& atlas, std::span<const SizedFace> faces) {
  FontRasterizer& rasterizer = FontRasterizer::Shared();
  std::vector<ImFont*> fonts;
  std::vector<Placement> placements;
  for (const SizedFace& face : faces) {
    ImFont* font = CarrierFont(atlas, face);
    fonts.push_back(font);
    const int ascent = rasterizer.Metrics(face).ascent;
    for (const auto& [first, last] : kRanges)
      for (char32_t codePoint = first; codePoint <= last; ++codePoint) {
        const Glyph& glyph = rasterizer.GlyphOf(face, codePoint);
        InkBox box = BoxOf(glyph);
        // ImGui takes no glyph without a rectangle: a blank one gets a
        // single clear pixel.
        if (box.Empty()) box = {0, 0, 0, 0};
        const int rect = atlas.AddCustomRectFontGlyph(font, ImWchar(codePoint), box.right - box.left + 1,
                                                      box.bottom - box.top + 1, float(glyph.advance),
                                                      ImVec2(float(box.left), float(ascent + box.top)));
        placements.push_back({rect, &glyph, box});
      }
  }
  atlas.Build();

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  for (const Placement& placed : placements) {
    const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(placed.rect);
    for (const InkRun& run : placed.glyph->runs) {
      unsigned char* row = pixels + std::ptrdiff_t(rect.Y + run.y - placed.box.top) * width;
      std::fill_n(row + rect.X + run.x - placed.box.left, run.length, 0xFF);
    }
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const LineMetrics& metrics = rasterizer.Metrics(faces[i]);
    fonts[i]->Ascent = float(metrics.ascent);
    fonts[i]->Descent = -float(metrics.descent);
    fonts[i]->FontSize = float(metrics.Height());
  }
  return fonts;
}
