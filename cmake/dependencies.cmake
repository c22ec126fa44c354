find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
if(VAJEH_STATIC_ARCHIVES)
  vajeh_use_archive(PkgConfig::UTF8PROC utf8proc ${UTF8PROC_LIBRARY_DIRS})
endif()
# The Persian voice that reads clues aloud: the header when building, the
# library loaded when the voice first speaks.
if(VAJEH_VOICE)
  pkg_check_modules(ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)
  set(VAJEH_ESPEAK_LIBRARY "libespeak-ng.so.1" CACHE STRING
    "The eSpeak NG library the voice loads (its soname)")
  # Where the installed eSpeak keeps its voices (Debian: beside the library).
  find_path(VAJEH_ESPEAK_DATA_DIR phontab
    PATHS ${ESPEAK_LIBDIR}/espeak-ng-data ${ESPEAK_PREFIX}/share/espeak-ng-data NO_DEFAULT_PATH
    DOC "eSpeak NG's own data folder, the voice's default")
  if(NOT VAJEH_ESPEAK_DATA_DIR)
    # Not installed here: the game says so when it starts.
    set(vajeh_espeak_data_dir ${ESPEAK_LIBDIR}/espeak-ng-data)
  else()
    set(vajeh_espeak_data_dir ${VAJEH_ESPEAK_DATA_DIR})
  endif()
endif()
if(EMSCRIPTEN)
  # The page's coin file cryptography: Nettle, built into the web prefix.
  find_library(VAJEH_NETTLE nettle REQUIRED)
  find_path(VAJEH_NETTLE_INCLUDE nettle/aes.h REQUIRED)
  add_library(vajeh_crypto INTERFACE)
  target_link_libraries(vajeh_crypto INTERFACE ${VAJEH_NETTLE})
  target_include_directories(vajeh_crypto INTERFACE ${VAJEH_NETTLE_INCLUDE})
  target_compile_definitions(vajeh_crypto INTERFACE VAJEH_CRYPTO_NETTLE=1)
else()
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
  add_library(vajeh_crypto INTERFACE)
  target_link_libraries(vajeh_crypto INTERFACE OpenSSL::Crypto)
endif()
find_package(nlohmann_json 3 REQUIRED)
# The pack checker decodes the level pictures.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The text stack draws for every front end, the headless one too.
# FriBiDi stays a shared library even where others are linked in: it is
# LGPL, and a player must be able to swap it for their own build.
pkg_check_modules(SHAPING REQUIRED IMPORTED_TARGET harfbuzz fribidi freetype2)
# Pictures are read and screenshots written with libpng, by every front end.
find_package(PNG REQUIRED)
if(VAJEH_BUILD_SDL)
  if(EMSCRIPTEN)
    pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
  else()
    # Text and pictures come through our own stack and libpng.
    pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  endif()
  # Sound: the header always; on Linux the library is loaded when the sound
  # opens (after the first frame), elsewhere it is linked.
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
endif()
if(VAJEH_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(VAJEH_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
