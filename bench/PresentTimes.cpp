// Loaded into a game run with LD_PRELOAD by window_pacing.py: notes the
// moment of every SDL_RenderPresent on the monotonic clock and, when the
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

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  presents.Note();
  real(renderer);
}
