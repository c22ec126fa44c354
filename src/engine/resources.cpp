/*
 * Finds texts and PNG pictures under one root folder. Both loaders pass the name through
 * ConfinedRelativePath before joining it to the root, and report failure as an empty result.
 * Pictures are only listed, not opened.
 */
#include "engine/resources.h"

#include <algorithm>
#include <cctype>

#include "engine/atomic_file.h"
#include "engine/relative_path.h"

namespace engine {

namespace {

bool HasPngExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png";
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

const std::filesystem::path& Resources::Root() const { return root_; }

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  auto relative = ConfinedRelativePath(name);
  // An empty name would mean the root folder itself; LoadPictures accepts that.
  if (!relative || relative->empty()) return std::nullopt;
  for (const char* suffix : {"", ".json", ".txt"}) {
    std::filesystem::path candidate = root_ / *relative;
    // Appends to the name without a separator or replacing an extension: "a.b" becomes "a.b.json".
    candidate += suffix;
    if (auto text = ReadWholeFile(candidate)) return text;
  }
  return std::nullopt;
}

std::vector<Sprite> Resources::LoadPictures(std::string_view folder) const {
  std::vector<Sprite> sprites;
  auto relative = ConfinedRelativePath(folder);
  if (!relative) return sprites;
  std::error_code ec;
  std::filesystem::directory_iterator entries(root_ / *relative, ec);
  if (ec) return sprites;
  for (const auto& entry : entries) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || !HasPngExtension(entry.path())) continue;
    sprites.push_back(Sprite{entry.path().stem().string(), entry.path().string()});
  }
  // Directory order is unspecified. The extension takes part in the comparison, so "a-b.png"
  // precedes "a.png" because '-' sorts before '.'.
  std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    return std::filesystem::path(a.path).filename().string() <
           std::filesystem::path(b.path).filename().string();
  });
  return sprites;
}

}  // namespace engine
