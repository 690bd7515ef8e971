// Game over, the scenes between levels and the game end: what each frame
// shows, the blink, the first button, and the canvas's font as the scenes
// find it.
#include <string>
#include <vector>

#include "components/Colors.h"
#include "fixtures/GameFixture.h"
#include "fixtures/ScratchFolder.h"
#include "platform/VirtualKeys.h"
#include "scenes/GameEndScene.h"
#include "scenes/LevelChangeScenes.h"
#include "shell/WebAddress.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TScrollBackground.h"

namespace {

// One text of a scene as the player should see it.
struct Line {
  int x, y, size;
  std::uint32_t colour;
  std::string text;
};

// What a frame should look like, drawn apart from the scenes: the
// background, then the lines in the given font style. A solid first line
// stands on the white box of a fresh canvas's brush.
struct Picture {
  std::vector<Line> lines;
  unsigned style = 0;
  bool firstLineOnWhite = false;
};

const Line kGameOver{190, 100, 40, clRed, "Game Over"};
const Line kPressAKey{30, 300, 30, clGreen, "Devam etmek için bi tuşa basın"};
const Line kEntering2{140, 100, 40, clRed, "Entering Level 2"};
const Line kEntering3{140, 100, 40, clRed, "Entering Level 3"};
const Line kEntering4{140, 100, 40, clRed, "Entering Level 4"};
Line Cleared(int level) { return {120, 300, 30, clRed, "Level " + std::to_string(level) + " Clear "}; }
const Line kGameEnd{200, 300, 30, clRed, "GAME END"};
std::vector<Line> EndLines(const std::string& address) {
  return {{30, 150, 12, clYellow, "Ehuehehe Şimdilik buraya kadar yazdım onun için oyunu bitirmiş oluyosunuz :)"},
          {30, 175, 12, clYellow, " Oyunu bi daha bitirmek isterseniz oyunda \"KUX\" yazarak ölümsüz olabilir,"},
          {30, 200, 12, clYellow, " Yada \"FUMBL\" yazarak çok daha iyi Silahlara sahip olabilirsiniz..."},
          {30, 225, 12, clYellow, " Oyunun yeni sürümlerini " + address + " adresinden indirebilirsiniz."}};
}

class WaitingScenesTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Play.Level = 1;
  }

  void Frame() { form->DXTimerTimer(0); }
  // Frames until the scene clock has reached at least ms, so the next frame
  // draws with it.
  void FramesUntil(std::uint32_t ms) {
    while (form->Services().SceneClock() < ms) Frame();
  }

  // The canvas as a level leaves it: its dialogue is bold, on a clear brush.
  void AsAfterALevel() {
    TCanvas& canvas = form->dxdraw.Canvas();
    canvas.Font.Style = fsBold;
    canvas.Brush.Style = TBrushStyle::bsClear;
  }

  // The scene started the way the game starts it, then emptied of the
  // scenery its set-up made, so the frame draws over black.
  void Enter(std::uint8_t scene) {
    form->Services().StartScene(SceneId(scene));
    form->SpriteEngine.ClearSprites();
    form->dxdraw.Surface().Fill(0);
    application.Events.Take();
  }

  Surface8 Draw(const Picture& picture, const Surface8* background = nullptr) {
    const Surface8& shown = form->dxdraw.Surface();
    Surface8 expected(shown.Width(), shown.Height());
    if (background) expected = *background;
    TCanvas canvas;
    canvas.Bind(&expected, &form->dxdraw.ColorTable);
    for (std::size_t i = 0; i < picture.lines.size(); ++i) {
      const Line& line = picture.lines[i];
      canvas.Brush.Style = i == 0 && picture.firstLineOnWhite ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
      canvas.Brush.Color = clWhite;
      canvas.Font = {"arial", line.size, line.colour, picture.style};
      canvas.TextOut(line.x, line.y, line.text);
    }
    return expected;
  }

  void ExpectShows(const Picture& picture, const Surface8* background = nullptr) {
    EXPECT_TRUE(form->dxdraw.Surface().Pixels() == Draw(picture, background).Pixels())
        << "scene " << int(Play.Scene) << ", drawn at scene time " << drawnAt_;
  }

  void FrameShowing(const Picture& picture, const Surface8* background = nullptr) {
    drawnAt_ = form->Services().SceneClock();
    Frame();
    ExpectShows(picture, background);
  }

  // Presses the first button as a player does: down, then the next frame.
  void PressFirstButton() {
    input().Press('Z');
    Frame();
  }
  ScriptedInput& input() { return static_cast<ScriptedInput&>(backend.Devices().input); }

  std::uint32_t drawnAt_ = 0;
};

