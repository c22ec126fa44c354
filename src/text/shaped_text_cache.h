#pragma once
// Keeps what was made from a label's text and style (its RgbaImage, or the
// renderer's texture built from it) so a label is shaped and rasterised once
// and reused until its text, size, colour or any other style field changes.
// Generic over the stored value so the renderer can keep textures directly:
// the cache owns values and destroys the least recently used one when full.

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "text/text_style.h"

namespace vajeh::text {

struct ShapedTextKey {
  std::string text;
  TextStyle style;
  bool operator==(const ShapedTextKey&) const = default;
};

struct ShapedTextKeyHash {
  size_t operator()(const ShapedTextKey& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    const TextStyle& s = key.style;
    // +0.0f folds -0.0f into 0.0f, which compare equal.
    for (float f : {s.sizePx, s.wrapWidthPx, s.lineSpacing}) mix(std::hash<float>{}(f + 0.0f));
    mix((size_t{s.r} << 24) | (size_t{s.g} << 16) | (size_t{s.b} << 8) | s.a);
    mix((static_cast<size_t>(s.align) << 2) | (size_t{s.bold} << 1) | size_t{s.rightToLeft});
    return h;
  }
};

template <class Value>
class ShapedTextCache {
 public:
  // capacity 0 is treated as 1: the entry just made must survive its return.
  explicit ShapedTextCache(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // The stored value for (text, style), made with make(text, style) on a miss.
  // The reference stays valid until the entry is evicted or the cache cleared.
  template <class Make>
  Value& GetOrMake(std::string_view text, const TextStyle& style, Make&& make) {
    ShapedTextKey key{std::string(text), style};
    if (auto found = index_.find(key); found != index_.end()) {
      entries_.splice(entries_.begin(), entries_, found->second);
      return found->second->second;
    }
    Value value = make(std::string_view(key.text), style);
    entries_.emplace_front(std::move(key), std::move(value));
    index_.emplace(entries_.front().first, entries_.begin());
    while (entries_.size() > capacity_) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return entries_.front().second;
  }

  // Looks up without making; also marks the entry as recently used.
  Value* Find(std::string_view text, const TextStyle& style) {
    auto found = index_.find(ShapedTextKey{std::string(text), style});
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
  }

  size_t Size() const { return entries_.size(); }
  size_t Capacity() const { return capacity_; }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

 private:
  using Entry = std::pair<ShapedTextKey, Value>;
  size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<ShapedTextKey, typename std::list<Entry>::iterator, ShapedTextKeyHash> index_;
};

}  // namespace vajeh::text
