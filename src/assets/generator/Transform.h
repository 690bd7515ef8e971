#pragma once
#include <initializer_list>
#include <vector>

#include "Canvas.h"

// Places a shape designed in its own units: scale, then move. Lets one
// drawing serve a sprite and its small icon.
struct Transform {
  double scale = 1, dx = 0, dy = 0;
  Point operator()(Point p) const { return {p.x * scale + dx, p.y * scale + dy}; }
  double operator()(double length) const { return length * scale; }
  std::vector<Point> operator()(std::initializer_list<Point> shape) const {
    std::vector<Point> out;
    for (const Point& p : shape) out.push_back((*this)(p));
    return out;
  }
};
