/*
 * Writes an object tree as indented text, each parent before its children, with all levels
 * appending to one shared string.
 */
#include "engine/tree_dump.h"

#include <cmath>
#include <cstdio>

#include "engine/object.h"
#include "engine/ui.h"

namespace engine {
namespace {

std::string Number(float value) {
  char buffer[32];
  // Keeps one decimal, and %g drops a trailing zero: 12.34 gives "12.3", 12.04 gives "12".
  float rounded = std::round(value * 10) / 10;
  // Negative zero compares equal to 0, so -0.04, rounded to -0, is replaced by plain 0.
  if (rounded == 0) rounded = 0;  // no "-0"
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(rounded));
  return buffer;
}

void DumpInto(const Object& object, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += object.name;
  if (!object.tag.empty()) out += " #" + object.tag;
  if (!object.activeSelf()) out += " (inactive)";
  if (const auto* label = object.GetComponent<Label>()) out += " \"" + label->text + "\"";
  out += " @(" + Number(object.rect.anchoredPosition.x) + "," +
         Number(object.rect.anchoredPosition.y) + ")\n";
  for (int i = 0; i < object.childCount(); ++i) DumpInto(object.child(i), depth + 1, out);
}

}  // namespace

std::string DumpTree(const Object& root) {
  std::string out;
  DumpInto(root, 0, out);
  return out;
}

}  // namespace engine
