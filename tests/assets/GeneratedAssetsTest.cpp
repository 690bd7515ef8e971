// The generated pictures and sounds against the asset list the game relies
// on, read with readers of our own so that a fault in the game's bitmap
// reader cannot hide one in the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetList.h"
#include "assets/EmbeddedAssets.h"
#include "media/Bitmap.h"

namespace {

// Reads four bytes, lowest first, at any offset: 36 00 00 00 gives 54. Each byte is widened before
// its shift, since a byte of 0x80 or more moved up 24 places would not fit an int. The caller must
// see to it that four bytes are there.
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
         std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) { return std::uint16_t(d[at] | d[at + 1] << 8); }

// GoogleTest takes only letters, digits and underscores in a parameter's name, so
// images/Enemy-disk.bmp becomes images_Enemy_disk_bmp. Two paths that differ only in punctuation
// would clash.
std::string Name(std::string_view path) {
  std::string name;
  // The cast matters because isalnum is undefined for a negative char.
  for (char c : path) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Keeps the order of the list, which BuildColourTable relies on. The filter is a plain function
// pointer, so a lambda passed here cannot capture anything.
std::vector<ListedPicture> PicturesWhere(bool (*keep)(const ListedPicture&)) {
  std::vector<ListedPicture> kept;
  for (const ListedPicture& entry : ListedPictures())
    if (keep(entry)) kept.push_back(entry);
  return kept;
}

std::string PictureName(const testing::TestParamInfo<ListedPicture>& info) { return Name(info.param.path); }

// ---------------------------------------------------------------- pictures

class PictureFile : public testing::TestWithParam<ListedPicture> {};
// Each kind of check has a suite of its own, because the suites run over different selections of
// the same list.
class RunLengthPicture : public testing::TestWithParam<ListedPicture> {};
class SpritePicture : public testing::TestWithParam<ListedPicture> {};
class AnimatedPicture : public testing::TestWithParam<ListedPicture> {};

TEST_P(PictureFile, HasTheCataloguedHeaderAndLayout) {
  const ListedPicture& entry = GetParam();
  const auto file = EmbeddedFileData(entry.path);
  // 14 bytes of file header and 40 of info header; the fixed offsets read below all lie within
  // these 54 bytes, so a shorter file has to stop the test here.
  ASSERT_GE(file.size(), 54u);
  // An 8-bit picture has 256 colours of 4 bytes, which puts its pixels at 54 + 1024 = 1078; a
  // 24-bit one has no table and starts them at 54.
  const int tableEntries = entry.bits == 24 ? 0 : 1 << entry.bits;
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), file.size()) << "file size field";
  EXPECT_EQ(U32(file, 10), 54u + 4u * tableEntries) << "pixel offset";
  EXPECT_EQ(U32(file, 14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(int(U32(file, 18)), entry.width);
  EXPECT_EQ(int(U32(file, 22)), entry.height) << "positive: rows bottom up";
  EXPECT_EQ(U16(file, 26), 1);
  EXPECT_EQ(U16(file, 28), entry.bits);
  EXPECT_EQ(U32(file, 30), entry.rle ? 1u : 0u) << "compression";
  EXPECT_EQ(U32(file, 34), file.size() - U32(file, 10)) << "image size field";
  // FileColourTable reads these four bytes as one number and compares it with 0xRRGGBB values, so
  // a stray fourth byte would make equal colours differ.
  for (int i = 0; i < tableEntries; ++i) EXPECT_EQ(file[54 + 4 * i + 3], 0) << "fourth byte of colour " << i;
  if (!entry.rle) {
    // Rounds the bits of a row up to whole 32-bit words: 315 pixels of 24 bits are 945 bytes,
    // stored as 948. Run-length rows have no fixed size, hence the condition.
    const std::size_t stride = (std::size_t(entry.width) * entry.bits + 31) / 32 * 4;
    EXPECT_EQ(file.size(), 54u + 4u * tableEntries + stride * entry.height) << "rows padded to 4 bytes";
  }
}

// Walks RLE8 data as Windows defines it; any run that overflows a row, a
// row that ends short, or data after the end-of-bitmap mark is a fault.
TEST_P(RunLengthPicture, DataIsWellFormed) {
  const ListedPicture& entry = GetParam();
  const auto file = EmbeddedFileData(entry.path);
  const auto data = file.subspan(U32(file, 10));
  int x = 0, rows = 0;
  std::size_t i = 0;
  bool ended = false;
  // The data comes in byte pairs. A count above zero repeats one colour index that many times; a
  // count of zero makes the second byte an escape.
  while (i + 1 < data.size() && !ended) {
    const int count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      x += count;
    } else if (value == 0 || value == 1) {
      // Both marks close a row: 0 ends the row and 1 ends the bitmap. The last row must therefore
      // end with 1 alone, since a 0 before it would leave x at 0 and count a row too many.
      EXPECT_EQ(x, entry.width) << "row " << rows << " is not exactly one row wide";
      x = 0;
      ++rows;
      ended = value == 1;
    } else {
      // Escape 2 moves the position without drawing. It would leave pixels undefined, and this
      // walk does not follow it.
      ASSERT_GE(value, 3) << "delta escapes are not expected";
      x += value;
      // Literal pixels are padded to an even number of bytes: 5 pixels take up 6.
      i += value + (value & 1);
    }
    // Stops at once, as the position in the row means nothing after an overrun.
    ASSERT_LE(x, entry.width) << "a run crosses the end of row " << rows;
  }
  EXPECT_TRUE(ended) << "no end-of-bitmap mark";
  EXPECT_EQ(rows, entry.height);
  // Also catches a padding slip in the last run, which would leave i short of the end or past it.
  EXPECT_EQ(i, data.size()) << "bytes after the end-of-bitmap mark";
}

