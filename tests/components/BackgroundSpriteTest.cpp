/*
 * Tests the scrolling background layer: where it lies, how its tile repeats over the back buffer,
 * and which rows it lets lower sprites skip. Most drawing tests build a layer through the fixture,
 * draw it on a cleared surface and compare pixels with positions worked out by hand or by modulo.
 * Row skipping is tested by drawing the same two layers in two engines, one of which uses a layer
 * type that claims no rows, and by a spy sprite beneath them that records what it was told.
 */
#include "components/TBackgroundSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "components/TSpriteEngine.h"
#include "fixtures/TestPictures.h"

namespace {

class BackgroundSpriteTest : public ::testing::Test {
 protected:
  // Starts with a map of one cell, because an empty map draws nothing; tests that need another
  // size call SetMapSize again on the result.
  TBackgroundSprite* Layer(const TPictureCollectionItem& image, double x, double y, bool tiled) {
    auto* layer = engine.Create<TBackgroundSprite>();
    layer->SetImage(image);
    layer->SetMapSize(1, 1);
    layer->X = x;
    layer->Y = y;
    layer->Tiled = tiled;
    return layer;
  }
  void Draw(Surface8& surface) {
    // Zero marks a pixel nobody drew, so the test pictures keep to values above it.
    surface.Fill(0);
    engine.SetSurface(&surface);
    engine.DrawPass();
  }

  TSpriteEngine engine;
};

TEST_F(BackgroundSpriteTest, StartsStillAndOutOfCollisions) {
  auto* layer = engine.Create<TBackgroundSprite>();
  EXPECT_FALSE(layer->CanCollide);
  EXPECT_TRUE(layer->Visible);
  EXPECT_FALSE(layer->Tiled);
  EXPECT_EQ(layer->Z(), 0);
  layer->X = 3.5;
  engine.MovePass(16);
  EXPECT_EQ(layer->X, 3.5);
  EXPECT_EQ(layer->Y, 0.0);
}

struct MapCase {
  int columns, rows, expectedColumns, expectedRows;
};

class MapSizeTest : public BackgroundSpriteTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapSizeTest, EmptiesWhenEitherSideIsNotPositive) {
  const MapCase& c = GetParam();
  auto* layer = engine.Create<TBackgroundSprite>();
  layer->SetMapSize(c.columns, c.rows);
  EXPECT_EQ(layer->MapWidth(), c.expectedColumns);
  EXPECT_EQ(layer->MapHeight(), c.expectedRows);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapSizeTest,
                         ::testing::Values(MapCase{1, 1, 1, 1}, MapCase{2, 3, 2, 3}, MapCase{0, 3, 0, 0},
                                           MapCase{3, -1, 0, 0}, MapCase{-2, -2, 0, 0}));

TEST_F(BackgroundSpriteTest, BoundsFollowTheImageAndMapOrCoverTheBackBufferWhenTiled) {
  const TPictureCollectionItem image = MakePicture(12, 10, [](int, int) { return 9; }, 6, 5);
  Surface8 surface(64, 48);
  engine.SetSurface(&surface);
  TBackgroundSprite* layer = Layer(image, -7.9, 3.2, false);
  // Two by three cells of 6 by 5 pixels make 12 by 15. The corner is truncated toward zero, so
  // -7.9 gives -7 where rounding down would give -8.
  layer->SetMapSize(2, 3);
  const Rect untiled = layer->GetBounds();
  EXPECT_EQ(untiled.left, -7);
  EXPECT_EQ(untiled.top, 3);
  EXPECT_EQ(untiled.Width(), 12);
  EXPECT_EQ(untiled.Height(), 15);
  layer->Tiled = true;
  const Rect tiled = layer->GetBounds();
  EXPECT_EQ(tiled.left, 0);
  EXPECT_EQ(tiled.top, 0);
  EXPECT_EQ(tiled.right, 64);
  EXPECT_EQ(tiled.bottom, 48);
}

TEST_F(BackgroundSpriteTest, TiledCopiesOfA128PixelTileAtMinus130) {
  // Column 0 of the tile is 'A', the rest 'B'; copies start at -130, -2,
  // 126, ..., so 'A' shows at 126, 254, 382, 510 and 638.
  const TPictureCollectionItem tile = MakePicture(128, 2, [](int x, int) { return x == 0 ? 'A' : 'B'; });
  Layer(tile, -130, 0, true);
  Surface8 surface(640, 2);
  Draw(surface);
  std::vector<int> columnsOfA;
  for (int x = 0; x < 640; ++x) {
    if (surface.At(x, 1) == 'A') columnsOfA.push_back(x);
    EXPECT_NE(surface.At(x, 0), 0) << x;
  }
  EXPECT_EQ(columnsOfA, (std::vector<int>{126, 254, 382, 510, 638}));
}

