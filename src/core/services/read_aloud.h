#pragma once
// A speaker button: reads the labels of `texts` aloud through the world's
// Speech, on the voice line of the game's sound output, so the sound switch
// silences it like every other sound. A second press stops the reading, and
// leaving the screen stops it too. While it reads, the button shows a lit
// speaker that swells gently (still, with reduce motion), and goes back to
// its own picture when the voice ends or is stopped. Without a Persian voice the button hides
// itself as it is first shown (the voice logged its one warning already).

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace vajeh {

class ReadAloud : public engine::Cloneable<ReadAloud, engine::Behaviour> {
 public:
  // Authored: the objects whose first labels are read, in this order.
  std::vector<engine::Ref<engine::Object>> texts;
  // Authored: read as soon as the button starts when the player asked for
  // clues to be read as a level opens ("ReadClueAloud").
  bool readOnOpen = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void RemapReferences(const engine::InstantiateMap& map) override;

  // Reads, or stops the reading this button started while it still plays.
  void Toggle();
  void Read();
  void Stop();
  // What Read() says: the labels' texts, each ending a sentence.
  std::string Text() const;
  bool reading() const;

 private:
  void ShowSpeaking(bool speaking);
  bool startedReading_ = false;
  bool shownSpeaking_ = false;
};

}  // namespace vajeh
