/*
 * Finds an effect by name among the descendants of another, raising an error when none matches.
 */
#include "components/ForceFeedbackEffect.h"

#include "platform/ComponentError.h"
#include "text/TextCase.h"

namespace {
ForceFeedbackEffect* Search(ForceFeedbackEffect& parent, std::string_view name) {
  for (auto& child : parent.Children) {
    if (EqualsIgnoringCase(child->Name, name)) return child.get();
    // A child's subtree is searched before its next sibling, which decides between duplicate
    // names.
    if (ForceFeedbackEffect* found = Search(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

ForceFeedbackEffect& ForceFeedbackEffect::Find(std::string_view name) {
  if (ForceFeedbackEffect* found = Search(*this, name)) return *found;
  throw ComponentError("Effect '" + std::string(name) + "' not found");
}