struct SpanCase {
  double position;
  int tile, extent;
  TBackgroundSprite::TileSpan expected;
};

class TileSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TileSpanTest, StartsOneTileBeforeTheSignedRemainder) {
  const SpanCase& c = GetParam();
  EXPECT_EQ(TBackgroundSprite::TileSpanFor(c.position, c.tile, c.extent), c.expected);
}

// Worked case: -1 % 16 keeps its sign and is -1, and one tile less is -17. The two numbers of a
// span lie a whole number of tiles apart, here extent / tile + 3: 70 / 16 is 4, so 7 tiles or 112
// pixels, from -17 to 95.
INSTANTIATE_TEST_SUITE_P(Cases, TileSpanTest,
                         ::testing::Values(SpanCase{-130, 128, 640, {-130, 894}}, SpanCase{-130.9, 128, 640, {-130, 894}},
                                           SpanCase{0, 128, 640, {-128, 896}}, SpanCase{130, 128, 480, {-126, 642}},
                                           SpanCase{-1, 16, 70, {-17, 95}}, SpanCase{15, 16, 70, {-1, 111}},
                                           SpanCase{-16, 16, 70, {-16, 96}}));

// A 16 by 15 tile whose every pixel has its own value, so each screen pixel
// tells which tile pixel landed on it.
struct TileCase {
  double x, y;
};

class TiledLayerTest : public BackgroundSpriteTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TiledLayerTest, CoversTheBackBufferWithTheOffsetsRemainder) {
  constexpr int w = 16, h = 15;
  // Values run from 1 to 240, so they fit a byte and none equals the cleared 0.
  const TPictureCollectionItem tile = MakePicture(w, h, [](int x, int y) { return 1 + x + w * y; });
  const TileCase& c = GetParam();
  Layer(tile, c.x, c.y, true);
  // Neither side is a multiple of the tile's, so the right and bottom edges cannot both fall on
  // tile borders by luck of the size alone.
  Surface8 surface(70, 37);
  Draw(surface);
  // The cast drops the fraction and % keeps the sign: -17.99 becomes -17 and then -1.
  const int ox = static_cast<int>(c.x) % w, oy = static_cast<int>(c.y) % h;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      // The second modulo brings a negative remainder back into the tile: at x = 0 with ox = 15,
      // -15 becomes 1, so tile column 1 is expected.
      const int tx = ((x - ox) % w + w) % w, ty = ((y - oy) % h + h) % h;
      ASSERT_EQ(surface.At(x, y), 1 + tx + w * ty) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledLayerTest,
                         ::testing::Values(TileCase{0, 0}, TileCase{-1, -1}, TileCase{15, 14}, TileCase{-130, 0},
                                           TileCase{0.9, -0.9}, TileCase{-17.99, 31.5}, TileCase{1000.5, -1000.5},
                                           TileCase{3e5, -7e5}));

TEST_F(BackgroundSpriteTest, MovingByOneTileLooksTheSame) {
  const TPictureCollectionItem tile = MakePicture(16, 15, [](int x, int y) { return 1 + x + 16 * y; });
  TBackgroundSprite* layer = Layer(tile, -1, -1, true);
  Surface8 before(50, 40), after(50, 40);
  Draw(before);
  // X goes from -1 to 15, so the remainder changes sign while the picture must not change.
  layer->X += 16;
  layer->Y += 15;
  Draw(after);
  EXPECT_EQ(before.Pixels(), after.Pixels());
}

TEST_F(BackgroundSpriteTest, UntiledDrawsOnceAtTheTruncatedCorner) {
  const TPictureCollectionItem image = MakePicture(100, 2, [](int x, int) { return 1 + x; });
  Layer(image, -50.7, 0.6, false);
  Surface8 surface(64, 3);
  Draw(surface);
  for (int x = 0; x < 64; ++x) {
    // Corner -50 puts picture column 50, whose value is 51, at screen column 0, and the 100
    // columns end before screen column 50. Row 2 stays empty only if 0.6 became 0 and not 1.
    EXPECT_EQ(surface.At(x, 0), x < 50 ? 51 + x : 0) << x;
    EXPECT_EQ(surface.At(x, 2), 0) << x;
  }
}

