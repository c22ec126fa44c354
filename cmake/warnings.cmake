# Every target of ours compiles warning-free with these; the ci preset turns
# any warning into an error so one cannot creep in.
option(VAJEH_WERROR "Treat compiler warnings as errors" OFF)
function(vajeh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O2 warns of overlapping copies inside std::string's own inline
  # code (a false alarm of that compiler, fixed in 13); no copy of ours is
  # meant, and the warning would bury real ones in the release build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(VAJEH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
