/*
 * Draws a jagged lightning bolt with random forks. A path is split recursively into points, then
 * drawn as glow and core; forks reuse both steps with fewer splits. All randomness comes from the
 * caller's Rng, which is advanced.
 */
#include "Lightning.h"

#include <cmath>
#include <vector>

namespace {

void Subdivide(std::vector<Point>& path, Point a, Point b, double jag, Rng& rng, int depth) {
  if (depth == 0) {
    // Only the end point is added, so callers must seed the path with its start.
    path.push_back(b);
    return;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double push = jag * rng.Signed();
  // Pushes the midpoint at right angles: from (0, 0) to (100, 0) with push 0.1 it becomes (50,
  // 10).
  const Point mid{(a.x + b.x) / 2 - dy * push, (a.y + b.y) / 2 + dx * push};
  Subdivide(path, a, mid, jag, rng, depth - 1);
  Subdivide(path, mid, b, jag, rng, depth - 1);
}

void DrawPath(Canvas& canvas, const std::vector<Point>& path, const BoltStyle& style) {
  // All glow goes down first, or a later piece's glow would cover an earlier core.
  for (std::size_t i = 1; i < path.size(); ++i) canvas.Stroke(path[i - 1], path[i], 3.2, style.glow);
  for (std::size_t i = 1; i < path.size(); ++i)
    canvas.Line(int(path[i - 1].x), int(path[i - 1].y), int(path[i].x), int(path[i].y), style.core);
}

}  // namespace

void DrawBolt(Canvas& canvas, Point from, Point to, const BoltStyle& style, Rng& rng) {
  std::vector<Point> path{from};
  Subdivide(path, from, to, style.jag, rng, 5);
  DrawPath(canvas, path, style);
  for (std::size_t i = 2; i + 2 < path.size(); ++i) {
    if (rng.Below(style.forkChance * 4) != 0) continue;
    const Point start = path[i];
    const double angle = std::atan2(to.y - from.y, to.x - from.x) + rng.Signed() * 1.2;
    const double length = 0.3 * std::hypot(to.x - start.x, to.y - start.y);
    const Point end{start.x + std::cos(angle) * length, start.y + std::sin(angle) * length};
    std::vector<Point> fork{start};
    Subdivide(fork, start, end, style.jag, rng, 3);
    DrawPath(canvas, fork, style);
  }
}
