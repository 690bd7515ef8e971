/*
 * Writes the embedded pictures and sounds out as files and adds a contact sheet, a PNG showing the
 * image list's frames and the colour table. ExportAssets copies the files first, then loads the
 * images, takes one palette from them and uses it for both drawing the sheet and turning its
 * indices into colours. A failed write does not stop the rest; it is logged and makes the result 1
 * instead of 0.
 */
#include "programs/AssetExport.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"
#include "components/TCanvas.h"
#include "files/OutputFile.h"
#include "media/PngWriter.h"

namespace {

constexpr std::uint8_t kLightSquare = 7, kDarkSquare = 248, kBlack = 0;
constexpr int kSheetWidth = 1700, kGap = 6, kLabelHeight = 18, kSwatch = 24;

// Checked after the close: a full disk may show only then.
bool WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::ostream& log) {
  OutputFile out(path.string());
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out.Close()) {
    log << out.Failure() << '\n';
    return false;
  }
  return true;
}

void Checkerboard(Surface8& sheet, const Rect& area) {
  // The area is clipped to the sheet, but the 8-pixel squares count from the area's own corner, so
  // the pattern starts alike under every frame.
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, sheet.Height()); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.right, sheet.Width()); ++x)
      sheet.Row(y)[x] = (((x - area.left) / 8 + (y - area.top) / 8) & 1) ? kDarkSquare : kLightSquare;
}

std::string Label(const TPictureCollectionItem& item) {
  return item.Name + "  " + std::to_string(item.FrameCount()) + " x " + std::to_string(item.FrameWidth()) + "x" +
         std::to_string(item.FrameHeight());
}

// Lays the pictures out in rows, each with its label above its frames; a
// picture too wide for the sheet wraps its frames onto further rows.
Surface8 ContactSheet(const TDXImageList& images, const PaletteTable& palette) {
  TCanvas canvas;
  canvas.Brush.Style = TBrushStyle::bsClear;
  // Set before the layout, since label widths are measured with this font.
  canvas.Font.Size = 9;
  canvas.Font.Color = 0xFFFFFF;
  struct Placed {
    const TPictureCollectionItem* item;
    int x, y, framesPerRow;
  };
  // The places are worked out first, because the sheet's height must be known before it can be
  // made.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const auto& item : images.Items) {
    const int step = item.FrameWidth() + kGap;
    // At least one frame per row, even if it is wider than the sheet, and no more than there are.
    // Forty frames 100 wide take steps of 106, so 1694 / 106 = 15 fit in a row.
    const int framesPerRow = std::clamp((kSheetWidth - kGap) / step, 1, std::max(item.FrameCount(), 1));
    // Rounded up: 40 frames at 15 a row need 54 / 15 = 3 rows. A picture without frames needs none
    // and takes only its label's height.
    const int frameRows = (item.FrameCount() + framesPerRow - 1) / framesPerRow;
    const int width = std::max(framesPerRow * step, canvas.TextWidth(Label(item)) + kGap);
    const int height = kLabelHeight + frameRows * (item.FrameHeight() + kGap);
    // A picture that does not fit beside the others begins a new row, below the tallest of the row
    // it leaves.
    if (x + width > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight;
      rowHeight = 0;
    }
    placed.push_back({&item, x, y, framesPerRow});
    x += width + kGap;
    rowHeight = std::max(rowHeight, height);
  }
  const int swatchTop = y + rowHeight + kGap;
  // Room for the label and the 8 rows of 32 swatches that show the 256 entries.
  Surface8 sheet(kSheetWidth, swatchTop + 8 * kSwatch + kLabelHeight + kGap);
  sheet.Fill(kBlack);
  canvas.Bind(&sheet, &palette);
  for (const Placed& p : placed) {
    canvas.TextOut(p.x, p.y, Label(*p.item));
    for (int frame = 0; frame < p.item->FrameCount(); ++frame) {
      const int fx = p.x + (frame % p.framesPerRow) * (p.item->FrameWidth() + kGap);
      const int fy = p.y + kLabelHeight + (frame / p.framesPerRow) * (p.item->FrameHeight() + kGap);
      // Painted before the frame, so it shows wherever the frame leaves pixels untouched.
      Checkerboard(sheet, {fx, fy, fx + p.item->FrameWidth(), fy + p.item->FrameHeight()});
      p.item->Draw(sheet, fx, fy, frame);
    }
  }
  canvas.TextOut(kGap, swatchTop, "colour table, entries 0 to 255, row by row");
  for (int i = 0; i < 256; ++i) {
    // Entry 200 stands in column 200 % 32 = 8 and row 200 / 32 = 6, at x = 6 + 8 * 24 = 198.
    const int sx = kGap + (i % 32) * kSwatch, sy = swatchTop + kLabelHeight + (i / 32) * kSwatch;
    // Two pixels less than the step, which leaves a black line between swatches.
    for (int yy = sy; yy < sy + kSwatch - 2; ++yy) std::fill_n(sheet.Row(yy) + sx, kSwatch - 2, std::uint8_t(i));
  }
  return sheet;
}

}  // namespace

int ExportAssets(const std::string& dir, std::ostream& log, std::ostream& errors) {
  const std::filesystem::path root(dir);
  std::error_code error;
  // A directory that is already there is no error.
  std::filesystem::create_directories(root, error);
  if (error) {
    errors << "cannot create " << dir << ": " << error.message() << '\n';
    return 1;
  }
  // The embedded files carry the catalogue's names already. The lists'
  // pictures and sounds go side by side; the loading picture and the menu
  // glyphs keep their own paths (loading.bmp, glyphs/NAME.bmp).
  bool ok = true;
  int pictures = 0, sounds = 0;
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    const std::filesystem::path path(file.path);
    const bool listed = path.parent_path() == "images" || path.parent_path() == "sounds";
    // A file such as images/NAME.bmp lands directly in the target directory, while glyphs/NAME.bmp
    // keeps its subdirectory.
    const std::filesystem::path target = root / (listed ? path.filename() : path);
    std::filesystem::create_directories(target.parent_path(), error);
    // The write runs whatever ok holds, so one failure does not keep the later files from being
    // written.
    ok &= WriteFile(target, file.data, errors);
    (path.extension() == ".wav" ? sounds : pictures) += 1;
  }

  TDXImageList images;
  LoadImages(images);
  const PaletteTable palette = images.MakeColorTable();
  images.Restore(palette);
  const Surface8 sheet = ContactSheet(images, palette);
  std::vector<std::uint32_t> pixels(sheet.Pixels().size());
  // Only the 24 colour bits of an entry go into the PNG's pixels.
  std::transform(sheet.Pixels().begin(), sheet.Pixels().end(), pixels.begin(),
                 [&](std::uint8_t index) { return palette[index] & 0xFFFFFF; });
  // A failure to write the sheet is reported like the others instead of leaving the function as an
  // exception.
  try {
    WritePng((root / "contact-sheet.png").string(), sheet.Width(), sheet.Height(), pixels);
  } catch (const std::runtime_error& failure) {
    errors << failure.what() << '\n';
    ok = false;
  }
  if (!ok) return 1;
  log << "wrote " << pictures << " pictures, " << sounds << " sounds and contact-sheet.png to " << dir << '\n';
  return 0;
}