// Sprites need a transparent surround in every frame and something drawn
// in it; a frame cut at the wrong width shows up as an edge not keyed.
TEST_P(SpritePicture, EachFrameIsDrawnOnItsKeyColour) {
  const ListedPicture& entry = GetParam();
  const DecodedBitmap bmp = DecodeBmp(EmbeddedFileData(entry.path));
  const std::uint32_t key = entry.key;
  // Whole frames only; the division drops a remainder, and the columns it leaves over are checked
  // at the end of the test.
  const int frames = entry.width / entry.frameWidth;
  for (int f = 0; f < frames; ++f) {
    const int left = f * entry.frameWidth, right = left + entry.frameWidth - 1;
    // RgbAt and the listed key are compared directly, so both must hold the colour in the same
    // byte order.
    EXPECT_EQ(bmp.RgbAt(left, 0), key) << "frame " << f << " top left";
    EXPECT_EQ(bmp.RgbAt(right, 0), key) << "frame " << f << " top right";
    EXPECT_EQ(bmp.RgbAt(right, entry.height - 1), key) << "frame " << f << " bottom right";
    int opaque = 0;
    for (int y = 0; y < entry.height; ++y)
      for (int x = left; x <= right; ++x) opaque += bmp.RgbAt(x, y) != key;
    // More than a twentieth of the frame must be drawn: a frame of 90 by 125 has 11250 pixels, so
    // at least 563 of them.
    EXPECT_GT(opaque, entry.frameWidth * entry.height / 20) << "frame " << f << " is nearly empty";
  }
  for (int y = 0; y < entry.height; ++y)
    for (int x = frames * entry.frameWidth; x < entry.width; ++x)
      ASSERT_EQ(bmp.RgbAt(x, y), key) << "the unused columns after the last frame show something";
}

