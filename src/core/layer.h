#pragma once
// Objects that survive scene loads are roots of their own, drawn and
// hit-tested over the scene in the order of their layer (among equals, in
// the order they were made).
namespace vajeh {

enum class Layer : int {
  Scene = 0,
  Advertisement = 900,  // the stand-in advertisement, over every scene
  Dialogs = 1000,       // alerts and the curtain between scenes, over all the rest
};

// The object's sortOrder for `layer`.
constexpr int SortOrder(Layer layer) { return static_cast<int>(layer); }

}  // namespace vajeh
