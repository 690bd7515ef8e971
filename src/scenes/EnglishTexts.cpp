#include <array>

#include "scenes/Language.h"

namespace {

// Each English line is at most as wide as the Turkish line it stands for, in
// its font, regular and bold, so it fits where the Turkish one was placed.
constexpr std::array<EnglishLine, 23> kLines{{
    // The menus.
    {"&Baslat", "&Start", 0},
    {"&Durdur", "&Pause", 0},
    {"Çıkış", "Exit", 0},
    {"Tam Ekran", "Full Screen", 0},
    {"Ses", "Sound", 0},
    {"Frame Rate Göster", "Show Frame Rate", 0},
    {"Seçenekler...", "Options...", 0},
    {"Oyunun konusu", "The Story", 0},
    // The story, in its message box.
    {"RezavAvizer Mapushaneden yeni çıkmıştır.\r"
     "Zibbolere Tepesi atan Kahramanimiz cinnet geçirir ve bütün zibboleri öldürmeye başlar.\r"
     "işte bööle...",
     "RezavAvizer has just got out of jail.\r"
     "Fed up with the Zibbos, our hero snaps and sets out to kill every last one of them.\r"
     "That's how it goes...",
     0},
    // The options dialog's one Turkish caption.
    {"Secenekler", "Options", 0},
    // The title.
    {"Caddedeki bütün Zibboleri Gebertin!", "Wipe every Zibbo off the street!", 15},
    // The pilots, during a level.
    {"Pilot hazır, caddeye giriyorum!", "Pilot ready, going in!", 10},
    {"Dikkat! Büyük bir şey geliyor!", "Look out! Something big!", 10},
    {"Bu cadde bizim! Geri dön, pilot!", "Our street! Turn back, pilot!", 10},
    {"Geri dönmek yok. Ateş!", "No way back. Fire!", 10},
    {"Bu cadde daha da kalabalık!", "This street is even busier!", 10},
    {"Kardeşimin intikamını alacağım!", "I will avenge my brother!", 10},
    {"Sıra sende, koca Zibbo!", "Your turn, big Zibbo!", 10},
    // Game over: only fire goes on, so the English line names the fire key.
    {"Devam etmek için bi tuşa basın", "Press %s to go on", 30},
    // The ending.
    {"Ehuehehe Şimdilik buraya kadar yazdım onun için oyunu bitirmiş oluyosunuz :)",
     "Hehehe, that is as far as I have written, so you have finished the game :)", 12},
    {" Oyunu bi daha bitirmek isterseniz oyunda \"KUX\" yazarak ölümsüz olabilir,",
     " To finish it once more, type \"KUX\" in the game to become immortal,", 12},
    {" Yada \"FUMBL\" yazarak çok daha iyi Silahlara sahip olabilirsiniz...",
     " or type \"FUMBL\" to get far better weapons...", 12},
    {" Oyunun yeni sürümlerini %s adresinden indirebilirsiniz.", " Newer versions of the game are at %s.", 12},
}};

}  // namespace

std::span<const EnglishLine> EnglishLines() { return kLines; }
