# The browser build (the `web` preset): vajeh.js and vajeh.wasm, the level
# pack and fonts packed into vajeh.data, and our index.html, all in one static
# folder (VAJEH_WEB_SITE) that any web server can serve.
set(VAJEH_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its files go")
set(vajeh_web_fonts ${CMAKE_SOURCE_DIR}/third_party/fonts)
set(vajeh_noto_arabic /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf)

add_executable(vajeh ${CMAKE_SOURCE_DIR}/src/app/browser_main.cpp)
vajeh_warnings(vajeh)
target_link_libraries(vajeh PRIVATE vajeh_app)
set_target_properties(vajeh PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VAJEH_WEB_SITE} SUFFIX ".js")
# The colour emoji font is not shipped: the level pictures are images, the
# emoji of the game's texts are pictures (content/emoji), and the font alone
# would be ten times the rest of the page.
target_link_options(vajeh PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sUSE_SDL=0
  -sEXPORTED_FUNCTIONS=_main,_vajeh_query -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -lidbfs.js
  # What Emscripten's own SDL port would bring in: SDL's sound calls these
  # (in a file, as their names start with a dollar sign).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json"
  "--preload-file=${CMAKE_SOURCE_DIR}/content@/content" "--exclude-file=*.md"
  "--preload-file=${vajeh_web_fonts}/Vazirmatn-Regular.ttf@/fonts/Vazirmatn-Regular.ttf"
  "--preload-file=${vajeh_web_fonts}/Vazirmatn-Bold.ttf@/fonts/Vazirmatn-Bold.ttf"
  "--preload-file=${vajeh_noto_arabic}@/fonts/NotoSansArabic-Regular.ttf")
# A change to the pack or the fonts repacks vajeh.data.
file(GLOB_RECURSE vajeh_web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET vajeh APPEND PROPERTY LINK_DEPENDS ${vajeh_web_content}
  ${vajeh_web_fonts}/Vazirmatn-Regular.ttf ${vajeh_web_fonts}/Vazirmatn-Bold.ttf)

configure_file(${CMAKE_SOURCE_DIR}/src/platform/web/index.html ${VAJEH_WEB_SITE}/index.html COPYONLY)
# The page's tab icon is the desktop entry's icon.
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/ir.vajeh.game.svg ${VAJEH_WEB_SITE}/icon.svg COPYONLY)
file(MAKE_DIRECTORY ${VAJEH_WEB_SITE}/licenses)
configure_file(${CMAKE_SOURCE_DIR}/content/FONTS.md ${VAJEH_WEB_SITE}/licenses/FONTS.md COPYONLY)
configure_file(${vajeh_web_fonts}/Vazirmatn-OFL.txt ${VAJEH_WEB_SITE}/licenses/Vazirmatn-OFL.txt
  COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/content/emoji/LICENSE.md ${VAJEH_WEB_SITE}/licenses/EMOJI.md
  COPYONLY)
