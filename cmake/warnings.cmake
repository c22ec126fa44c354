# Every target of ours compiles warning-free with these; the ci preset turns
# any warning into an error so one cannot creep in.
option(VAJEH_WERROR "Treat compiler warnings as errors" OFF)
function(vajeh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VAJEH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
