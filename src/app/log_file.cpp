/*
 * Copies the log into a file: the lines already held go first, then a sink writes those that
 * follow. The sink shares ownership of the file object, which therefore lives as long as the log
 * keeps the sink.
 */
#include "app/log_file.h"

#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/log.h"

namespace vajeh {
namespace {

// The file and how much it holds; moved aside once past the limit.
class LogFile {
 public:
  explicit LogFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (ec) {
      Open();
    } else if (size > kLogFileLimit) {
      Begin();
    } else {
      bytes_ = size;
      Open();
    }
  }
  bool ok() const { return static_cast<bool>(out_); }
  void Write(const engine::LogLine& line) {
    if (!out_) return;
    // Checked before the write, so the line that crosses the limit still ends the old file.
    if (bytes_ > kLogFileLimit) Begin();
    const std::string_view level = engine::LogLevelName(line.level);
    out_ << '[' << level << "] " << line.text << '\n';
    out_.flush();
    // The 4 stands for the two brackets, the space and the newline.
    bytes_ += level.size() + line.text.size() + 4;
  }

 private:
  void Open() { out_.open(path_, std::ios::app); }
  // The full file moved aside, and an empty one begun.
  void Begin() {
    // From the constructor nothing is open yet and close() sets the fail bit; a successful open()
    // clears it again.
    out_.close();
    std::filesystem::path old = path_;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(path_, old, ec);
    bytes_ = 0;
    Open();
  }
  std::filesystem::path path_;
  std::ofstream out_;
  std::uintmax_t bytes_ = 0;
};

}  // namespace

void KeepLogInFile(engine::Log& log, const std::filesystem::path& file) {
  auto out = std::make_shared<LogFile>(file);
  if (!out->ok()) {
    log.TellPlayer(engine::LogLevel::Warning, "Log: cannot write " + file.string());
    return;
  }
  for (const engine::LogLine& line : log.Lines()) out->Write(line);
  log.AddSink([out](const engine::LogLine& line) { out->Write(line); });
}

}  // namespace vajeh
