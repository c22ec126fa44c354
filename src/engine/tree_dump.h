#pragma once
// A text picture of an object tree for debugging and short golden checks.
// One object a line, indented two spaces per level:
//   Name #tag (inactive) "label text" @(x,y)
// The tag part only when the tag is set, "(inactive)" only when the object's
// own flag is off, the label part only when the object has a label; @(x,y) is
// the rectangle's anchored position.

#include <string>

namespace engine {

class Object;

std::string DumpTree(const Object& root);

}  // namespace engine
