/*
 * Puts a filter in front of Xlib's process-wide error handler, which drops BadWindow answers to
 * X_SendEvent and passes other errors on.
 */
#include "backends/sdl/StaleWakeups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler previous = nullptr;

int Filter(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous ? previous(display, error) : 0;
}

}  // namespace

void LetStaleWakeupsGo() {
  const XErrorHandler before = XSetErrorHandler(Filter);
  // On a repeated call the handler found is Filter itself; saving it would make Filter call itself
  // endlessly.
  if (before != Filter) previous = before;
}
