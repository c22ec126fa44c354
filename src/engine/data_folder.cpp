/*
 * Turns names given by callers into paths under one folder and hands them to the shared reading,
 * replacing and removing functions. Each operation on a file name goes through Resolve first, so a
 * refused name ends there and never reaches the disk.
 */
#include "engine/data_folder.h"

#include "engine/atomic_file.h"
#include "engine/relative_path.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  // `ec` is not passed on: construction succeeds even when the folder could not be made.
  MakeFolderStep(dir_, ec);
}

const std::filesystem::path& DataFolder::Path() const { return dir_; }

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view file) const {
  auto relative = ConfinedRelativePath(file);
  // With an empty relative path the join below would name the folder itself, so that is refused
  // too.
  if (!relative || relative->empty()) return std::nullopt;
  return dir_ / *relative;
}

bool DataFolder::Exists(std::string_view file) const {
  auto path = Resolve(file);
  std::error_code ec;
  return path && std::filesystem::exists(*path, ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view file) const {
  auto path = Resolve(file);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

FileRead DataFolder::Read(std::string_view file) const {
  auto path = Resolve(file);
  if (!path) return FileRead{FileRead::Status::Missing, {}, 0};
  return ReadFileChecked(*path);
}

std::filesystem::path DataFolder::PathOf(std::string_view file) const {
  return Resolve(file).value_or(std::filesystem::path());
}

bool DataFolder::WriteTextAtomically(std::string_view file, std::string_view text,
                                     std::string* error, std::string* warning) {
  auto path = Resolve(file);
  if (!path) {
    if (error) *error = "refused file name outside the data folder: " + std::string(file);
    return false;
  }
  return WriteFileAtomically(*path, text, error, warning);
}

bool DataFolder::Remove(std::string_view file) {
  auto path = Resolve(file);
  if (!path) return false;
  // Asked only once the name has resolved, so a refused name is not counted as a step.
  if (!FileStepAllowed(FileStep::Remove)) return false;
  std::error_code ec;
  std::filesystem::remove(*path, ec);
  // Removing a missing file sets no error, so this gives true for it.
  return !ec;
}

}  // namespace engine
