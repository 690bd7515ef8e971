/*
 * Asks an X11 window manager how thick a frame it will put round a window. RequestFrameExtents
 * first checks that the manager lists the request as supported, then sends it and polls the
 * window's property until the answer appears or the time runs out. Each way of failing ends in an
 * empty result, so callers need a fallback.
 */
#include "backends/sdl/FrameExtents.h"

#include <SDL_syswm.h>
#include <SDL_timer.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {

constexpr Uint32 kAnswerWithinMs = 100;

// Whether the window manager says it answers the request: without one, or
// with one that does not, waiting would only hold up the start.
bool Supported(Display* display, Atom request) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &after, &data) != Success || !data)
    return false;
  const Atom* atoms = reinterpret_cast<const Atom*>(data);
  // Xlib returns format 32 data as an array of longs, the size of an Atom, even where a long has
  // 64 bits; another format cannot be read this way.
  const bool found = format == 32 && std::find(atoms, atoms + count, request) != atoms + count;
  XFree(data);
  return found;
}

std::optional<FrameExtents> ReadExtents(Display* display, Window window, Atom extents) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success || !data)
    return std::nullopt;
  std::optional<FrameExtents> frame;
  // The property holds left, right, top and bottom, in the order of FrameExtents' fields; fewer
  // values count as no answer yet.
  if (format == 32 && count == 4) {
    const long* values = reinterpret_cast<const long*>(data);
    frame = FrameExtents{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
  }
  XFree(data);
  return frame;
}

}  // namespace

std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  const Window handle = info.info.x11.window;
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (!Supported(display, request)) return std::nullopt;

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = handle;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  // The message goes to the root window, and these masks deliver it to the window manager, which
  // listens there for its children's requests.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  const Uint32 start = SDL_GetTicks();
  // Reads at least once before looking at the time, then about every 5 ms, so a quick answer costs
  // little delay.
  do {
    if (auto frame = ReadExtents(display, handle, extents)) return frame;
    SDL_Delay(5);
  } while (SDL_GetTicks() - start < kAnswerWithinMs);
  return std::nullopt;
}
