#include "scenes/level_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/art.h"
#include "core/level_pack.h"
#include "core/panel_builder.h"
#include "core/services/read_aloud.h"
#include "core/services/sharing.h"
#include "engine/world.h"
#include "layout/flex_layout.h"
#include "puzzle/answer_feedback.h"
#include "puzzle/keyboard_controls.h"
#include "puzzle/letter_motion.h"
#include "puzzle/letter_shuffle.h"
#include "puzzle/level.h"
#include "puzzle/win_celebration.h"
#include "scenes/scene_parts.h"
#include "scenes/transition_curtain.h"
#include "screens/confetti.h"
#include "screens/share_win.h"

namespace vajeh {
namespace {

using engine::Object;
using engine::Vec2;

// Children of a flex container are anchored at its top-left corner.
constexpr float kTile = 130;  // letter buttons, slots and placed letters
constexpr float kTileGap = 14;
constexpr float kRowWidth = 1000;
constexpr float kLetterFont = 68;
constexpr float kAnswerRowGap = 22;
// From the top of the screen: the clue's card under the coin balance, and
// the answer rows in the middle of the room between it and the hint and
// clear buttons over the letters.
constexpr float kClueCardTop = 190;
constexpr float kClueCardHeight = 380;
constexpr float kControlsTop = 1180;

size_t WordCount(const std::string& answer) {
  return static_cast<size_t>(std::count(answer.begin(), answer.end(), ' ')) + 1;
}

FlexLayout& AddFlex(Object& object, float horizontalGap, float verticalGap, bool wrap) {
  auto& flex = object.AddComponent<FlexLayout>();
  flex.horizontalGap = horizontalGap;
  flex.verticalGap = verticalGap;
  flex.wrap = wrap;
  flex.center = true;
  return flex;
}

Object& AddLetterLabel(engine::World& world, Object& tile, engine::Color color) {
  Object& text = world.Create("Text", &tile);
  Stretch(text);
  AddLabel(text, "", kLetterFont, color).bold = true;
  return text;
}

// A round speaker button that reads the labels of `texts` aloud.
ReadAloud& AddSpeakButton(engine::World& world, const char* name, Object& parent, Vec2 anchor,
                          Vec2 position, float size, std::vector<engine::Ref<Object>> texts) {
  Object& speak = world.Create(name, &parent);
  Place(speak, anchor, kCenter, position, {size, size});
  AddPicture(speak, art::kSoundOn);
  auto& button = speak.AddComponent<engine::Button>();
  auto& reader = speak.AddComponent<ReadAloud>();
  reader.texts = std::move(texts);
  engine::Ref<ReadAloud> readerRef(&reader);
  button.AddListener([readerRef] {
    if (readerRef) readerRef->Toggle();
  });
  return reader;
}

struct Templates {
  Object* word;
  Object* letterEmpty;
  Object* letterFill;
};

Templates BuildTemplates(engine::World& world, Object& screen) {
  Object& holder = world.Create("Templates", &screen);
  holder.SetActive(false);

  Object& word = world.Create("Word", &holder);
  Place(word, kTopLeft, kCenter, {0, 0}, {kRowWidth, kTile});
  // A word too long for the screen's width shrinks as a whole.
  AddFlex(word, kTileGap, 0, false).shrinkToFit = true;

  Object& empty = world.Create("LetterEmpty", &holder);
  Place(empty, kTopLeft, kCenter, {0, 0}, {kTile, kTile});
  AddPicture(empty, art::kAnswerSlot).cornerRadius = 18;

  Object& fill = world.Create("LetterFill", &holder);
  fill.tag = kLetterFillTag;
  Place(fill, kTopLeft, kCenter, {0, 0}, {kTile, kTile});
  AddPicture(fill, art::kPlacedLetter).cornerRadius = 18;
  fill.AddComponent<engine::Button>();
  AddLetterLabel(world, fill, art::kText);
  return {&word, &empty, &fill};
}

struct WinPanelParts {
  Object& panel;
  engine::Picture& picture;
  Object& next;
  Object& levels;
};

WinPanelParts BuildWinPanel(engine::World& world, Object& screen, const LevelData& data) {
  PanelLook look;
  look.name = "WinPanel";
  look.cardName = "Panel";
  look.cardSize = {920, 1100};
  PanelParts parts = BuildPanel(world, &screen, look);
  Object& panel = *parts.root;
  Object& overlay = *parts.overlay;

  // The level's picture on the reader's left of the answer: seen only once
  // the answer is found, since it would give the answer away.
  Object& picture = world.Create("Picture", &panel);
  Place(picture, kCenter, kCenter, {-235, 265}, {280, 280});
  auto& image = picture.AddComponent<engine::Picture>();
  image.raycastTarget = false;

  Object& answer = world.Create("AnswerText", &panel);
  Place(answer, kCenter, kCenter, {155, 310}, {500, 180});
  auto& answerLabel = AddLabel(answer, "", 84, art::kAccent);
  answerLabel.bold = true;
  answerLabel.rightToLeft = true;
  // Above the title, so its flight up to the balance never crosses it.
  Object& coins = world.Create("CoinLine", &panel);
  Place(coins, kCenter, kCenter, {155, 455}, {440, 80});
  auto& coinLabel = AddLabel(coins, "", 54, art::kHintText);
  coinLabel.bold = true;
  coins.SetActive(false);
  Object& reason = world.Create("ReasonText", &panel);
  Place(reason, kCenter, kCenter, {0, -20}, {820, 260});
  AddLabel(reason, "", 44, art::kText).rightToLeft = true;
  Object& last = world.Create("LastLevelText", &panel);
  Place(last, kCenter, kCenter, {0, -195}, {820, 100});
  AddLabel(last, "", 40, art::kTextMuted).bold = true;
  last.SetActive(false);

  Object& next = world.Create("NextButton", &panel);
  Place(next, kCenter, kCenter, {0, -320}, {600, 130});
  AddTextButton(world, next, "مرحله‌ی بعد").startsFocus = true;
  Object& levels = world.Create("LevelsButton", &panel);
  Place(levels, kCenter, kCenter, {0, -465}, {560, 110});
  AddTextButton(world, levels, "فهرست مرحله‌ها");
  // The card's top corner on the reader's left, clear of the answer.
  AddSpeakButton(world, "AnswerSpeaker", panel, kCenter, {-385, 475}, 100, {&answer, &reason});
  // Where the device can share (the page): the other top corner, clear of
  // the answer.
  if (world.Service<Sharing>()) {
    Object& share = world.Create("ShareButton", &panel);
    Place(share, kCenter, kCenter, {250, 460}, {340, 100});
    engine::Ref<ShareWin> controller(&share.AddComponent<ShareWin>());
    AddTextButton(world, share, "اشتراک‌گذاری").AddListener([controller] {
      if (controller) controller->Share();
    });
  }

  // Over the card, from its top edge.
  Object& confetti = world.Create("Confetti", &panel);
  Place(confetti, kCenter, kCenter, {0, 300}, {900, 300});
  confetti.AddComponent<Confetti>();

  auto& celebration = panel.AddComponent<WinCelebration>();
  celebration.overlay = &overlay;
  celebration.confetti = &confetti;
  celebration.coinLine = &coinLabel;
  celebration.lastLevel = last.GetComponent<engine::Label>();
  celebration.nextCaption = next.child(0).GetComponent<engine::Label>();
  celebration.nextButton = next.GetComponent<engine::Button>();
  celebration.levelsButton = &levels;
  celebration.title = data.title;
  return {panel, image, next, levels};
}

// Which level this is, and its clue with a speaker that reads it on opening.
void BuildClue(engine::World& world, Object& screen, const LevelData& data) {
  // Between the coin balance and the back button.
  Object& header = world.Create("LevelHeader", &screen);
  Place(header, {1, 1}, kCenter, {-265, -100}, {190, 90});
  auto& headerLabel = AddLabel(header, "", 42, art::kText);
  headerLabel.bold = true;
  headerLabel.wrap = false;
  if (data.number > 0) headerLabel.text = "مرحله " + std::to_string(data.number);

  // The clue on a card of its own below the coin balance (which sits on its
  // own layer at the top): the question is the first thing read.
  Object& clueCard = world.Create("ClueCard", &screen);
  Place(clueCard, kTop, kTop, {0, -kClueCardTop}, {kRowWidth, kClueCardHeight});
  AddPicture(clueCard, art::kPanel).cornerRadius = 36;
  clueCard.GetComponent<engine::Picture>()->raycastTarget = false;
  Object& clue = world.Create("Clue", &screen);
  Place(clue, kTop, kTop, {0, -kClueCardTop - 30}, {kRowWidth - 80, kClueCardHeight - 60});
  AddLabel(clue, data.clue, 56, art::kText);
  // Across the top from the back button.
  AddSpeakButton(world, "ClueSpeaker", screen, kTopLeft, {110, -110}, 120, {&clue}).readOnOpen =
      true;
}

// Where the word is put together: the answer rows, the letter buttons, the
// clear button and the toast that says how close a wrong answer was.
struct PlayParts {
  Object& answer;
  Object& letters;
  Object& clearButton;
  Object& toast;
};

PlayParts BuildPlayArea(engine::World& world, Object& screen, const LevelData& data) {
  // One row per word, their block in the middle of the room under the card.
  const auto words = static_cast<float>(WordCount(data.answer));
  const float block = words * kTile + (words - 1) * kAnswerRowGap;
  const float room = kControlsTop - (kClueCardTop + kClueCardHeight);
  const float answerTop = kClueCardTop + kClueCardHeight + std::max(0.0f, (room - block) / 2);
  Object& answer = world.Create("Answer", &screen);
  Place(answer, kTop, kTop, {0, -answerTop}, {kRowWidth, std::max(block, room)});
  AddFlex(answer, 0, kAnswerRowGap, true);

  Object& letters = world.Create("Letters", &screen);
  Place(letters, kBottom, kBottom, {0, 110}, {kRowWidth, 3 * kTile + 2 * kTileGap});
  AddFlex(letters, kTileGap, kTileGap, true);
  for (int i = 0; i < data.letterButtons; ++i) {
    Object& tile = world.Create("LetterButton", &letters);
    Place(tile, kTopLeft, kCenter, {0, 0}, {kTile, kTile});
    AddPicture(tile, art::kLetterTile).cornerRadius = 18;
    // A keyboard player starts on the letters, the heart of the screen.
    tile.AddComponent<engine::Button>().startsFocus = true;
    AddLetterLabel(world, tile, art::kText);
  }

  Object& clearButton = world.Create("ClearButton", &screen);
  Place(clearButton, kBottom, kBottom, {0, 600}, {400, 96});
  AddTextButton(world, clearButton, "پاک کردن همه");

  // Over the answer rows' top edge, under every panel.
  Object& toast = world.Create("Toast", &screen);
  Place(toast, kTop, kTop, {0, -(answerTop - 130)}, {560, 120});
  AddPicture(toast, art::kButton).color = art::kHint;
  toast.GetComponent<engine::Picture>()->raycastTarget = false;
  Object& toastText = world.Create("Text", &toast);
  Stretch(toastText);
  AddLabel(toastText, "نزدیک شدی!", 54, art::kTextOnAccent).bold = true;
  return {answer, letters, clearButton, toast};
}

// Across from the hint button: deals the letters new places on screen.
LetterShuffle& AddShuffleButton(engine::World& world, Object& screen) {
  Object& button = world.Create("ShuffleButton", &screen);
  Place(button, kBottomLeft, kBottomLeft, {50, 590}, {150, 150});
  AddPicture(button, art::kButton).cornerRadius = 75;
  Object& mark = world.Create("Text", &button);
  Stretch(mark);
  AddLabel(mark, "🔀", 80, art::kTextOnAccent);
  auto& shuffle = button.AddComponent<LetterShuffle>();
  button.AddComponent<engine::Button>().AddListener(
      [target = engine::Ref<LetterShuffle>(&shuffle)] {
        if (target) target->Shuffle();
      });
  return shuffle;
}

// The level's controller and the behaviours beside it, wired to the parts
// they play with.
Level& AddLevelController(engine::World& world, Object& screen, const LevelData& data,
                          const PlayParts& play, Object& hintPanel, Object& winPanel,
                          const Templates& templates) {
  Object& controller = world.Create("Level", &screen);
  auto& level = controller.AddComponent<Level>();
  level.hintPanel = &hintPanel;
  level.answer = data.answer;
  level.reason = data.reason;
  level.decoys = data.decoys;
  level.winPanel = &winPanel;
  level.letters = &play.letters;
  level.answerObject = &play.answer;
  level.wordTemplate = templates.word;
  level.letterEmptyTemplate = templates.letterEmpty;
  level.letterFillTemplate = templates.letterFill;
  level.clearButton = &play.clearButton;
  winPanel.GetComponent<WinCelebration>()->level = &level;
  engine::Ref<Level> levelRef(&level);
  play.clearButton.GetComponent<engine::Button>()->AddListener([levelRef] {
    if (levelRef) levelRef->ClearAllFilledLetters();
  });
  controller.AddComponent<KeyboardControls>().level = &level;
  auto& feedback = controller.AddComponent<AnswerFeedback>();
  feedback.answerRows = &play.answer;
  feedback.toast = &play.toast;
  feedback.alsoClose = data.alsoClose;
  controller.AddComponent<LetterMotion>().level = &level;
  return level;
}

}  // namespace

LevelScene BuildLevelScene(engine::World& world, const LevelData& data) {
  Object& screen = CreateScreen(world, "LevelScreen");
  BuildClue(world, screen, data);
  const PlayParts play = BuildPlayArea(world, screen, data);
  LetterShuffle& shuffle = AddShuffleButton(world, screen);

  Object& hintPanel = world.Create("HintPanel", &screen);
  Stretch(hintPanel);
  hintPanel.SetActive(false);

  WinPanelParts win = BuildWinPanel(world, screen, data);
  Templates templates = BuildTemplates(world, screen);
  Level& level = AddLevelController(world, screen, data, play, hintPanel, win.panel, templates);
  shuffle.level = &level;

  // The win panel's way on closes the scene with the same fade as the menus.
  AddTransitionCurtain(world);
  AddSoundPlayer(world);
  return {screen, level, win.picture, hintPanel, win.panel, win.next, win.levels};
}

}  // namespace vajeh