TEST_P(AnimatedPicture, FramesDiffer) {
  const ListedPicture& entry = GetParam();
  const int frames = entry.width / entry.frameWidth;
  const DecodedBitmap bmp = DecodeBmp(EmbeddedFileData(entry.path));
  // Each frame is compared with the one before it, pixel by pixel at the same place within the
  // frame. A single differing pixel is enough.
  for (int f = 1; f < frames; ++f) {
    int differing = 0;
    for (int y = 0; y < entry.height; ++y)
      for (int x = 0; x < entry.frameWidth; ++x)
        differing += bmp.RgbAt(x + (f - 1) * entry.frameWidth, y) != bmp.RgbAt(x + f * entry.frameWidth, y);
    EXPECT_GT(differing, 0) << "frames " << f - 1 << " and " << f << " are the same";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureFile, testing::ValuesIn(ListedPictures()), PictureName);
INSTANTIATE_TEST_SUITE_P(Catalogue, RunLengthPicture,
                         testing::ValuesIn(PicturesWhere([](const ListedPicture& p) { return p.rle; })), PictureName);
INSTANTIATE_TEST_SUITE_P(Catalogue, SpritePicture,
                         testing::ValuesIn(PicturesWhere([](const ListedPicture& p) { return p.use == PictureUse::Sprite; })),
                         PictureName);
// The filter divides by frameWidth for each listed picture, so a still picture too must be listed
// with a width above zero.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, AnimatedPicture,
    testing::ValuesIn(PicturesWhere([](const ListedPicture& p) { return p.width / p.frameWidth > 1; })), PictureName);

TEST(LoadingCard, IsTheSizeOfTheLoadingWindowsBitmap) {
  EXPECT_EQ(EmbeddedFileData("loading.bmp").size(), 127174u);
}

TEST(Street, IsSolidBelowTheFarBand) {
  // The far band (121 rows) repeats below itself; only the street's sky
  // may let it through.
  const DecodedBitmap street = DecodeBmp(EmbeddedFileData("images/cadde.bmp"));
  int keyedSky = 0;
  for (int y = 0; y < street.height; ++y)
    for (int x = 0; x < street.width; ++x) {
      // Cyan as 0xRRGGBB. The image catalogue lists the same key as 0xFFFF00, with red in the low
      // byte.
      const bool key = street.RgbAt(x, y) == 0x00FFFF;
      if (y >= 121) {
        ASSERT_FALSE(key) << "hole at " << x << "," << y;
      }
      keyedSky += key;
    }
  // Pixels from row 121 down cannot add to this count, since a keyed one there has already ended
  // the test. The bar equals 20 full rows of 640 pixels.
  EXPECT_GT(keyedSky, 640 * 20) << "no sky for the far band and sun to show through";
}

// The status display draws the life icon without its key, so the icon must
// fill its frame and leave only a thin fringe of magenta around itself.
TEST(LifeIcon, FillsItsFrameLeavingAThinKeyFringe) {
  const DecodedBitmap icon = DecodeBmp(EmbeddedFileData("images/plive.bmp"));
  int key = 0;
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      if (icon.RgbAt(x, y) != 0xFF00FFu) continue;
      ++key;
      // Distance to the nearest side, 0 for the outermost pixels. A limit of 3 allows key colour
      // in the four outer rings of the icon.
      const int fromEdge = std::min({x, y, icon.width - 1 - x, icon.height - 1 - y});
      EXPECT_LE(fromEdge, 3) << "a key hole inside the icon at " << x << "," << y;
    }
  // The range leaves room for small changes in the drawing, yet an icon that has lost its fringe
  // or shrunk in its frame falls outside it.
  EXPECT_GE(key, 140);
  EXPECT_LE(key, 170) << "about 153 key pixels";
}

// The menu takes a glyph's bottom-left pixel as its transparent colour.
class MenuGlyph : public testing::TestWithParam<ListedPicture> {};

