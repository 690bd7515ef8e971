/*
 * Builds a file in memory, front to back: each wider write splits into narrower ones, low byte
 * first, so the result does not depend on the machine's own byte order.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Little-endian file contents, as BMP and WAVE files store their fields.
class ByteBuffer {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) {
    U8(std::uint8_t(v));
    U8(std::uint8_t(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(std::uint16_t(v));
    U16(std::uint16_t(v >> 16));
  }
  void Tag(std::string_view fourCharacters) {
    for (char c : fourCharacters) U8(std::uint8_t(c));
  }
  void Append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  std::size_t Size() const { return bytes_.size(); }
  // Call this last: it moves the bytes out, and the buffer's contents cannot be relied on
  // afterwards.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};
