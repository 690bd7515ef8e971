/*
 * Counts a position up to 100, one step per tick of a 50 ms timer, so the screen lasts about five
 * seconds. Each step repaints the whole picture into an 8-bit view and hands it to the UI host.
 * The last step stops the timer, makes the game window and runs its creation handler, which hides
 * this screen through Form1. Clicks either end the application or jump to just before that last
 * step.
 */
#include "shell/LoadingForm.h"

#include "assets/EmbeddedAssets.h"
#include "media/Bitmap.h"
#include "shell/MainForm.h"

TForm1* Form1 = nullptr;

namespace {
// Red sits in the lowest byte and blue in the highest, so blue is 0xFF0000 and yellow 0x00FFFF.
constexpr std::uint32_t clWhite = 0xFFFFFF, clYellow = 0x00FFFF, clBlue = 0xFF0000;
constexpr std::uint32_t clNavy = 0x800000, clBtnFace = 0xC0C0C0, clBtnShadow = 0x808080;
constexpr Rect kProgressBar{8, 257, 8 + 353, 257 + 14};
}  // namespace

TForm1::TForm1(TApplication& application, const GameOptions& options, std::unique_ptr<TMainForm>& gameWindow)
    : application_(application),
      options_(options),
      gameWindow_(gameWindow),
      view_(kWidth, kHeight),
      picture_(kWidth, kHeight) {
  const DecodedBitmap bitmap = DecodeBmp(EmbeddedFileData("loading.bmp"));
  // Entries beyond the bitmap's own colour table stay zero, and the top byte of each entry is
  // dropped.
  for (std::size_t i = 0; i < palette_.size() && i < bitmap.colorTable.size(); ++i)
    palette_[i] = bitmap.colorTable[i] & 0xFFFFFF;
  // Copies only the area both share; a smaller bitmap leaves the rest of the picture as it was
  // constructed.
  for (int y = 0; y < kHeight && y < bitmap.height; ++y)
    for (int x = 0; x < kWidth && x < bitmap.width; ++x)
      picture_.Row(y)[x] = bitmap.indices[std::size_t(y) * bitmap.width + x];
  canvas_.Bind(&view_, &palette_);
  Timer1.Interval = 50;
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer1.SetEnabled(true, application_.Devices().clock.TickCount());
  application_.AddTimer(Timer1);
  Show();
}

TForm1::~TForm1() {
  Timer1.SetEnabled(false, 0);
  // Hide has already closed the window if it ran, so it is closed here only while still shown.
  if (visible_) application_.Devices().ui.CloseLoadingWindow();
}

void TForm1::Timer1Timer() {
  ++position_;
  switch (position_) {
    case 25: status_ = "Initializing DirectX Drivers"; break;
    case 50: status_ = "Loading Texture Database"; break;
    case 75: status_ = "Loading Sound Effects"; break;
    case 99: status_ = "Done..."; break;
    case 100: {
      Timer1.SetEnabled(false, 0);
      gameWindow_ = std::make_unique<TMainForm>(application_, options_);
      // The global must be set before the creation handler, which is called through it.
      MainForm = gameWindow_.get();
      // The creation handler may stop at an error; the window is shown all the same.
      application_.Guard([] { MainForm->FormCreate(); });
      if (OnGameWindowCreated) OnGameWindowCreated();
      return;
    }
    default: break;
  }
  if (visible_) Paint();
}

void TForm1::SpeedButton1Click() { application_.Terminate(); }

void TForm1::Label2Click() {
  // The next tick makes it 100 and creates the game window; step 99's own status text is passed
  // over.
  position_ = 99;
  if (visible_) Paint();
}

void TForm1::Show() {
  visible_ = true;
  Paint();
}

void TForm1::Hide() {
  if (!visible_) return;
  visible_ = false;
  application_.Devices().ui.CloseLoadingWindow();
}

void TForm1::HandleMessage(const UiEvent& event) {
  if (event.type != UiEvent::Type::LoadingClick || !visible_) return;
  // A one-pixel rectangle turns Overlaps into a point test. Coordinates count only when the event
  // names no item.
  const Rect click{event.x, event.y, event.x + 1, event.y + 1};
  if (event.item == "SpeedButton1" || (event.item.empty() && click.Overlaps(kCancelButton)))
    SpeedButton1Click();
  else if (event.item == "Label2" || (event.item.empty() && click.Overlaps(kSpeedLabel)))
    Label2Click();
}

void TForm1::Paint() {
  // Starting from the clean picture removes the previous text and bar.
  view_ = picture_;
  canvas_.Bind(&view_, &palette_);

  // The progress bar: a sunken frame, then blocks as the classic control drew them.
  canvas_.Brush.Style = TBrushStyle::bsSolid;
  canvas_.Brush.Color = clBtnShadow;
  canvas_.FillRect(kProgressBar);
  canvas_.Brush.Color = clBtnFace;
  // Inset only at the left and top, so the shadow colour stays visible along those two edges.
  canvas_.FillRect({kProgressBar.left + 1, kProgressBar.top + 1, kProgressBar.right, kProgressBar.bottom});
  const int inner = kProgressBar.Width() - 4;
  // The bar is 353 wide, so inner is 349. At position 50, filled is 174: blocks 6 wide start every
  // 8 pixels, the last at 168. At position 1, filled is 3 and the single block is cut to 3 pixels.
  const int filled = inner * position_ / 100;
  canvas_.Brush.Color = clNavy;
  for (int x = 0; x + 2 <= filled; x += 8)
    canvas_.FillRect({kProgressBar.left + 2 + x, kProgressBar.top + 2, kProgressBar.left + 2 + std::min(x + 6, filled),
                      kProgressBar.bottom - 2});

  canvas_.Brush.Style = TBrushStyle::bsClear;
  canvas_.Font.Name = "MS Sans Serif";
  canvas_.Font.Size = -11;
  canvas_.Font.Style = 0;
  canvas_.Font.Color = clWhite;
  canvas_.TextOut(15, 239, status_);

  canvas_.Font.Color = clYellow;
  canvas_.Font.Style = fsBold;
  const std::string cancel = "Cancel";
  canvas_.TextOut(kCancelButton.left + (kCancelButton.Width() - canvas_.TextWidth(cancel)) / 2,
                  kCancelButton.top + (kCancelButton.Height() - canvas_.TextHeight(cancel)) / 2, cancel);

  canvas_.Font.Name = "Arial";
  canvas_.Font.Size = -48;
  canvas_.Font.Style = fsBold | fsItalic;
  canvas_.Font.Color = clBlue;
  canvas_.TextOut(kSpeedLabel.left, kSpeedLabel.top, "1,5");

  application_.Devices().ui.ShowLoadingWindow(view_, palette_);
}