TEST_F(BackgroundSpriteTest, EmptyMapDrawsNothing) {
  const TPictureCollectionItem image = MakePicture(8, 8, [](int, int) { return 5; });
  Surface8 surface(16, 16);
  for (bool tiled : {false, true}) {
    // Without this the layer of the first round would still be in the engine during the second.
    engine.ClearSprites();
    Layer(image, 0, 0, tiled)->SetMapSize(0, 1);
    Draw(surface);
    EXPECT_EQ(surface.Pixels(), std::vector<std::uint8_t>(256, 0)) << tiled;
  }
}

}  // namespace

// A layer that never claims a covered row, drawn in full as before.
class UncoveringLayer : public TBackgroundSprite {
 public:
  using TBackgroundSprite::TBackgroundSprite;

 protected:
  void MarkCoveredRows(std::span<int>, int) const override {}
};

// A sprite beneath the layers that notes which rows it was spared.
class CoverSpy : public TSprite {
 public:
  using TSprite::TSprite;
  std::vector<bool> spared;

 protected:
  void OnDrawUncovered(Surface8& dest, std::span<const int> coveredBy, int index) override {
    spared.clear();
    // A row is spared only when the value noted for it exceeds this sprite's own index, which
    // means that something drawn later claims it.
    for (int row : coveredBy) spared.push_back(row > index);
    OnDraw(dest);
  }
};

// The street's picture: holes in its top rows, solid below them.
const std::vector<std::string> kStreet = {"B.BB", "..B.", "BBBB", "CCCC"};
// No row of the far band is solid: it covers nothing itself.
const std::vector<std::string> kFarBand = {"AA.A", "A.AA", ".AAA"};

template <class Layer>
void LayTwo(TSpriteEngine& engine, const TPictureCollectionItem& far, const TPictureCollectionItem& street,
            double streetY) {
  // The street has the higher Z and is drawn over the far band. Pointers keep the tuples from
  // copying the pictures.
  for (auto [image, y, z] : {std::tuple{&far, 1.0, -6}, std::tuple{&street, streetY, -5}}) {
    auto* layer = engine.Create<Layer>();
    layer->SetImage(*image);
    layer->SetMapSize(1, 1);
    layer->X = 1;
    layer->Y = y;
    layer->Tiled = true;
    layer->SetZ(z);
  }
}

TEST_F(BackgroundSpriteTest, RowsCoveredByALaterTiledLayerAreLeftOutWithTheSamePicture) {
  const TPictureCollectionItem far = PictureFromRows(kFarBand), street = PictureFromRows(kStreet);
  for (double streetY : {0.0, 2.0, -3.0}) {
    SCOPED_TRACE(streetY);
    TSpriteEngine covering, plain;
    LayTwo<TBackgroundSprite>(covering, far, street, streetY);
    LayTwo<UncoveringLayer>(plain, far, street, streetY);
    auto* spy = covering.Create<CoverSpy>();
    spy->SetZ(-7);
    spy->Width = 9;
    spy->Height = 11;
    Surface8 left(9, 11), right(9, 11);
    left.Fill(0);
    right.Fill(0);
    covering.SetSurface(&left);
    covering.DrawPass();
    plain.SetSurface(&right);
    plain.DrawPass();
    EXPECT_EQ(left.Pixels(), right.Pixels());
    // The street's solid rows 2 and 3 repeat every 4 rows from its offset.
    ASSERT_EQ(spy->spared.size(), 11u);
    for (int row = 0; row < 11; ++row) {
      // For streetY 2, row 0 gives -2 and then 2, a solid row of the street, while row 2 gives 0,
      // a row with holes.
      const int inTile = ((row - int(streetY)) % 4 + 4) % 4;
      EXPECT_EQ(spy->spared[std::size_t(row)], inTile >= 2) << "row " << row;
    }
  }
}

TEST_F(BackgroundSpriteTest, AHiddenLayerCoversNothing) {
  const TPictureCollectionItem far = PictureFromRows(kFarBand), street = PictureFromRows(kStreet);
  LayTwo<TBackgroundSprite>(engine, far, street, 0);
  // The last sprite in draw order is the street, the only layer here with solid rows. Hiding it
  // must take back its claim on them.
  engine.DrawOrder().back()->Visible = false;
  auto* spy = engine.Create<CoverSpy>();
  spy->SetZ(-7);
  spy->Width = 9;
  spy->Height = 11;
  Surface8 surface(9, 11);
  Draw(surface);
  ASSERT_EQ(spy->spared.size(), 11u);
  EXPECT_EQ(std::count(spy->spared.begin(), spy->spared.end(), true), 0);
}
