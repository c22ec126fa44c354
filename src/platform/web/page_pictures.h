#pragma once
// The level pictures in the page: not in the packed data (which holds an
// empty stand-in for each, so the level folders still list them) but
// fetched the first time one is shown, from the WebP the page names for it,
// decoded by the browser and kept for the rest of the visit. The browser's
// cache, and the page's service worker, keep the files for later visits.
// Any other picture is read from the packed data as on the desktop.
#include <map>
#include <string>

#include "platform/sdl/texture_store.h"

namespace vajeh::web {

class PagePictures : public sdl::PictureFiles {
 public:
  render::PixelImage Read(const std::filesystem::path& file, std::string& error,
                          bool& waiting) override;
  // True once after pictures came (or failed): the frame is to be drawn again.
  bool TakeNews();

  // From the page: fetch `id` ended with `picture` (empty: it failed).
  void Done(int id, render::PixelImage picture);

 private:
  struct Fetch {
    int id = 0;
    bool done = false;
    render::PixelImage picture;
  };
  std::map<std::string, Fetch> fetches_;
  int nextId_ = 1;
  bool news_ = false;
};

// The page's one set of pictures (the page calls back into it).
PagePictures& ThePagePictures();

}  // namespace vajeh::web
