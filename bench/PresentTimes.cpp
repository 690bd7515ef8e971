// Loaded into a game run with LD_PRELOAD by window_pacing.py: notes the
// moment of every present on the monotonic clock (SDL_RenderPresent, or
// SDL_UpdateWindowSurface(Rects) where frames go straight into the window's
// pixels; a frame that changed nothing there is not sent, nor noted) and, when the
// program ends, writes them to the file that ZIBBO_PRESENT_TIMES names, one
// count of nanoseconds a line. The game itself is not changed for it, so
// any build of it can be measured the same way.
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

class PresentLog {
 public:
  // Room for many minutes of frames, so noting one never allocates.
  PresentLog() { times_.reserve(1 << 18); }
  ~PresentLog() {
    const char* path = std::getenv("ZIBBO_PRESENT_TIMES");
    std::FILE* out = path ? std::fopen(path, "w") : nullptr;
    if (!out) return;
    for (std::int64_t t : times_) std::fprintf(out, "%lld\n", static_cast<long long>(t));
    std::fclose(out);
  }
  void Note() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    times_.push_back(std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
  }

 private:
  std::vector<std::int64_t> times_;
};

PresentLog presents;

}  // namespace

// The real function of that name, taken once.
template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  presents.Note();
  real(renderer);
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  presents.Note();
  return real(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real = Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  presents.Note();
  return real(window, rects, count);
}
