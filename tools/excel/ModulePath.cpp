/*
 * Finds the running module through an address inside it, so code loaded as a library gets the
 * library's path and not the host program's.
 */
#include "ModulePath.h"
#include <windows.h>

namespace {

// An address inside this module.
const char kModuleAnchor = 0;

}

std::wstring module_path()
{
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&kModuleAnchor), &module);
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    DWORD length = GetModuleFileNameW(module, &path[0], DWORD(path.size()));
    // A path that was cut returns the whole buffer size, so only a smaller length is complete;
    // otherwise 260 characters grow to 520.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring path_beside_module(const wchar_t* file_name)
{
  std::wstring path = module_path();
  return path.substr(0, path.find_last_of(L"\\/") + 1) + file_name;
}
