# How the release program links. Every shared library is one more file the
# loader finds, maps and relocates before main() runs, so the desktop release
# takes in what nothing else in the process loads as a shared library. The
# sanitized builds stay as they are (the sanitizers' runtimes want the shared
# C++ library), and so does the web build, which links everything anyway.
if(NOT VAJEH_SANITIZE AND NOT VAJEH_FUZZ AND NOT EMSCRIPTEN)
  set(vajeh_static_default ON)
else()
  set(vajeh_static_default OFF)
endif()
option(VAJEH_STATIC_RUNTIME
  "Link the C++ runtime (libstdc++, libgcc) into the programs (off with the sanitizers)"
  ${vajeh_static_default})
if(VAJEH_STATIC_RUNTIME)
  # None of the libraries the game links needs libstdc++.so; the few that
  # load it later (SDL_mixer's MIDI and tracker codecs) get their own copy,
  # and C++ never crosses into them.
  add_link_options(-static-libstdc++ -static-libgcc)
endif()

# libcrypto and libutf8proc come from their static archives: no
# other shared library of the process loads them (libpng and zlib, which
# freetype loads itself, stay shared, and harfbuzz has no archive). Each
# spares the loader a file and its relocations at every start.
option(VAJEH_STATIC_ARCHIVES
  "Link libcrypto and libutf8proc from their static archives (off with the sanitizers)"
  ${vajeh_static_default})

# Swaps lib<name>.so in the imported pkg-config `target` for lib<name>.a.
function(vajeh_use_archive target name)
  find_library(VAJEH_ARCHIVE_${name} NAMES lib${name}.a HINTS ${ARGN}
    DOC "The static archive of lib${name}")
  if(NOT VAJEH_ARCHIVE_${name})
    message(FATAL_ERROR "lib${name}.a not found (its -dev package holds it); "
                        "or configure with -DVAJEH_STATIC_ARCHIVES=OFF")
  endif()
  get_target_property(libraries ${target} INTERFACE_LINK_LIBRARIES)
  list(TRANSFORM libraries REPLACE "^.*/lib${name}\\.so$" "${VAJEH_ARCHIVE_${name}}")
  set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

# FindOpenSSL takes the archive and adds what it needs (-ldl, -pthread); a
# build folder first configured the other way still holds the other library.
if(VAJEH_STATIC_ARCHIVES)
  set(OPENSSL_USE_STATIC_LIBS TRUE)
endif()
foreach(cached OPENSSL_CRYPTO_LIBRARY OPENSSL_SSL_LIBRARY)
  if(DEFINED CACHE{${cached}})
    string(REGEX MATCH "\\.a$" archive "${${cached}}")
    if((archive AND NOT VAJEH_STATIC_ARCHIVES) OR (NOT archive AND VAJEH_STATIC_ARCHIVES))
      unset(${cached} CACHE)
    endif()
  endif()
endforeach()

# The program's own relocations packed (DT_RELR, glibc 2.36 and later): its
# twenty thousand pointers to itself are a few kilobytes of bitmaps to read
# at every start instead of half a megabyte of entries.
if(NOT EMSCRIPTEN AND NOT VAJEH_SANITIZE AND NOT VAJEH_FUZZ)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VAJEH_LINKER_PACKS_RELOCS)
  if(VAJEH_LINKER_PACKS_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
