#pragma once
// The app's packaged resources, read-only, rooted at the content folder.
// Names are relative to the root; an absolute name or one with a ".."
// component is refused without touching the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  const std::filesystem::path& Root() const;

  // The text of resource `name`, tried as given, then with ".json", then with
  // ".txt" appended ("levelFolders" finds levelFolders.json). Nothing when
  // none of them is a readable regular file or the name is refused.
  std::optional<std::string> LoadText(std::string_view name) const;

  // One sprite per PNG file (extension .png in any letter case) directly in
  // root/folder, ordered by file name bytes: Sprite{stem, full path}. Empty
  // when the folder is missing or refused.
  std::vector<Sprite> LoadPictures(std::string_view folder) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
