/*
 * Leaves the text and address in Module.vajehShared first, so the page has them even where the
 * browser can neither share nor copy.
 */
#include "platform/web/page_sharing.h"

#include <emscripten.h>

namespace vajeh::web {
namespace {

// The page's own address, without the query that chose a drawing.
EM_JS(void, ShareFromPage, (const char* text), {
  var words = UTF8ToString(text);
  var url = location.origin + location.pathname;
  Module.vajehShared = {text : words, url : url};
  var copied = function() {
    if (Module.vajehNote) Module.vajehNote("متن و نشانی بازی رونوشت شد.");
  };
  if (navigator.share) {
    // Closing the sheet also rejects the promise, so it is only logged.
    navigator.share({title : "واژه", text : words, url : url}).catch(function(e) {
      console.warn("Share: " + e);
    });
  } else if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(words + " " + url)
        .then(
            copied, function(e) { console.warn("Share: cannot copy: " + e); });
  }
});

}  // namespace

// UTF8ToString copies the text before the call returns; the promises never touch this pointer.
void PageSharing::Share(const std::string& text) { ShareFromPage(text.c_str()); }

}  // namespace vajeh::web