TEST_P(MenuGlyph, StandsOnATransparentCornerColour) {
  const DecodedBitmap glyph = DecodeBmp(EmbeddedFileData(GetParam().path));
  const std::uint32_t background = glyph.RgbAt(0, glyph.height - 1);
  EXPECT_EQ(background, 0xFF00FFu);
  // Counts against the corner colour rather than the constant, as the menu itself goes by that
  // pixel.
  const auto drawn = std::count_if(glyph.rgb.begin(), glyph.rgb.end(), [&](std::uint32_t c) { return c != background; });
  EXPECT_GT(drawn, 16 * 16 / 4) << "hardly anything drawn";
  const std::set<std::uint32_t> colours(glyph.rgb.begin(), glyph.rgb.end());
  // The background is one of the four, so the drawing itself needs at least three colours.
  EXPECT_GE(colours.size(), 4u) << "a glyph needs some shading";
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, MenuGlyph,
    testing::ValuesIn(PicturesWhere([](const ListedPicture& p) { return p.path.starts_with("glyphs/"); })), PictureName);

// ------------------------------------------------------------ colour table

using Table = std::array<std::uint32_t, 256>;

// Fit for 8-bit files only, which have all 256 entries right after the headers. A file stores
// blue, green, red and zero, so reading them lowest first gives 0xRRGGBB.
std::vector<std::uint32_t> FileColourTable(std::string_view path) {
  const auto file = EmbeddedFileData(path);
  std::vector<std::uint32_t> table;
  for (int i = 0; i < 256; ++i) table.push_back(U32(file, 54 + 4 * std::size_t(i)));
  return table;
}

// The outcome of the filling rule: the colours as 0xRRGGBB, and when the last slot was taken. The
// index stays at -1 if the pictures run out first.
struct BuiltTable {
  Table entries{};
  int fullAtPicture = -1;  // list index of the picture during which it filled
};

// The game's rule: 16 fixed colours, then each 8-bit picture's entries in
// list order into the lowest free slot unless already present.
BuiltTable BuildColourTable() {
  BuiltTable built;
  // Kept apart from the colours because a free slot holds 0, which is also black.
  std::array<bool, 256> used{};
  const std::pair<int, std::uint32_t> fixed[] = {
      {0, 0x000000},   {1, 0x800000},   {2, 0x008000},   {3, 0x808000},   {4, 0x000080},   {5, 0x800080},
      {6, 0x008080},   {7, 0xC0C0C0},   {248, 0x808080}, {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00},
      {252, 0x0000FF}, {253, 0xFF00FF}, {254, 0x00FFFF}, {255, 0xFFFFFF}};
  int count = 0;
  for (auto [slot, colour] : fixed) {
    built.entries[std::size_t(slot)] = colour;
    used[std::size_t(slot)] = true;
    ++count;
  }
  const auto imageList = PicturesWhere([](const ListedPicture& p) { return p.path.starts_with("images/"); });
  // The index counts the skipped 24-bit pictures too, so fullAtPicture is a place among all the
  // images and not among the 8-bit ones.
  for (int picture = 0; picture < int(imageList.size()) && count < 256; ++picture) {
    const ListedPicture& listed = imageList[std::size_t(picture)];
    if (listed.bits != 8) continue;
    for (std::uint32_t entry : FileColourTable(listed.path)) {
      bool present = false;
      // Looks at filled slots only, fixed colours included, so a picture's pure red does not take
      // a second slot.
      for (int i = 0; i < 256; ++i) present = present || (used[std::size_t(i)] && built.entries[std::size_t(i)] == entry);
      if (present) continue;
      // The search ends because count is below 256 here, which means at least one slot is free.
      int slot = 0;
      while (used[std::size_t(slot)]) ++slot;
      built.entries[std::size_t(slot)] = entry;
      used[std::size_t(slot)] = true;
      // Counting starts at 16, so the table is full after 240 new colours. The break leaves this
      // picture, and the outer condition then ends the list.
      if (++count == 256) {
        built.fullAtPicture = picture;
        break;
      }
    }
  }
  return built;
}

struct Rgb {
  int r, g, b;
};

// Splits 0xRRGGBB into its parts: 0xFFFF00 gives 255, 255, 0. They are signed, so differences
// between channels may go below zero.
Rgb RgbOf(std::uint32_t entry) { return {int(entry >> 16 & 0xFF), int(entry >> 8 & 0xFF), int(entry & 0xFF)}; }

