#pragma once
// Painted art kept by name (art, size, palette and tint) under a memory
// budget: once past it, art not drawn for the longest time is let go, but
// never what the current frame drew, however far past the budget one
// screen's art may be (letting that go would paint it again every frame).
// The window's textures and the pixel drawing's images are kept alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace vajeh::render {

template <class Art>
class ArtCache {
 public:
  static constexpr size_t kDefaultBudgetBytes = 8u << 20;  // a few screens' worth of art

  struct Entry {
    Art art;
    size_t bytes = 0;
    bool opaque = false;  // no translucent pixel
    std::uint64_t lastUse = 0;
  };

  explicit ArtCache(size_t budgetBytes = kDefaultBudgetBytes) : budgetBytes_(budgetBytes) {}

  // Starts a frame: what is found or added from now on is spared until the
  // next frame starts.
  void BeginFrame() { ++frame_; }

  // The entry named `id`, marked as drawn this frame; null when there is none.
  Entry* Find(const std::string& id) {
    auto found = entries_.find(id);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second;
  }

  // Keeps `art` under `id` and lets older art go while past the budget.
  // `dropped` is called with each entry let go. Entries stay where they are
  // until let go, so pointers to this frame's entries hold for the frame.
  template <class OnDrop>
  Entry& Add(const std::string& id, Art art, size_t bytes, bool opaque, OnDrop dropped) {
    Entry& entry = entries_[id];
    bytes_ -= entry.bytes;
    entry = Entry{std::move(art), bytes, opaque, frame_};
    bytes_ += bytes;
    while (bytes_ > budgetBytes_) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUse < frame_ &&
            (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
          oldest = it;
      if (oldest == entries_.end()) break;  // all of it is on screen now
      dropped(oldest->second);
      bytes_ -= oldest->second.bytes;
      entries_.erase(oldest);
    }
    return entry;
  }
  Entry& Add(const std::string& id, Art art, size_t bytes, bool opaque) {
    return Add(id, std::move(art), bytes, opaque, [](const Entry&) {});
  }

  size_t count() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  size_t budgetBytes_;
  size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace vajeh::render
