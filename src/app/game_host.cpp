#include "app/game_host.h"

#if VAJEH_HAVE_VOICE
#include "platform/espeak/espeak_speech.h"
#else
#include "standins/no_voice.h"
#endif
#include "coins/coin_manager.h"
#include "scenes/game_scenes.h"
#include "screens/settings.h"

namespace vajeh {
namespace {

engine::Random MakeRandom(const std::optional<std::uint64_t>& seed) {
  return seed ? engine::Random(*seed) : engine::Random::FromEntropy();
}

constexpr const char* kPrefsFileName = "prefs.txt";

// The files the game keeps in the data folder: the only ones the start-up
// tidy may touch the left-overs of.
std::vector<std::string> GameFilesOfDataFolder() {
  return {kPrefsFileName, std::string(kPrefsFileName) + ".bak", CoinManager::kFileName,
          CoinManager::kBackupName};
}

// The pack's folder as an absolute path: the level pictures are named by
// their path in it, and a drawing that joins a relative folder to such a
// name again finds nothing (a relative --content-dir lost every picture).
GameOptions WithAbsoluteContent(GameOptions options) {
  std::error_code ec;
  if (const auto absolute = std::filesystem::absolute(options.contentDir, ec); !ec)
    options.contentDir = absolute;
  return options;
}

}  // namespace

GameHost::GameHost(GameOptions options)
    : options_(WithAbsoluteContent(std::move(options))),
      claim_(std::make_unique<engine::DataFolderClaim>(options_.dataDir, GameFilesOfDataFolder())),
      random_(MakeRandom(options_.seed)),
      resources_(options_.contentDir),
      data_(options_.dataDir) {
  for (const std::string& name : claim_->removed())
    log_.Info("Left-over file removed from the data folder: " + name);
  prefs_ = std::make_unique<engine::PreferenceStore>(data_.Path() / kPrefsFileName, &log_);
  if (options_.fixedClock) {
    clock_ = std::make_unique<engine::FrameClock>(*options_.fixedClock,
                                                  [this] { return world_ ? world_->time() : 0.0; });
  } else {
    clock_ = std::make_unique<engine::SystemClock>();
  }
  // Which copy of the pack plays, for a player whose installed game misbehaves.
  log_.Info("Content: " + options_.contentDir.string());
  std::vector<std::string> warnings;
  pack_ = LoadLevelPack(resources_, (options_.contentDir / "levels.json").string(), &warnings);
  for (const auto& warning : warnings) log_.Warning(warning);
  world_ = std::make_unique<engine::World>(engine::WorldServices{
      &log_, &random_, prefs_.get(), &resources_, &data_, clock_.get(), &audio_});
  reachability_.SetReachable(!options_.offline);
  alerts_ = std::make_unique<ModalAlerts>(*world_);
  ads_ = std::make_unique<StandinAds>(*world_);
  world_->Provide<AlertService>(alerts_.get());
  world_->Provide<LinkOpener>(&logLinkOpener_);
  world_->Provide<IntentLauncher>(&intents_);
  world_->Provide<Reachability>(&reachability_);
  world_->Provide<RewardAds>(ads_.get());
#if VAJEH_HAVE_VOICE
  speech_ = std::make_unique<EspeakSpeech>(log_, options_.voiceDataDir);
#else
  speech_ = std::make_unique<NoVoice>();
#endif
  world_->Provide<Speech>(speech_.get());
  RegisterGameScenes(*world_, pack_);
  // Only the menu's settings panel reads the switch; a game that starts on
  // another scene must not play sound the player turned off.
  ApplyStoredSoundState(*world_);
}

// The host does not own the opener: it must live as long as the world may use it.
void GameHost::UseLinkOpener(LinkOpener& opener) { world_->Provide<LinkOpener>(&opener); }

void GameHost::UseSpeech(std::unique_ptr<Speech> speech) {
  // The host owns the voice and the world holds a plain pointer, so both change together.
  speech_ = std::move(speech);
  world_->Provide<Speech>(speech_.get());
}

GameHost::~GameHost() {
  // A save whose folder refused its flush gets one more try at the end.
  engine::FlushFoldersLeftUnflushed();
}

}  // namespace vajeh
