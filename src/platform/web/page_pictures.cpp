#include "platform/web/page_pictures.h"

#include <emscripten.h>

#include <cstring>

#include "render/png_file.h"

namespace vajeh::web {
namespace {

// Starts fetching the page's picture for `path` as fetch number `id`;
// false when the page has none for it (then it is read from the packed
// data). The page decodes it and hands its straight-alpha RGBA pixels to
// vajeh_picture_came, or tells vajeh_picture_failed.
EM_JS(bool, FetchPicture, (const char* path, int id), {
  var url = Module.vajehPictureUrl && Module.vajehPictureUrl(UTF8ToString(path));
  if (!url) return false;
  var fail = function(why) {
    console.warn("Pictures: cannot have " + url + ": " + why);
    _vajeh_picture_failed(id);
    if (Module.vajehWake) Module.vajehWake();
  };
  fetch(url)
      .then(function(response) {
        if (!response.ok) throw new Error("HTTP " + response.status);
        return response.blob();
      })
      .then(function(blob) {
        return createImageBitmap(blob, {premultiplyAlpha : "none", colorSpaceConversion : "none"});
      })
      .then(function(bitmap) {
        var canvas = document.createElement("canvas");
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        var pen = canvas.getContext("2d");
        pen.drawImage(bitmap, 0, 0);
        var pixels = pen.getImageData(0, 0, bitmap.width, bitmap.height).data;
        var bytes = _malloc(pixels.length);
        HEAPU8.set(pixels, bytes);
        _vajeh_picture_came(id, bytes, bitmap.width, bitmap.height);
        _free(bytes);
        if (Module.vajehWake) Module.vajehWake();
      })
      .catch(fail);
  return true;
});

}  // namespace

render::PixelImage PagePictures::Read(const std::filesystem::path& file, std::string& error,
                                      bool& waiting) {
  waiting = false;
  const std::string path = file.string();
  auto found = fetches_.find(path);
  if (found == fetches_.end()) {
    if (!FetchPicture(path.c_str(), nextId_)) return render::ReadPng(file, error);
    fetches_.emplace(path, Fetch{nextId_++, false, {}});
    waiting = true;
    return {};
  }
  if (!found->second.done) {
    waiting = true;
    return {};
  }
  // The texture store keeps the picture from here on; a store made later
  // (the drawing started anew) has it fetched again, from the cache.
  render::PixelImage picture = std::move(found->second.picture);
  if (picture.Empty()) error = "the page could not fetch it";
  fetches_.erase(found);
  return picture;
}

bool PagePictures::TakeNews() {
  bool news = news_;
  news_ = false;
  return news;
}

void PagePictures::Done(int id, render::PixelImage picture) {
  for (auto& [path, fetch] : fetches_)
    if (fetch.id == id && !fetch.done) {
      fetch.done = true;
      fetch.picture = std::move(picture);
      news_ = true;
    }
}

PagePictures& ThePagePictures() {
  static PagePictures pictures;
  return pictures;
}

}  // namespace vajeh::web

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_picture_came(int id, const unsigned char* rgba,
                                                        int width, int height) {
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
    vajeh::web::ThePagePictures().Done(id, {});
    return;
  }
  vajeh::render::PixelImage picture(width, height);
  std::memcpy(picture.pixels.data(), rgba, picture.pixels.size());
  vajeh::web::ThePagePictures().Done(id, std::move(picture));
}

extern "C" EMSCRIPTEN_KEEPALIVE void vajeh_picture_failed(int id) {
  vajeh::web::ThePagePictures().Done(id, {});
}
