#pragma once
// Paired measurements: the game's figure (A) and the bare baseline's (B)
// taken alternately in the same run, so both see the same machine, and
// summed up as medians. The ratio is the median of the pairs' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Pairs {
  std::vector<double> game, bare, ratio;
  void Add(double a, double b) {
    game.push_back(a);
    bare.push_back(b);
    ratio.push_back(b > 0 ? a / b : 0);
  }
  // Counters in the unit the values were taken in.
  void Report(benchmark::State& state) const {
    state.counters["game"] = Median(game);
    state.counters["bare"] = Median(bare);
    state.counters["ratio"] = Median(ratio);
    state.counters["pairs"] = static_cast<double>(game.size());
  }
};

// Runs `pairs` alternations of `a` and `b`, each returning its figure; the
// order within a pair flips every time, so neither always goes first.
inline Pairs Alternate(int pairs, const std::function<double()>& a,
                       const std::function<double()>& b) {
  Pairs out;
  for (int i = 0; i < pairs; ++i) {
    double x, y;
    if (i % 2 == 0) {
      x = a();
      y = b();
    } else {
      y = b();
      x = a();
    }
    out.Add(x, y);
  }
  return out;
}

}  // namespace bench
