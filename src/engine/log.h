#pragma once
// The engine's debug log. Lines are kept in memory so tests and the headless
// driver can read back what was said (every line, unless a bound is set);
// echoing to stderr and extra sinks (a file, the desktop console) are opt-in.
//
// Most lines tell whoever reads the log what happened. A few ask the player
// to act (the game cannot start, its fonts or pack are missing, a save
// failed, the machine lacks a sound device): those are written with
// TellPlayer, and a player's console can be set to print only them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  bool forPlayer = false;  // written with TellPlayer
};

// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  void Info(std::string_view text);
  void Warning(std::string_view text);
  void Error(std::string_view text);
  // Keeps the line, echoes it when echo is on, then hands it to every sink in
  // the order they were added. A sink may write to this log itself; such a
  // line is kept and delivered after the current one.
  void Write(LogLevel level, std::string_view text);
  // A line the player must act on (see the top of this file).
  void TellPlayer(LogLevel level, std::string_view text);
  // Writes a line as it was written to another log, for whom it was.
  void Write(const LogLine& line);

  const std::vector<LogLine>& Lines() const;
  void Clear();
  // True when some kept line's text equals `text` exactly (level ignored).
  bool Contains(std::string_view text) const;
  // Number of kept lines whose text equals `text` exactly.
  int Count(std::string_view text) const;
  // Also print each line from level `from` up to stderr as "[info] text"
  // etc., only the lines for the player when `playerLinesOnly`. Off by
  // default.
  void SetEcho(bool echo, LogLevel from = LogLevel::Info, bool playerLinesOnly = false);
  void AddSink(std::function<void(const LogLine&)> sink);
  // From now on keeps only about the newest `lines` lines in memory (between
  // `lines` and twice as many), for a game that runs for hours; sinks still
  // get every line. 0: every line, as by default.
  void KeepAtMost(size_t lines);

 private:
  std::vector<LogLine> lines_;
  std::vector<std::function<void(const LogLine&)>> sinks_;
  std::vector<LogLine> pending_;
  size_t keepAtMost_ = 0;
  bool delivering_ = false;
  bool echo_ = false;
  LogLevel echoFrom_ = LogLevel::Info;
  bool echoPlayerLinesOnly_ = false;
};

}  // namespace engine
