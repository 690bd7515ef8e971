#pragma once
#include <set>
#include <string>

#include "GeneratedPicture.h"
#include "GeneratedSound.h"

// Holds what the generator makes against the asset list, so that a picture
// or sound that differs from its line, or a file listed but not made or made
// but not listed, stops the build with a message naming it.
class AssetListCheck {
 public:
  // Each throws std::runtime_error on a difference.
  void Made(const GeneratedPicture& picture);
  void Made(const GeneratedSound& sound);
  void Finish() const;

 private:
  void Once(const std::string& path);
  std::set<std::string> made_;
};
