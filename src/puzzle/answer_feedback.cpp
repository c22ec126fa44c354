#include "puzzle/answer_feedback.h"

#include <algorithm>

#include "core/access_settings.h"
#include "core/art.h"
#include "core/motion.h"
#include "core/text.h"
#include "engine/log.h"
#include "engine/world.h"
#include "puzzle/board.h"

namespace vajeh {

WrongAnswerListener::~WrongAnswerListener() = default;

namespace {

// The red of the palette, strong enough to read through the slots' cream.
const engine::Color kWrongTint{art::kDanger.r, art::kDanger.g, art::kDanger.b, 0.75f};

}  // namespace

std::string WrongAnswerLogLine(const std::string& spelled) {
  return "❌ جواب درست نیست: " + spelled;
}

std::string NearAnswerLogLine(const std::string& spelled) {
  return "🤏 نزدیک شدی: " + spelled;
}

void AnswerFeedback::Start() {
  soundPlayer_ = FindSoundPlayer(world());
  if (toast) toast->SetActive(false);
}

bool AnswerFeedback::IsNearAnswer(const std::string& spelled) const {
  const std::string shown = Normalize(spelled);
  return std::any_of(alsoClose.begin(), alsoClose.end(),
                     [&](const std::string& close) { return Normalize(close) == shown; });
}

void AnswerFeedback::OnWrongAnswer(const std::string& spelled) {
  const bool near = IsNearAnswer(spelled);
  world().log().Info(near ? NearAnswerLogLine(spelled) : WrongAnswerLogLine(spelled));
  if (soundPlayer_) soundPlayer_->PlayWrong();
  if (answerRows) {
    // The shake is motion; the red flash says the same thing without it.
    if (!ReduceMotion(world())) motion::Play(*answerRows, "Shake", motion::Shake());
    // On each row, so a flash and a shake of the parent never take each
    // other's place on one animator.
    for (engine::Object* row : Board::Read(nullptr, answerRows.get()).rows)
      motion::Play(*row, "Flash", motion::Flash(kWrongTint));
  }
  if (near) ShowToast();
}

void AnswerFeedback::ShowToast() {
  if (!toast) return;
  toast->SetActive(true);
  motion::Play(*toast, "Show", ReduceMotion(world()) ? motion::FadeIn() : motion::PopIn());
  if (toastTask_) CancelInvoke(toastTask_);
  engine::Ref<engine::Object> shown = toast;
  toastTask_ = Invoke(toastSeconds, [this, shown] {
    toastTask_ = 0;
    if (shown) shown->SetActive(false);
  });
}

void AnswerFeedback::RemapReferences(const engine::InstantiateMap& map) {
  map.Remap(answerRows);
  map.Remap(toast);
}

}  // namespace vajeh
