if(VAJEH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build (tests/fuzz/run): clang's coverage for libFuzzer in every
# library; the fuzz programs link libFuzzer itself.
option(VAJEH_FUZZ "Build the libFuzzer harnesses of tests/fuzz (clang)" OFF)
if(VAJEH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # clang 14 cannot emit UBSan's "function" check in a coroutine ("Cannot
  # represent a difference across sections"); every other check stays.
  add_compile_options(-fno-sanitize=function)
endif()
