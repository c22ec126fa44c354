/*
 * Copies the lines logged so far into a file, then adds a sink that writes the later ones.
 */
#include "app/log_file.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "engine/log.h"

namespace vajeh {
namespace {

void WriteLine(std::ofstream& out, const engine::LogLine& line) {
  out << '[' << engine::LogLevelName(line.level) << "] " << line.text << '\n';
  out.flush();
}

}  // namespace

void KeepLogInFile(engine::Log& log, const std::filesystem::path& file) {
  std::error_code ec;
  // For a missing file file_size returns the largest value and sets ec, so without !ec a first run
  // would try the rename.
  if (std::filesystem::file_size(file, ec) > kLogFileLimit && !ec) {
    std::filesystem::path old = file;
    old += ".1";
    std::filesystem::rename(file, old, ec);
  }
  auto out = std::make_shared<std::ofstream>(file, std::ios::app);
  if (!*out) {
    log.Warning("Log: cannot write " + file.string());
    return;
  }
  for (const engine::LogLine& line : log.Lines()) WriteLine(*out, line);
  // The sink shares the stream, keeping it open after this function returns.
  log.AddSink([out](const engine::LogLine& line) { WriteLine(*out, line); });
}

}  // namespace vajeh
