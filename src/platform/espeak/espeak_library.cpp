/*
 * Opens the shared library and looks up each function by name, handing the table over only when it
 * is complete.
 */
#include "platform/espeak/espeak_library.h"

#include <dlfcn.h>

#include <type_traits>

namespace vajeh {

bool LoadEspeak(const std::string& file, EspeakLibrary& library, std::string& error) {
  // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps the
  // library's symbols from serving libraries loaded afterwards.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "cannot load " + file;
    return false;
  }
  EspeakLibrary found;
  std::string missing;
  // Casts each address to its slot's own type and remembers just the first name not found, for the
  // error.
  auto find = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
    if (!slot && missing.empty()) missing = name;
  };
  find(found.InitializePath, "espeak_ng_InitializePath");
  find(found.Initialize, "espeak_ng_Initialize");
  find(found.ClearErrorContext, "espeak_ng_ClearErrorContext");
  find(found.GetStatusCodeMessage, "espeak_ng_GetStatusCodeMessage");
  find(found.InitializeOutput, "espeak_ng_InitializeOutput");
  find(found.SetVoiceByName, "espeak_ng_SetVoiceByName");
  find(found.GetSampleRate, "espeak_ng_GetSampleRate");
  find(found.Synthesize, "espeak_ng_Synthesize");
  find(found.SetSynthCallback, "espeak_SetSynthCallback");
  find(found.TextToPhonemes, "espeak_TextToPhonemes");
  if (!missing.empty()) {
    error = file + " has no " + missing;
    // The pointers already found die with the library, so `library` is left untouched.
    dlclose(handle);
    return false;
  }
  library = found;
  return true;
}

}  // namespace vajeh
