/*
 * Starts one process for each saved workbook not yet shown from its present path, and records that
 * path once the process has started. A workbook saved under a new path is therefore shown again.
 */
#include "ShownWorkbooks.h"
#include "ModulePath.h"
#include <windows.h>

namespace {

// Why the workbook at path cannot be shown, or nothing when its showing started.
std::wstring start_showing(const std::wstring& path)
{
  std::wstring program = path_beside_module(kShowingProgram);
  // Both paths are quoted to survive spaces. CreateProcessW may write into the command, so it gets
  // a mutable buffer.
  std::wstring command = L"\"" + program + L"\" /" + kShowSwitch + L" \"" + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return L"the workbook " + path + L" cannot be shown: " + program + L" does not start (error " +
           std::to_wstring(GetLastError()) + L")";
  // Closing the handles does not end the process.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return std::wstring();
}

}

std::wstring show_saved_workbooks(ApplicationState& state)
{
  std::wstring failure;
  if (!state.visible)
    return failure;
  for (const std::shared_ptr<OpenWorkbook>& workbook : state.workbooks)
    if (!workbook->path.empty() && workbook->shown_path != workbook->path) {
      std::wstring reason = start_showing(workbook->path);
      if (reason.empty())
        workbook->shown_path = workbook->path;
      else
        failure = reason;
    }
  return failure;
}
