#pragma once
// An RGBA pixel buffer the built-in art is painted into before it becomes a
// texture, and the anti-aliased shape filling it is painted with. Shapes are
// signed distance functions in pixels (negative inside), so every edge gets
// one pixel of smooth coverage whatever the size the art is made at.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/rgba.h"

namespace vajeh::render {

// Pixels are in the palette's colour type (core/rgba.h).
using vajeh::Rgba;

// Straight (not premultiplied) alpha, bytes R,G,B,A per pixel, rows top to
// bottom without padding (the byte order every front end uploads as is).
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  PixelImage() = default;
  PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  // No translucent pixel (and not empty): such art needs no blending.
  bool Opaque() const {
    bool opaque = !Empty();
    for (size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
    return opaque;
  }
  Rgba At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Source-over compositing of `color` at `coverage` (0 to 1).
  void Blend(int x, int y, Rgba color, float coverage) {
    int alpha = static_cast<int>(color.a * coverage + 0.5f);
    if (alpha > 0) BlendAlpha(&pixels[(static_cast<size_t>(y) * width + x) * 4], color, alpha);
  }
  // `color` over the pixels [x0, x1) of row y at its own alpha.
  void FillRow(int y, int x0, int x1, Rgba color);

  // Source-over in integers: `alpha` (1 to 255) is the colour's alpha times
  // its coverage. Over an empty or under an opaque pixel it is a plain store,
  // which is most of the pixels of the art.
  static void BlendAlpha(uint8_t* p, Rgba color, int alpha) {
    if (alpha >= 255 || p[3] == 0) {
      p[0] = color.r, p[1] = color.g, p[2] = color.b;
      p[3] = static_cast<uint8_t>(std::min(alpha, 255));
      return;
    }
    // In units of 1/255^2: the source's weight and the destination's.
    unsigned sw = static_cast<unsigned>(alpha) * 255;
    unsigned dw = p[3] * (255u - static_cast<unsigned>(alpha));
    unsigned out = sw + dw;
    auto mix = [&](unsigned s, unsigned d) {
      return static_cast<uint8_t>((s * sw + d * dw + out / 2) / out);
    };
    p[0] = mix(color.r, p[0]);
    p[1] = mix(color.g, p[1]);
    p[2] = mix(color.b, p[2]);
    p[3] = static_cast<uint8_t>((out + 127) / 255);
  }
};

// Whether a distance function says its shape is convex (plain lambdas do not).
template <class T>
constexpr bool IsConvex() {
  if constexpr (requires { std::remove_cvref_t<T>::kConvex; })
    return std::remove_cvref_t<T>::kConvex;
  else
    return false;
}

// Paints `color` wherever sdf(x, y) < 0 within [x0, x1) x [y0, y1), sampling
// pixel centres. Shapes that say they are convex (kConvex) are painted by
// rows: the distance is worked out only towards each row's two edges, and
// the covered middle is one row fill.
template <class Sdf>
void FillSdf(PixelImage& image, float x0, float y0, float x1, float y1, Sdf&& sdf, Rgba color) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(image.width, static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(image.height, static_cast<int>(std::ceil(y1)) + 1);
  auto edge = [&](int x, int y) {
    float coverage = std::clamp(0.5f - sdf(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
    if (coverage > 0) image.Blend(x, y, color, coverage);
    return coverage >= 1.0f;
  };
  for (int y = iy0; y < iy1; ++y) {
    if constexpr (IsConvex<Sdf>()) {
      // Along a row a convex shape's distance falls, then rises: walk in
      // from both ends until a pixel is fully covered.
      int left = ix0, right = ix1 - 1;
      while (left <= right && !edge(left, y)) ++left;
      while (right > left && !edge(right, y)) --right;
      if (left + 1 < right) image.FillRow(y, left + 1, right, color);
    } else {
      for (int x = ix0; x < ix1; ++x) edge(x, y);
    }
  }
}
template <class Sdf>
void FillSdf(PixelImage& image, Sdf&& sdf, Rgba color) {
  FillSdf(image, 0, 0, static_cast<float>(image.width), static_cast<float>(image.height), sdf,
          color);
}

// Distance functions of the shapes the art is made of.
namespace shape {

// Rounded rectangle given by its edges and corner radius.
struct RoundRect {
  static constexpr bool kConvex = true;
  float cx, cy, hw, hh, radius;
  RoundRect(float left, float top, float right, float bottom, float r)
      : cx((left + right) / 2),
        cy((top + bottom) / 2),
        hw((right - left) / 2),
        hh((bottom - top) / 2),
        radius(std::clamp(r, 0.0f, std::min(hw, hh))) {}
  float operator()(float x, float y) const {
    float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
  }
};

struct Circle {
  static constexpr bool kConvex = true;
  float cx, cy, radius;
  Circle(float x, float y, float r) : cx(x), cy(y), radius(r) {}
  float operator()(float x, float y) const {
    float dx = x - cx, dy = y - cy;
    return std::sqrt(dx * dx + dy * dy) - radius;
  }
};

// A line from (ax, ay) to (bx, by) with round caps, `width` thick.
struct Segment {
  static constexpr bool kConvex = true;
  float ax, ay, bx, by, width;
  Segment(float x0, float y0, float x1, float y1, float w)
      : ax(x0), ay(y0), bx(x1), by(y1), width(w) {}
  float operator()(float x, float y) const {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float ox = px - dx * t, oy = py - dy * t;
    return std::sqrt(ox * ox + oy * oy) - width / 2;
  }
};

// A closed polygon, points in order (either winding).
struct Polygon {
  static constexpr bool kConvex = false;  // stars and gears are not
  std::vector<float> xs, ys;
  float operator()(float x, float y) const {
    size_t n = xs.size();
    float best = 1e30f;  // squared: one root for the nearest edge
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float ex = xs[j] - xs[i], ey = ys[j] - ys[i];
      float wx = x - xs[i], wy = y - ys[i];
      float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
      float ox = wx - ex * t, oy = wy - ey * t;
      best = std::min(best, ox * ox + oy * oy);
      if (((ys[i] > y) != (ys[j] > y)) &&
          (x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]))
        inside = !inside;
    }
    float distance = std::sqrt(best);
    return inside ? -distance : distance;
  }
};

// Shape combinations.
// A shape made of others; convex only where the makers say so.
template <class F, bool Convex>
struct Combined {
  static constexpr bool kConvex = Convex;
  F f;
  float operator()(float x, float y) const { return f(x, y); }
};
template <bool Convex, class F>
Combined<F, Convex> Combine(F f) {
  return {f};
}

template <class A, class B>
auto Subtract(A a, B b) {
  return Combine<false>([=](float x, float y) { return std::max(a(x, y), -b(x, y)); });
}
template <class A, class B>
auto Intersect(A a, B b) {  // of two convex shapes is convex
  return Combine < IsConvex<A>() &&
         IsConvex<B>() > ([=](float x, float y) { return std::max(a(x, y), b(x, y)); });
}
// The band of width `width` along the outline of `a`.
template <class A>
auto Outline(A a, float width) {
  return Combine<false>(
      [=](float x, float y) { return std::fabs(a(x, y) + width / 2) - width / 2; });
}
// `a` grown (positive) or shrunk (negative) by `amount`.
template <class A>
auto Grow(A a, float amount) {
  return Combine<IsConvex<A>()>([=](float x, float y) { return a(x, y) - amount; });
}

}  // namespace shape
}  // namespace vajeh::render
