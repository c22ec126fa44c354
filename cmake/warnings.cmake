# Every target of ours compiles warning-free with these; the CI build (the
# `ci` preset) turns any warning into an error so that none slips in.
option(VAJEH_WERROR "Treat compiler warnings as errors" OFF)
function(vajeh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VAJEH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
