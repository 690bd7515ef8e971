#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// The generated pictures and sounds, built into the program.
struct EmbeddedFile {
  std::string_view path;
  std::span<const std::uint8_t> data;
};

// Every generated file, e.g. "images/cadde.bmp", "sounds/kan!!.wav", "loading.bmp", "glyphs/OptionSound.bmp".
std::span<const EmbeddedFile> EmbeddedFiles();
// The file at path; throws std::out_of_range naming the path when there is none.
std::span<const std::uint8_t> EmbeddedFileData(std::string_view path);

// The game window's icon: square, 0xAARRGGBB pixels row by row.
struct WindowIconPixels {
  int size = 0;
  std::span<const std::uint32_t> pixels;
};
WindowIconPixels EmbeddedWindowIcon();
