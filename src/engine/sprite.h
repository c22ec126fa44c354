#pragma once
// A reference to a picture: a PNG file's path or a built-in art key such as
// "ui:tile". Loading the pixels is the renderer's job, not the sprite's.

#include <string>

namespace engine {

struct Sprite {
  std::string name;  // shown in tree dumps and logs; the file stem for files
  std::string path;  // file path or built-in art key

  // True when there is no picture at all.
  bool empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
