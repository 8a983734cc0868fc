/*
 * Makes a settings file that does not exist yet and seeds it with two values, never touching an
 * existing one.
 */
#include "NewSettingsFile.h"
#include "IniFile.h"
#include <windows.h>

bool create_settings_file(const char* path)
{
  // CREATE_NEW checks and creates in one step, so an existing file fails here.
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  CloseHandle(file);
  IniFile settings;
  if (!settings.set_path_if_exists(path)) {
    return false;
  }
  settings.write_key(kConnectionSection, kHighSpeedEnableKey, "1", true);
  settings.write_key(kZimSection, kFunctionListKey, kDefaultFunctionList, true);
  return true;
}
