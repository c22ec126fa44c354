/*
 * Flushes the C output streams, then exits without running destructors or atexit handlers.
 */
#include "app/end_program.h"

#include <cstdio>
#include <cstdlib>

namespace vajeh {

void EndProgram(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace vajeh
