#pragma once
// The app's persistent data folder (coin file, preferences). File names are
// relative to it; an absolute name or one with a ".." component is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/atomic_file.h"

namespace engine {

class DataFolder {
 public:
  // Creates the folder (and its parents) when missing.
  explicit DataFolder(std::filesystem::path dir);
  const std::filesystem::path& Path() const;

  bool Exists(std::string_view file) const;
  // The whole file, or nothing when missing, unreadable or refused.
  std::optional<std::string> ReadText(std::string_view file) const;
  // The whole file with the reason when it cannot be read (a refused name
  // reads as missing).
  FileRead Read(std::string_view file) const;
  // Where the file lives; empty for a refused name.
  std::filesystem::path PathOf(std::string_view file) const;
  // Replaces the file atomically (see WriteFileAtomically).
  bool WriteTextAtomically(std::string_view file, std::string_view text,
                           std::string* error = nullptr, std::string* warning = nullptr);
  // True when the file is gone afterwards (also when it never existed).
  bool Remove(std::string_view file);

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view file) const;

  std::filesystem::path dir_;
};

}  // namespace engine
