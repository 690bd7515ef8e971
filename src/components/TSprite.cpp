/*
 * Keeps the engine's lists in step with a sprite's construction, depth, death mark and
 * destruction, and names its class for the trace.
 */
#include "components/TSprite.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "components/TSpriteEngine.h"

TSprite::TSprite(TSpriteEngine& engine) : engine_(engine) { engine_.Add(this); }

TSprite::~TSprite() { engine_.Remove(this); }

void TSprite::SetZ(int z) {
  if (z == z_) return;
  // Taken out before z_ changes, because EnterDrawOrder finds the place by binary search and needs
  // the listed sprites sorted by Z.
  engine_.LeaveDrawOrder(this);
  z_ = z;
  engine_.EnterDrawOrder(this);
}

void TSprite::MarkDead() {
  if (dead_) return;
  dead_ = true;
  engine_.MarkedDead(this);
}

Rect TSprite::GetBounds() const {
  const int left = static_cast<int>(X), top = static_cast<int>(Y);
  return {left, top, left + Width, top + Height};
}

bool TSprite::CollisionTest(TSprite*) { return true; }

std::string_view TSprite::ClassName() const {
  // Demangling allocates, and the trace asks for every sprite of every frame.
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_info& type = typeid(*this);
  auto [entry, added] = names.try_emplace(type);
  if (added) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                            &std::free);
    entry->second = status == 0 ? plain.get() : type.name();
  }
  // The returned view stays valid: entries are not erased, and an unordered_map keeps its elements
  // in place when it grows.
  return entry->second;
}
