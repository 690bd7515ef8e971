#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Test names from the cases' own names: GoogleTest allows no spaces there.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& c : name)
      if (!std::isalnum((unsigned char)c)) c = '_';
    return name;
  }
};