// Each scene's first frame, after a level: the blinking line shows at once,
// and every text is in the level's bold.
struct FirstFrame {
  std::uint8_t scene;
  std::int16_t level;
  std::vector<Line> lines;  // the blinking line first, where there is one
};

void PrintTo(const FirstFrame& c, std::ostream* out) { *out << "scene " << int(c.scene); }

class FirstFrameTest : public WaitingScenesTest, public ::testing::WithParamInterface<FirstFrame> {};

TEST_P(FirstFrameTest, ShowsItsTextsInTheBoldALevelLeft) {
  const FirstFrame& c = GetParam();
  AsAfterALevel();
  Play.Level = c.level;
  Enter(c.scene);
  FrameShowing({c.lines, fsBold});
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstFrameTest,
                         ::testing::Values(FirstFrame{3, 2, {kGameOver, kPressAKey}},
                                           FirstFrame{4, 1, {Cleared(1), kEntering2}},
                                           FirstFrame{6, 2, {kEntering3}},
                                           FirstFrame{8, 3, {Cleared(3), kEntering4}}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

TEST_F(WaitingScenesTest, LevelClearLineNamesTheLevel) {
  EXPECT_EQ(LevelClearText(1), "Level 1 Clear ");
  EXPECT_EQ(LevelClearText(3), "Level 3 Clear ");
}

// The digits 6 and 8 leave Level as it was, and the scene names it, even
// the level it leads into; only a lost ship's restart hides the line.
struct Route {
  std::int16_t level;
  char digit;  // 0: the ship of that level is lost with a life to spare
  std::vector<Line> lines;
};
void PrintTo(const Route& c, std::ostream* out) {
  *out << "level " << c.level << (c.digit ? std::string(", digit ") + c.digit : std::string(", lost ship"));
}

class RouteTest : public WaitingScenesTest, public ::testing::WithParamInterface<Route> {
 protected:
  // The ship of the level being played, gone long enough to leave it.
  void LoseTheShip() {
    const SceneId playScene[] = {SceneId::None, SceneId::Level1, SceneId::Level2, SceneId::Level3, SceneId::Level4};
    form->Services().StartScene(playScene[GetParam().level]);
    for (TSprite* sprite : form->SpriteEngine.Sprites())
      if (auto* ship = dynamic_cast<TPlayerSprite*>(sprite)) {
        ship->PlayerState = TPlayerSprite::Gone;
        ship->MoveTime = 1501;
      }
    Play.Lives = 1;
    Frame();
  }
};

TEST_P(RouteTest, ShowsTheClearedLineUnlessARestartBroughtTheScene) {
  const Route& c = GetParam();
  Play.Level = c.level;
  if (c.digit) {
    form->FormKeyPress(c.digit);
  } else {
    LoseTheShip();
    ASSERT_EQ(Play.Lives, 0) << "the spare life went into the restart";
  }
  ASSERT_EQ(Play.Scene, c.digit == '6' || c.level == 2 ? SceneId::EnteringLevel2 : SceneId::EnteringLevel4);
  AsAfterALevel();
  form->dxdraw.Surface().Fill(0);
  FrameShowing({c.lines, fsBold});
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteTest,
                         ::testing::Values(Route{3, '6', {Cleared(3), kEntering2}},
                                           Route{4, '8', {Cleared(4), kEntering4}},
                                           Route{2, '6', {Cleared(2), kEntering2}},
                                           Route{0, '6', {Cleared(0), kEntering2}},
                                           Route{2, 0, {kEntering2}},
                                           Route{4, 0, {kEntering4}}));

// The blinking line shows for 300 ms and hides for 300 ms; the steady text
// stays.
struct Blink {
  std::uint8_t scene;
  Line blinking, steady;
};
void PrintTo(const Blink& c, std::ostream* out) { *out << "scene " << int(c.scene); }

class BlinkTest : public WaitingScenesTest, public ::testing::WithParamInterface<Blink> {};

TEST_P(BlinkTest, ThreeHundredMillisecondsOnThenOff) {
  const Blink& c = GetParam();
  AsAfterALevel();
  Enter(c.scene);
  const Picture on{{c.blinking, c.steady}, fsBold}, off{{c.steady}, fsBold};
  FrameShowing(on);  // scene time 0
  for (std::uint32_t from : {1u, 300u, 600u, 900u, 1200u}) {
    FramesUntil(from);
    ASSERT_LT(form->Services().SceneClock(), from + 100);
    FrameShowing((from / 300) % 2 == 0 ? on : off);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BlinkTest,
                         ::testing::Values(Blink{3, kPressAKey, kGameOver}, Blink{4, Cleared(1), kEntering2},
                                           Blink{8, Cleared(1), kEntering4}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

// The first button leaves each scene: the whoosh, the fade, the scene's
// pause, and the next scene, or the end of the program.
struct Leave {
  std::uint8_t scene;
  std::uint32_t pause;
  std::vector<std::string> events;
};
void PrintTo(const Leave& c, std::ostream* out) { *out << "scene " << int(c.scene); }

class LeaveTest : public WaitingScenesTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveTest, OnAFreshPressOfTheFirstButton) {
  const Leave& c = GetParam();
  Enter(c.scene);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Play.Scene, SceneId(c.scene)) << "the scene waits";
  // What a frame and a fade take on their own, to find the pause.
  std::uint32_t before = Tick();
  Frame();
  const std::uint32_t frame = Tick() - before;
  before = Tick();
  form->Services().FadeTo(0, 300);
  const std::uint32_t fade = Tick() - before;
  ASSERT_GE(fade, 300u);
  application.Events.Take();

  before = Tick();
  PressFirstButton();
  EXPECT_EQ(application.Events.Take(), c.events);
  EXPECT_NEAR(double(Tick() - before - frame - fade), double(c.pause), 1.0) << "the fade, then the pause";
  if (c.scene != 10) {
    EXPECT_EQ(form->DXInput.States & InputBit(InputButton1), 0u) << "the press does not carry on";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LeaveTest,
    ::testing::Values(Leave{3, 200, {"sound:SceneMov", "fade:0:300", "scene:1", "stop:bossdead", "sound:music"}},
                      Leave{4, 50, {"sound:SceneMov", "fade:0:300", "scene:5", "stop:bossdead", "sound:music"}},
                      Leave{6, 50, {"sound:SceneMov", "fade:0:300", "scene:7", "stop:bossdead", "sound:music"}},
                      Leave{8, 50, {"sound:SceneMov", "fade:0:300", "scene:9", "stop:bossdead", "sound:music"}},
                      Leave{10, 1100, {"sound:SceneMov", "fade:0:300", "end"}}),
    [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

TEST_F(WaitingScenesTest, GameEndEndsTheProgram) {
  Enter(10);
  Frame();
  EXPECT_FALSE(application.Terminated());
  PressFirstButton();
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(Play.Scene, SceneId::GameEnd) << "no scene follows";
}

class HeldButtonTest : public WaitingScenesTest, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(HeldButtonTest, AButtonHeldFromTheLevelDoesNotLeave) {
  // Fire held down through the boss's death: the scene starts with the
  // button bits taken off, and the key still down is no new press.
  input().Press('Z');
  form->Services().UpdateInput();
  ASSERT_NE(form->DXInput.States & InputBit(InputButton1), 0u);
  Enter(GetParam());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Play.Scene, SceneId(GetParam()));
  input().Release('Z');
  Frame();
  EXPECT_EQ(Play.Scene, SceneId(GetParam()));
  EXPECT_FALSE(application.Terminated());
  PressFirstButton();
  EXPECT_TRUE(Play.Scene != SceneId(GetParam()) || application.Terminated());
}

INSTANTIATE_TEST_SUITE_P(Scenes, HeldButtonTest, ::testing::Values(3, 4, 6, 8, 10));

TEST_F(WaitingScenesTest, OtherButtonsAndDirectionsDoNotLeave) {
  Enter(4);
  input().Press('X');  // the second button
  input().Press(VK_LEFT);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Play.Scene, SceneId::EnteringLevel2);
}

TEST_F(WaitingScenesTest, SceneSixMovesAndDrawsItsPicture) {
  AsAfterALevel();
  Enter(6);
  // The picture as the scene's set-up lays it.
  auto* picture = form->SpriteEngine.Create<TScrollBackground>();
  picture->SetImage(form->ImageList.Find("butted"));
  picture->SetMapSize(1, 1);
  picture->SetZ(-5);
  picture->X = 100;
  picture->Y = 110;
  Surface8 background(640, 480);
  form->ImageList.Find("butted").Draw(background, 100, 110, 0);
  FrameShowing({{kEntering3}, fsBold}, &background);
  picture->ScrollSpeedX = 1;
  Frame();
  EXPECT_DOUBLE_EQ(picture->X, 100 - 0.96) << "moved with the move count of 16";
}

TEST_F(WaitingScenesTest, SceneFourAndEightMoveNoSprite) {
  for (std::uint8_t scene : {4, 8}) {
    Enter(scene);
    auto* layer = form->SpriteEngine.Create<TScrollBackground>();
    layer->SetImage(form->ImageList.Find("butted"));
    layer->ScrollSpeedX = 1;
    Frame();
    EXPECT_EQ(layer->X, 0.0) << int(scene);
  }
}

// F4 or Esc makes the display anew, and with it the back buffer's canvas:
// the level's bold is gone, and the brush is solid white again until a
// scene sets it clear. Scenes 4 and 8 draw their blinking line before they
// set the brush, so its first frame stands on a white box.
struct Reinitialised {
  int key;
  std::uint8_t scene;
  std::vector<Line> lines;
  bool firstLineOnWhite;
};
void PrintTo(const Reinitialised& c, std::ostream* out) { *out << "scene " << int(c.scene); }

class ReinitialisedTest : public WaitingScenesTest, public ::testing::WithParamInterface<Reinitialised> {};

TEST_P(ReinitialisedTest, TextIsRegularAndTheFirstBlinkOnAFreshBrush) {
  const Reinitialised& c = GetParam();
  AsAfterALevel();
  Enter(c.scene);
  UiEvent key;
  key.type = UiEvent::Type::KeyDown;
  key.key = c.key;
  form->HandleMessage(key);
  ASSERT_FALSE(form->OptionFullScreen->Checked) << "now in a window";
  FrameShowing({c.lines, 0, c.firstLineOnWhite});
  FrameShowing({c.lines, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReinitialisedTest,
    ::testing::Values(Reinitialised{VK_F4, 4, {Cleared(1), kEntering2}, true},
                      Reinitialised{VK_ESCAPE, 8, {Cleared(1), kEntering4}, true},
                      Reinitialised{VK_F4, 3, {kGameOver, kPressAKey}, false},
                      Reinitialised{VK_ESCAPE, 6, {kEntering3}, false}),
    [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

TEST_F(WaitingScenesTest, AReinitialisedDisplayStartsAFreshCanvas) {
  TCanvas& canvas = form->dxdraw.Canvas();
  canvas.Font = {"arial", 40, clRed, fsBold | fsItalic};
  canvas.Brush = {TBrushStyle::bsClear, clBlue};
  form->OptionFullScreenClick();
  const TFont fresh;
  EXPECT_EQ(form->dxdraw.Canvas().Font.Size, fresh.Size);
  EXPECT_EQ(form->dxdraw.Canvas().Font.Color, fresh.Color);
  EXPECT_EQ(form->dxdraw.Canvas().Font.Style, 0u);
  EXPECT_EQ(form->dxdraw.Canvas().Brush.Style, TBrushStyle::bsSolid);
  EXPECT_EQ(form->dxdraw.Canvas().Brush.Color, clWhite);
}

TEST_F(WaitingScenesTest, TheCanvasKeepsItsFontFromFrameToFrame) {
  Enter(4);
  TCanvas& canvas = form->dxdraw.Canvas();
  canvas.Font.Style = fsItalic;
  Frame();
  Frame();
  EXPECT_EQ(form->dxdraw.Canvas().Font.Style, unsigned(fsItalic)) << "no scene between levels sets the style";
  EXPECT_EQ(form->dxdraw.Canvas().Font.Size, 40);
}

class GameEndTest : public WaitingScenesTest {
 protected:
  GameEndTest() { options.settings = [this] { return TRegistry(home / "config" / "zibbo-rure" / "settings"); }; }
  ScratchFolder home;
};

TEST_F(GameEndTest, FourYellowBoldLinesUnderTheBlinkingGameEnd) {
  AsAfterALevel();
  Enter(10);
  std::vector<Line> lines = EndLines(std::string(kDefaultWebAddress));
  lines.insert(lines.begin(), kGameEnd);
  FrameShowing({lines, fsBold});
  FramesUntil(300);
  form->dxdraw.Surface().Fill(0);  // with no texture, what a frame drew stays
  lines.erase(lines.begin());
  FrameShowing({lines, fsBold});
}

TEST_F(GameEndTest, SetsBoldItselfForItsLinesAfterAFreshCanvas) {
  Enter(10);
  form->OptionFullScreenClick();
  // "GAME END" comes first, in the fresh canvas's regular style and on its
  // white brush; the four lines are bold on a clear one.
  const Surface8 blinking = Draw({{kGameEnd}, 0, true});
  FrameShowing({EndLines(std::string(kDefaultWebAddress)), fsBold}, &blinking);
  form->dxdraw.Surface().Fill(0);
  const Surface8 boldNow = Draw({{kGameEnd}, fsBold});
  FrameShowing({EndLines(std::string(kDefaultWebAddress)), fsBold}, &boldNow);
}

// The page the menu item opens: the stored one, else our own; one the menu
// would refuse, or a settings file that cannot be read, names our own too.
struct NamedPage {
  const char* settings;  // the settings file, or none
  std::string named;
};
void PrintTo(const NamedPage& c, std::ostream* out) { *out << (c.settings ? c.settings : "no settings"); }

class NamedPageTest : public GameEndTest, public ::testing::WithParamInterface<NamedPage> {};

TEST_P(NamedPageTest, TheFourthLineNamesThePageTheMenuOpens) {
  if (GetParam().settings) WriteFileText(home / "config" / "zibbo-rure" / "settings", GetParam().settings);
  Enter(10);
  FramesUntil(300);
  form->dxdraw.Surface().Fill(0);  // with no texture, what a frame drew stays
  FrameShowing({EndLines(GetParam().named), fsBold});
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NamedPageTest,
    ::testing::Values(NamedPage{nullptr, "https://example.org/"},
                      NamedPage{"[Software\\Vostrak\\Web]\n\"Address\"=\"https://zibbo.example/indir\"\n",
                                "https://zibbo.example/indir"},
                      NamedPage{"[Software\\Vostrak\\Web]\n\"Address\"=\"javascript:alert(1)\"\n",
                                "https://example.org/"},
                      NamedPage{"this is not a settings file\n", "https://example.org/"}));

TEST_F(GameEndTest, TheFourthLineFitsOnTheScreenWithTheDefaultAddress) {
  TCanvas& canvas = form->dxdraw.Canvas();
  canvas.Font = {"arial", 12, clYellow, fsBold};
  const std::string line = GameEndWebLine(Language::Turkish, std::string(kDefaultWebAddress));
  EXPECT_LE(30 + canvas.TextWidth(line), 640);
  EXPECT_NE(line.find(" https://example.org/ "), std::string::npos);
  EXPECT_EQ(GameEndWebLine(Language::Turkish, "x")[0], ' ') << "like the two lines above it";
}

}  // namespace