TEST(ColourTable, FillsDuringTheSecondPictureWithoutRepeats) {
  const BuiltTable built = BuildColourTable();
  // Pictures are counted from 0, so 1 is the second in the list.
  EXPECT_EQ(built.fullAtPicture, 1) << "the table should fill during \"Enemy-disk\"";
  EXPECT_EQ(built.entries[0], 0x000000u);
  EXPECT_EQ(built.entries[255], 0xFFFFFFu);
  std::set<std::uint32_t> distinct(built.entries.begin(), built.entries.end());
  // A slot left free would show up here too, as a second black.
  EXPECT_EQ(distinct.size(), 256u) << "two entries hold the same colour";
}

TEST(ColourTable, EntryOneFiftyTwoIsADuskSky) {
  const Rgb sky = RgbOf(BuildColourTable().entries[152]);
  EXPECT_GT(sky.b, sky.r) << "blue leads";
  EXPECT_GT(sky.b, sky.g);
  EXPECT_GE(sky.r, sky.g) << "towards purple, not green";
  // A plain mean of the channels, not weighted for the eye; the limits below are on that scale.
  const int brightness = (sky.r + sky.g + sky.b) / 3;
  EXPECT_GT(brightness, 50) << "too dark for an evening sky";
  EXPECT_LT(brightness, 170) << "too light for an evening sky";
}

TEST(ColourTable, SpritesShareOneColourTable) {
  // Compared entry by entry, so the order must match as well as the colours. Sharing the table
  // also means that the other sprites bring no colours of their own to the built one.
  const auto shared = FileColourTable("images/Enemy-disk.bmp");
  for (std::string_view path : {"images/Enemy-Attacker.bmp", "images/Machine.bmp", "images/trf.bmp",
                                "images/enemyv.bmp", "images/plive.bmp"})
    EXPECT_EQ(FileColourTable(path), shared) << path;
}

// Pictures shown through the built table must find their colours in it.
class ShownThroughTheTable : public testing::TestWithParam<std::string_view> {};

TEST_P(ShownThroughTheTable, EveryColourHasANearEntry) {
  const Table table = BuildColourTable().entries;
  const DecodedBitmap bmp = DecodeBmp(EmbeddedFileData(GetParam()));
  // Each distinct colour is looked up once, which saves searching the table again for every pixel.
  const std::set<std::uint32_t> colours(bmp.rgb.begin(), bmp.rgb.end());
  for (std::uint32_t colour : colours) {
    const Rgb c = RgbOf(colour);
    // Above any possible distance, the greatest being 3 * 255 * 255 = 195075.
    int best = 1 << 30;
    for (std::uint32_t entry : table) {
      const Rgb e = RgbOf(entry);
      best = std::min(best, (c.r - e.r) * (c.r - e.r) + (c.g - e.g) * (c.g - e.g) + (c.b - e.b) * (c.b - e.b));
    }
    // Squared distance, equal to being 6 off in all three channels. One channel alone may be 10
    // off (100) but not 11 (121).
    EXPECT_LE(best, 3 * 6 * 6) << std::hex << "colour 0x" << colour;
  }
}

INSTANTIATE_TEST_SUITE_P(TwentyFourBit, ShownThroughTheTable,
                         testing::Values("images/boss.bmp", "images/bounceh.bmp", "images/Burn.bmp",
                                         "images/boss2.bmp", "images/butted.bmp"),
                         [](const auto& info) { return Name(info.param); });

// ------------------------------------------------------------------ sounds

struct ParsedWave {
  // Zero until a format chunk is read, so a file without one fails the format checks.
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::uint32_t rate = 0, byteRate = 0, fmtSize = 0;
  // A view into the file's bytes, valid only as long as they are.
  std::span<const std::uint8_t> data;
};

