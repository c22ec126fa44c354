# Every target of ours compiles warning-free with these.
function(vajeh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
