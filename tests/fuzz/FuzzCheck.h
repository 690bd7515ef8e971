#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property every input must keep; a broken one is a crash the fuzzer keeps.
inline void FuzzCheck(bool holds) {
  if (!holds) std::abort();
}

// A refusal names where it comes from and carries no raw control byte.
inline void FuzzCheckRefusal(std::string_view message, std::string_view start) {
  FuzzCheck(message.starts_with(start) && message.size() > start.size());
  for (char c : message) FuzzCheck(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}
