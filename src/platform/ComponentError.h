#pragma once
#include <stdexcept>

// An error raised by a component; the application shows it in its standard
// error box and the handler that raised it ends there.
class ComponentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
