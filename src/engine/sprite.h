#pragma once
#include <string>

namespace engine {

// A picture reference: `path` is a file path or a built-in art key such as
// "ui:tile"; `name` is the picture's name (a file's name without extension).
struct Sprite {
  std::string name;
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
