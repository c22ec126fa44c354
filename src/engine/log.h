#pragma once
// TEMPORARY minimal log until the service layer lands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
enum class LogLevel { Info, Warning, Error };
struct LogLine {
  LogLevel level;
  std::string text;
};
class Log {
 public:
  void Info(std::string_view t) { Write(LogLevel::Info, t); }
  void Warning(std::string_view t) { Write(LogLevel::Warning, t); }
  void Error(std::string_view t) { Write(LogLevel::Error, t); }
  void Write(LogLevel l, std::string_view t) { lines_.push_back({l, std::string(t)}); }
  const std::vector<LogLine>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  bool Contains(std::string_view t) const { return Count(t) > 0; }
  int Count(std::string_view t) const {
    int n = 0;
    for (auto& l : lines_) n += l.text == t;
    return n;
  }

 private:
  std::vector<LogLine> lines_;
};
}  // namespace engine
