/*
 * Shows alerts as stacked dialogs under one holder object that outlives scene loads. open_ lists
 * them from bottom to top, and ShowOnlyTop keeps just the last one active, so closing it brings
 * back the one below. The OK button and CloseTop both end in Close. Dialogs are held by references
 * that turn null when their object is gone, so PruneGone runs before the list is relied on.
 */
#include "core/services/modal_alerts.h"

#include <algorithm>
#include <cmath>

#include "core/art.h"
#include "core/layer.h"
#include "core/panel_builder.h"
#include "core/text.h"
#include "core/ui_parts.h"
#include "engine/ui.h"

namespace vajeh {
namespace {

constexpr float kPanelWidth = 900;
constexpr float kPadding = 48;
constexpr float kTitleSize = 56;
constexpr float kMessageSize = 44;
constexpr float kLineHeight = 1.4f;
constexpr engine::Vec2 kButtonSize{360, 120};

// Rough width of a glyph of Persian or Latin text as a fraction of the font
// size; the panel only needs to be tall enough, not exact.
constexpr float kGlyphWidth = 0.5f;

// Counts wrapped lines by assuming a fixed glyph width. A width of 804 at size 44 gives 36 glyphs
// a line, so 40 glyphs count as 2 lines. The max keeps the divisor at 1 or more in a very narrow
// width.
int EstimatedLines(const std::string& text, float fontSize, float width) {
  const int perLine = std::max(1, static_cast<int>(width / (fontSize * kGlyphWidth)));
  int lines = 0;
  int inParagraph = 0;
  auto endParagraph = [&] {
    // Division rounded up; an empty paragraph still takes one line.
    lines += std::max(1, (inParagraph + perLine - 1) / perLine);
    inParagraph = 0;
  };
  for (size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    pos += DecodeCodePoint(text, pos, c);
    if (c == U'\n') {
      endParagraph();
    } else {
      ++inParagraph;  // one per code point, not per UTF-8 byte
    }
  }
  // Closes the last paragraph, which has no newline after it. Empty text therefore counts as one
  // line.
  endParagraph();
  return lines;
}

// A full-width row hanging `fromTop` below the top edge of its parent.
void TopRow(engine::Object& o, float fromTop, float height) {
  o.rect.anchorMin = {0, 1};
  o.rect.anchorMax = {1, 1};
  o.rect.pivot = {0.5f, 1};
  o.rect.anchoredPosition = {0, -fromTop};
  // The anchors span the parent's width, so this is a difference from it: 900 - 96 leaves 804, the
  // width the line estimate uses.
  o.rect.sizeDelta = {-2 * kPadding, height};
}

engine::Label& AddText(engine::Object& o, const std::string& text, float size, bool bold) {
  auto& label = o.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = size;
  label.bold = bold;
  label.color = art::kText;
  label.rightToLeft = true;
  label.align = engine::TextAlign::Center;
  label.wrap = true;
  return label;
}

}  // namespace

ModalAlerts::ModalAlerts(engine::World& world) : world_(world) {}

// The OK listeners capture `this`, so the dialogs must not outlive this object.
ModalAlerts::~ModalAlerts() {
  // The holder lives in the world, so a live holder means a live world.
  if (engine::Object* holder = holder_.get()) {
    world_.RemoveNow(*holder);
  }
}

// Made on first use, and made again if the earlier holder has gone.
engine::Object& ModalAlerts::Holder() {
  if (engine::Object* holder = holder_.get()) return *holder;
  engine::Object& holder = world_.Create("Alerts");
  Stretch(holder);
  holder.sortOrder = SortOrder(Layer::Dialogs);
  world_.DontDestroyOnLoad(holder);
  holder_ = &holder;
  return holder;
}

void ModalAlerts::ShowNativeAlert(const std::string& title, const std::string& message) {
  PruneGone();
  engine::Object& holder = Holder();
  engine::Object& dialog = BuildDialog(holder, title, message);
  // Added at the end, which makes it the top; ShowOnlyTop then hides the dialogs beneath.
  open_.push_back({&dialog, title, message});
  ShowOnlyTop();
}

engine::Object& ModalAlerts::BuildDialog(engine::Object& holder, const std::string& title,
                                         const std::string& message) {
  const float textWidth = kPanelWidth - 2 * kPadding;
  const float titleHeight = title.empty()
                                ? 0
                                : static_cast<float>(EstimatedLines(title, kTitleSize, textWidth)) *
                                      kTitleSize * kLineHeight;
  const float messageHeight = static_cast<float>(EstimatedLines(message, kMessageSize, textWidth)) *
                              kMessageSize * kLineHeight;
  const float titleGap = title.empty() ? 0 : kPadding / 2;
  // A one-line message with no title gives 48 + 61.6 + 48 + 120 + 48 = 325.6.
  const float panelHeight =
      kPadding + titleHeight + titleGap + messageHeight + kPadding + kButtonSize.y + kPadding;

  // The overlay takes the presses meant for what lies behind the dialog.
  PanelLook look;
  look.name = "AlertDialog";
  look.cardName = "Panel";
  // Long text cannot push the card past the canvas: a margin of 48 stays above and below.
  look.cardSize = {kPanelWidth, std::min(panelHeight, world_.canvasSize().y - 2 * kPadding)};
  look.cornerRadius = 36;
  look.cardColor = art::kPanelColor;
  PanelParts parts = BuildPanel(world_, &holder, look);
  engine::Object& dialog = *parts.root;
  // The card exists because both sides of cardSize are positive, and look.title is left empty
  // because the title is laid out here as a wrapping row.
  engine::Object& panel = *parts.card;

  if (!title.empty()) {
    engine::Object& titleRow = world_.Create("Title", &panel);
    TopRow(titleRow, kPadding, titleHeight);
    AddText(titleRow, title, kTitleSize, true);
  }
  engine::Object& messageRow = world_.Create("Message", &panel);
  TopRow(messageRow, kPadding + titleHeight + titleGap, messageHeight);
  AddText(messageRow, message, kMessageSize, false);

  engine::Object& ok = world_.Create("OkButton", &panel);
  ok.rect.anchorMin = ok.rect.anchorMax = {0.5f, 0};
  ok.rect.pivot = {0.5f, 0};
  ok.rect.anchoredPosition = {0, kPadding};
  ok.rect.sizeDelta = kButtonSize;
  auto& face = ok.AddComponent<engine::Picture>();
  face.sprite = art::Builtin(art::kButton);
  face.color = art::kAccent;
  // Half the button's height, so its ends are fully round.
  face.cornerRadius = kButtonSize.y / 2;
  engine::Object& okText = world_.Create("Label", &ok);
  Stretch(okText);
  AddText(okText, kOkLabel, kMessageSize, true).color = art::kTextOnAccent;
  // A reference, not a raw pointer: if the dialog has gone by the time of the press, Close
  // receives null and does nothing.
  engine::Ref<engine::Object> self(&dialog);
  ok.AddComponent<engine::Button>().AddListener([this, self] { Close(self.get()); });
  return dialog;
}

void ModalAlerts::Close(const engine::Object* dialog) {
  if (!dialog) return;
  auto it =
      std::find_if(open_.begin(), open_.end(), [&](const Dialog& d) { return d.root == dialog; });
  // Already closed: its entry is gone, so a repeated press has no effect.
  if (it == open_.end()) return;
  // Taken before the erase, which destroys the entry that `it` points to.
  engine::Object& root = *it->root;
  open_.erase(it);
  // Hidden now, gone at the end of the frame: the dialog below takes the
  // next press even when this one closes outside a frame.
  root.SetActive(false);
  world_.Remove(root);
  ShowOnlyTop();
}

bool ModalAlerts::CloseTop() {
  PruneGone();
  if (open_.empty()) return false;
  // PruneGone has just run, so the last entry still has its object.
  Close(open_.back().root.get());
  return true;
}

engine::Object* ModalAlerts::TopDialog() const {
  // Searches from the top down and skips dead entries, since a const method cannot prune them.
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (engine::Object* root = it->root.get()) return root;
  return nullptr;
}

std::vector<std::pair<std::string, std::string>> ModalAlerts::Shown() const {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const Dialog& d : open_)
    if (d.root) shown.emplace_back(d.title, d.message);
  return shown;
}

void ModalAlerts::PruneGone() {
  // Drops entries whose object was removed by something other than Close.
  std::erase_if(open_, [](const Dialog& d) { return !d.root; });
}

void ModalAlerts::ShowOnlyTop() {
  PruneGone();
  // With three open, only index 2 is active; with none, the loop does not run.
  for (size_t i = 0; i < open_.size(); ++i) open_[i].root->SetActive(i + 1 == open_.size());
}

}  // namespace vajeh
