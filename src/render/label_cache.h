#pragma once
// The painted text of each label on screen, kept until the label's look
// changes or the label is gone, so a still screen paints no text again; and
// where a painted block sits in its label's rectangle. Both drawings keep
// their labels so: the pixel drawing as images, the window as textures
// (`Kept` is what an entry holds beside the painted label).
#include <memory>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/ui.h"
#include "render/label_painter.h"

namespace vajeh::render {

template <class Kept = std::monostate>
class LabelCache {
 public:
  struct Entry {
    std::weak_ptr<char> alive;
    LabelLook look;
    LabelImage painted;
    Kept kept{};
  };

  // The entry of `label` shown with `look`. When the label is new or looks
  // otherwise now, `paint()` makes its LabelImage and `keep(painted)` what
  // the entry keeps beside it (it may take the pixels out of the painting).
  template <class Paint, class Keep>
  Entry& Find(const engine::Label& label, const LabelLook& look, Paint&& paint, Keep&& keep) {
    auto found = entries_.find(&label);
    if (found != entries_.end() &&
        (found->second.alive.expired() || !(found->second.look == look))) {
      entries_.erase(found);
      found = entries_.end();
    }
    if (found == entries_.end()) {
      Entry entry;
      entry.alive = label.LifetimeToken();
      entry.look = look;
      entry.painted = paint();
      ++paints_;
      entry.kept = keep(entry.painted);
      found = entries_.emplace(&label, std::move(entry)).first;
    }
    return found->second;
  }
  // The same, painted with `painter`, for a cache that keeps nothing beside
  // the painted label.
  Entry& Find(const engine::Label& label, const LabelLook& look, LabelPainter& painter) {
    return Find(
        label, look, [&] { return painter.Paint(look); }, [](const LabelImage&) { return Kept{}; });
  }

  // Forgets the labels that are gone.
  void DropDead() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.alive.expired(); });
  }

  size_t size() const { return entries_.size(); }
  int paints() const { return paints_; }  // label images made so far

 private:
  std::unordered_map<const engine::Label*, Entry> entries_;
  int paints_ = 0;
};

// The top-left corner of the painted block in the label's rectangle of
// `width` by `height`, on whole pixels: across as the label aligns, centred
// down.
engine::Vec2 PaintedBlockCorner(engine::TextAlign align, const LabelImage& painted, float width,
                                float height);

}  // namespace vajeh::render