ParsedWave ParseWave(std::span<const std::uint8_t> file) {
  // 44 bytes is the smallest file with a header of 12, a format chunk of 8 + 16 and an empty data
  // chunk's header of 8.
  if (file.size() < 44 || std::string_view(reinterpret_cast<const char*>(file.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(file.data()) + 8, 4) != "WAVE")
    throw std::runtime_error("not a RIFF WAVE file");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  if (U32(file, 4) + 8 != file.size()) throw std::runtime_error("RIFF size does not match the file");
  ParsedWave w;
  int dataChunks = 0;
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::string_view id(reinterpret_cast<const char*>(file.data()) + at, 4);
    const std::uint32_t size = U32(file, at + 4);
    // Checked before the chunk's contents are used, so the data span cannot reach past the file.
    if (at + 8 + size > file.size()) throw std::runtime_error("chunk runs past the file");
    if (id == "fmt ") {
      w.fmtSize = size;
      w.format = U16(file, at + 8);
      w.channels = U16(file, at + 10);
      w.rate = U32(file, at + 12);
      w.byteRate = U32(file, at + 16);
      w.blockAlign = U16(file, at + 20);
      w.bits = U16(file, at + 22);
    } else if (id == "data") {
      w.data = file.subspan(at + 8, size);
      ++dataChunks;
    }
    // Chunks start on even offsets, and the padding byte is not part of the size: a chunk of 7
    // bytes moves on by 8 + 7 + 1 = 16.
    at += 8 + size + (size & 1);
  }
  // With two data chunks the later would have replaced the earlier unnoticed.
  if (dataChunks != 1) throw std::runtime_error("expected one data chunk");
  return w;
}

// Scales samples to the range from -1 to just under 1. Eight-bit samples are unsigned with silence
// at 128, so 64 gives -0.5; sixteen-bit ones are signed. Stereo stays interleaved, left and right
// by turns.
std::vector<double> Samples(const ParsedWave& w) {
  std::vector<double> out;
  if (w.bits == 8)
    for (std::uint8_t b : w.data) out.push_back((b - 128) / 128.0);
  else
    for (std::size_t i = 0; i + 1 < w.data.size(); i += 2) out.push_back(std::int16_t(U16(w.data, i)) / 32768.0);
  return out;
}

class SoundFile : public testing::TestWithParam<ListedSound> {};

TEST_P(SoundFile, HasTheCataloguedFormatAndLength) {
  const ListedSound& entry = GetParam();
  const ParsedWave w = ParseWave(EmbeddedFileData(entry.path));
  EXPECT_EQ(w.format, 1) << "PCM";
  EXPECT_EQ(w.fmtSize, 16u);
  EXPECT_EQ(w.channels, entry.channels);
  EXPECT_EQ(int(w.rate), entry.rate);
  EXPECT_EQ(w.bits, entry.bits);
  EXPECT_EQ(w.blockAlign, entry.channels * entry.bits / 8);
  EXPECT_EQ(int(w.byteRate), entry.rate * w.blockAlign);
  EXPECT_EQ(w.data.size(), entry.dataBytes);
}

TEST_P(SoundFile, IsAudibleAndNeverClips) {
  const std::vector<double> s = Samples(ParseWave(EmbeddedFileData(GetParam().path)));
  double peak = 0, sum = 0;
  int atFullScale = 0;
  for (double v : s) {
    peak = std::max(peak, std::abs(v));
    sum += v;
    atFullScale += std::abs(v) >= 0.999;
  }
  EXPECT_GT(peak, 0.5) << "too quiet";
  EXPECT_EQ(atFullScale, 0) << "clipped samples";
  // Signed bytes read as unsigned would shift the mean far from zero, which the peak alone would
  // not show.
  EXPECT_LT(std::abs(sum / double(s.size())), 0.02) << "off centre: 8-bit samples must be unsigned around 128";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundFile, testing::ValuesIn(ListedSounds()),
                         [](const auto& info) { return Name(info.param.path); });

