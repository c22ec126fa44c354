# The browser build (the `web` preset): vajeh.js and vajeh.wasm, the level
# pack (its pictures left out) and fonts packed into vajeh.data, then the
# page as it is served (scripts/web_site.py): the program's files named after
# a hash of their content, the level pictures as WebP fetched when first
# shown, index.html, the web app manifest with its icons and the service
# worker, all in one static folder (VAJEH_WEB_SITE) any web server can serve.
set(VAJEH_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its files go")
set(vajeh_web_fonts ${CMAKE_SOURCE_DIR}/third_party/fonts)
set(vajeh_noto_arabic /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf)
set(vajeh_web_script ${CMAKE_SOURCE_DIR}/scripts/web_site.py)
set(vajeh_web_stage ${CMAKE_BINARY_DIR}/web-stage)
set(vajeh_web_program ${CMAKE_BINARY_DIR}/web-program)

# What goes into vajeh.data: the pack with an empty stand-in for each level
# picture, the fonts cut to the glyphs the game's texts can use. A change to
# the pack, the fonts or the game's texts stages it again.
file(GLOB_RECURSE vajeh_web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
file(GLOB_RECURSE vajeh_web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
set(vajeh_web_font_files ${vajeh_web_fonts}/Vazirmatn-Regular.ttf ${vajeh_web_fonts}/Vazirmatn-Bold.ttf
    ${vajeh_noto_arabic})
add_custom_command(
  OUTPUT ${vajeh_web_stage}/.staged
  COMMAND /usr/bin/python3 ${vajeh_web_script} stage ${CMAKE_SOURCE_DIR}/content
          ${vajeh_web_fonts}/Vazirmatn-Regular.ttf ${vajeh_web_fonts}/Vazirmatn-Bold.ttf
          --fallback ${vajeh_noto_arabic} --sources ${CMAKE_SOURCE_DIR}/src --out ${vajeh_web_stage}
  COMMAND ${CMAKE_COMMAND} -E touch ${vajeh_web_stage}/.staged
  DEPENDS ${vajeh_web_script} ${vajeh_web_content} ${vajeh_web_texts} ${vajeh_web_font_files}
  COMMENT "Staging the packed data (the pack without its pictures, the fonts cut)")
add_custom_target(vajeh_web_stage DEPENDS ${vajeh_web_stage}/.staged)

add_executable(vajeh ${CMAKE_SOURCE_DIR}/src/app/browser_main.cpp)
vajeh_warnings(vajeh)
target_link_libraries(vajeh PRIVATE vajeh_app)
add_dependencies(vajeh vajeh_web_stage)
set_target_properties(vajeh PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${vajeh_web_program} SUFFIX ".js")
# The colour emoji font is not shipped: the level pictures are images, the
# emoji of the game's texts are pictures (content/emoji), and the font alone
# would be ten times the rest of the page. Built for size (-Oz runs wasm-opt
# for size over the whole program): it is all downloaded before the first frame.
target_link_options(vajeh PRIVATE
  -Oz -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sUSE_SDL=0
  -sEXPORTED_FUNCTIONS=_main,_vajeh_query,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  -lidbfs.js
  # What Emscripten's own SDL port would bring in: SDL's sound calls these
  # (in a file, as their names start with a dollar sign).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-funcs.json"
  "--preload-file=${vajeh_web_stage}/content@/content"
  "--preload-file=${vajeh_web_stage}/fonts@/fonts")
set_property(TARGET vajeh APPEND PROPERTY LINK_DEPENDS ${vajeh_web_stage}/.staged)

# The page as served, made again after every link (a changed picture
# relinks, as the packed data's stand-ins come from the same folder).
add_custom_command(TARGET vajeh POST_BUILD
  COMMAND /usr/bin/python3 ${vajeh_web_script} site --built ${vajeh_web_program}
          --content ${CMAKE_SOURCE_DIR}/content --icon ${CMAKE_SOURCE_DIR}/packaging/linux/ir.vajeh.game.svg
          --page ${CMAKE_SOURCE_DIR}/src/platform/web/index.html
          --worker ${CMAKE_SOURCE_DIR}/src/platform/web/sw.js --out ${VAJEH_WEB_SITE}
  COMMENT "Making the page in ${VAJEH_WEB_SITE}")
set_property(TARGET vajeh APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/index.html
             ${CMAKE_SOURCE_DIR}/src/platform/web/sw.js ${vajeh_web_script})

file(MAKE_DIRECTORY ${VAJEH_WEB_SITE}/licenses)
configure_file(${CMAKE_SOURCE_DIR}/content/FONTS.md ${VAJEH_WEB_SITE}/licenses/FONTS.md COPYONLY)
configure_file(${vajeh_web_fonts}/Vazirmatn-OFL.txt ${VAJEH_WEB_SITE}/licenses/Vazirmatn-OFL.txt
  COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/content/emoji/LICENSE.md ${VAJEH_WEB_SITE}/licenses/EMOJI.md
  COPYONLY)
# The page ships a cut of Noto Sans Arabic: its licence goes with it.
if(EXISTS /usr/share/doc/fonts-noto-core/copyright)
  configure_file(/usr/share/doc/fonts-noto-core/copyright
                 ${VAJEH_WEB_SITE}/licenses/NotoSansArabic-copyright.txt COPYONLY)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/content/LevelsData/LICENSE.md)
  configure_file(${CMAKE_SOURCE_DIR}/content/LevelsData/LICENSE.md
                 ${VAJEH_WEB_SITE}/licenses/PICTURES.md COPYONLY)
endif()
