/*
 * Funnels each line through one Write, which stores it, echoes it if the settings allow, and
 * queues it for the sinks. The outermost Write drains the queue; a Write made from inside a sink
 * only adds to it, so sinks see lines in the order written.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) { Write(LogLine{level, std::string(text)}); }

void Log::TellPlayer(LogLevel level, std::string_view text) {
  Write(LogLine{level, std::string(text), true});
}

void Log::Write(const LogLine& written) {
  // Copied first, since `written` may refer to an element of lines_, which the trim and push below
  // can move.
  LogLine line = written;
  // Trimming only at twice the bound keeps erasing rare. With a bound of 100, the 200 lines held
  // shrink to 99 and the new one makes 100.
  if (keepAtMost_ > 0 && lines_.size() >= 2 * keepAtMost_)
    lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keepAtMost_) + 1);
  lines_.push_back(line);
  if (echo_ && line.level >= echoFrom_ && (line.forPlayer || !echoPlayerLinesOnly_)) {
    std::string_view name = LogLevelName(line.level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(line.text.size()), line.text.data());
  }
  // A sink that logs must not recurse into the sink list while it is being
  // walked (it could grow it); queue and deliver in order instead.
  pending_.push_back(std::move(line));
  if (delivering_) return;
  delivering_ = true;
  for (size_t next = 0; next < pending_.size(); ++next) {
    // Line and sink are both copied because a sink may log or add a sink, and either vector could
    // reallocate during the call.
    LogLine current = pending_[next];
    for (size_t i = 0; i < sinks_.size(); ++i) {
      auto sink = sinks_[i];
      sink(current);
    }
  }
  pending_.clear();
  delivering_ = false;
}

const std::vector<LogLine>& Log::Lines() const { return lines_; }

// Empties only the kept lines; those still queued reach the sinks.
void Log::Clear() { lines_.clear(); }

bool Log::Contains(std::string_view text) const { return Count(text) > 0; }

int Log::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& line) { return line.text == text; }));
}

void Log::SetEcho(bool echo, LogLevel from, bool playerLinesOnly) {
  echo_ = echo;
  echoFrom_ = from;
  echoPlayerLinesOnly_ = playerLinesOnly;
}

void Log::AddSink(std::function<void(const LogLine&)> sink) { sinks_.push_back(std::move(sink)); }

void Log::KeepAtMost(size_t lines) { keepAtMost_ = lines; }

}  // namespace engine
