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
