/*
 * Asks first whether .xls has an open command, where a call without a buffer succeeds with
 * S_FALSE, then launches the file without error dialogs.
 */
#include "SpreadsheetProgram.h"
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

bool open_in_spreadsheet_program(const std::wstring& path)
{
  DWORD size = 0;
  if (FAILED(AssocQueryStringW(ASSOCF(0), ASSOCSTR_COMMAND, L".xls", L"open", nullptr, &size)))
    return false;
  SHELLEXECUTEINFOW execute = {};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  execute.lpFile = path.c_str();
  execute.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&execute) != FALSE;
}
