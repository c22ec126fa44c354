#pragma once
// The game put together without a window: the services, the world, the level
// pack and the scene list. The headless driver and the desktop front end build on
// it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/level_pack.h"
#include "core/services/modal_alerts.h"
#include "core/services/speech.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/data_folder_claim.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "standins/log_link_opener.h"
#include "standins/no_intents.h"
#include "standins/reachability.h"
#include "standins/standin_ads.h"

namespace vajeh {

struct GameOptions {
  std::filesystem::path dataDir;      // preferences and coin file; created when missing
  std::filesystem::path contentDir;   // the level pack and its pictures and sounds
  std::optional<std::uint64_t> seed;  // fixed draws for tests and scripts
  // A device clock that starts there and moves with the frames' time only.
  std::optional<engine::WallTime> fixedClock;
  bool offline = false;  // the internet reads as unreachable
  // eSpeak's data folder for the voice that reads aloud; the system's when
  // not given.
  std::optional<std::filesystem::path> voiceDataDir = std::nullopt;
};

class GameHost {
 public:
  // Claims the data folder for this run (engine/data_folder_claim.h: a
  // folder that cannot serve or that another game holds throws
  // DataFolderError), loads the preferences from <dataDir>/prefs.txt and the
  // pack from the content folder, then registers the scenes. A broken pack
  // throws PackError; the pack's warnings are logged.
  explicit GameHost(GameOptions options);
  virtual ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::World& world() { return *world_; }
  engine::Log& log() { return log_; }
  engine::PreferenceStore& prefs() { return *prefs_; }
  engine::SilentAudioOutput& audioOutput() { return audio_; }
  engine::Clock& clock() { return *clock_; }
  const LevelPack& pack() const { return pack_; }
  ModalAlerts& alerts() { return *alerts_; }
  StandinAds& ads() { return *ads_; }
  FixedReachability& reachability() { return reachability_; }
  Speech& speech() { return *speech_; }
  // Where links go; the log by default, the system's browser in the window.
  void UseLinkOpener(LinkOpener& opener);
  // The voice that reads aloud in place of the build's own (the browser's).
  void UseSpeech(std::unique_ptr<Speech> speech);
  const GameOptions& options() const { return options_; }

 private:
  GameOptions options_;
  // Held for the whole run, and taken before anything is read or written.
  std::unique_ptr<engine::DataFolderClaim> claim_;
  engine::Log log_;
  engine::Random random_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  engine::Resources resources_;
  engine::DataFolder data_;
  std::unique_ptr<engine::Clock> clock_;
  engine::SilentAudioOutput audio_;
  LevelPack pack_;
  std::unique_ptr<engine::World> world_;
  // The services the game reaches through the world; they hold on to the
  // world, so they go before it.
  LogLinkOpener logLinkOpener_{log_};
  NoIntents intents_;
  FixedReachability reachability_{true};
  std::unique_ptr<ModalAlerts> alerts_;
  std::unique_ptr<StandinAds> ads_;
  std::unique_ptr<Speech> speech_;
};

}  // namespace vajeh