TEST(Music, LoopsWithoutAClick) {
  const std::vector<double> s = Samples(ParseWave(EmbeddedFileData("sounds/music.wav")));
  for (std::size_t channel = 0; channel < 2; ++channel) {
    std::vector<double> steps;
    // Steps by 2 because the samples of the two channels alternate; neighbours in the vector
    // belong to different channels.
    for (std::size_t i = channel + 2; i < s.size(); i += 2) steps.push_back(std::abs(s[i] - s[i - 2]));
    std::sort(steps.begin(), steps.end());
    // The 99th percentile of the steps, so a few sharp attacks do not raise the bar: of 1000 steps
    // it is the one at index 990.
    const double usual = steps[steps.size() * 99 / 100];
    // From the last sample of this channel to its first, the step heard when the music loops.
    const double wrap = std::abs(s[channel] - s[s.size() - 2 + channel]);
    EXPECT_LE(wrap, usual) << "channel " << channel << ": the jump from the end back to the start";
  }
}

// Sum of squares over the half-open range from from up to to; its size grows with the length, so
// compare ranges of about the same length.
double Energy(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return sum;
}

// The boss hit may last only 26 ms: it must still be a clang, a pitch that
// rings to the end, not a click that is over in a few milliseconds.
TEST(BossHit, RingsAtALowPitchToItsEnd) {
  const ParsedWave w = ParseWave(EmbeddedFileData("sounds/kan!!.wav"));
  const std::vector<double> s = Samples(w);
  // A five-hundredth of a second, 2 ms, in samples: 44 at a rate of 22050.
  const std::size_t half = s.size() / 2, fade = w.rate / 500;
  // Leaves out the last 2 ms, where the sound may fade, and shortens the first half by as much so
  // that the two stretches match.
  EXPECT_GE(Energy(s, half, s.size() - fade), 0.25 * Energy(s, 0, half - fade));
  double strongest = 0, strongestHz = 0;
  // A plain Fourier sum for each frequency, slow but fit for so short a sound. It starts at 1 to
  // skip the constant part and stops at half the length, beyond which the frequencies mirror.
  for (std::size_t k = 1; k < s.size() / 2; ++k) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < s.size(); ++i) sum += s[i] * std::polar(1.0, -2 * std::numbers::pi * double(k * i) / double(s.size()));
    if (std::abs(sum) > strongest) {
      strongest = std::abs(sum);
      // Step k stands for k full waves over the whole sound: with 441 samples at 22050 Hz, step 10
      // is 500 Hz.
      strongestHz = double(k) * w.rate / double(s.size());
    }
  }
  EXPECT_LT(strongestHz, 1000.0);
}

// The bang comes as the key is pressed; the pump is racked after it.
TEST(Shotgun, BangsAtOnce) {
  const ParsedWave w = ParseWave(EmbeddedFileData("sounds/shotgun.wav"));
  const std::vector<double> s = Samples(w);
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  // Measured against the sound's own peak, so the test is about timing and not loudness.
  const auto loud = std::find_if(s.begin(), s.end(), [&](double v) { return std::abs(v) >= 0.5 * peak; });
  EXPECT_LE(loud - s.begin(), w.rate / 100) << "half the peak within 10 ms";
}

// -------------------------------------------------------------- embedding

TEST(Embedding, HoldsEveryGeneratedFileOnce) {
  std::set<std::string_view> paths;
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    // The insert reports false for a path already in the set, which is how a file embedded twice
    // shows up.
    EXPECT_TRUE(paths.insert(file.path).second) << file.path;
    EXPECT_FALSE(file.data.empty()) << file.path;
  }
  for (const ListedPicture& entry : ListedPictures()) EXPECT_TRUE(paths.count(entry.path)) << entry.path;
  for (const ListedSound& entry : ListedSounds()) EXPECT_TRUE(paths.count(entry.path)) << entry.path;
  // Every listed path was found above, so equal counts mean that nothing unlisted is embedded.
  EXPECT_EQ(paths.size(), ListedPictures().size() + ListedSounds().size());
}

TEST(Embedding, UnknownPathIsAnErrorNamingIt) {
  try {
    EmbeddedFileData("images/nothing.bmp");
    // Reached only if the lookup returned; another type of exception also fails the test, as it is
    // not caught here.
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("images/nothing.bmp"), std::string::npos);
  }
}

}  // namespace
