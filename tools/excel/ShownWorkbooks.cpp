#include "ShownWorkbooks.h"
#include "ModulePath.h"
#include <windows.h>

namespace {

void start_showing(const std::wstring& path)
{
  std::wstring program = path_beside_module(kShowingProgram);
  std::wstring command = L"\"" + program + L"\" /" + kShowSwitch + L" \"" + path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    throw AutomationError(L"the workbook " + path + L" is saved but cannot be shown: " + program +
                          L" does not start (error " + std::to_wstring(GetLastError()) + L")");
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}

void show_saved_workbooks(ApplicationState& state)
{
  if (!state.visible)
    return;
  for (const std::shared_ptr<OpenWorkbook>& workbook : state.workbooks)
    if (!workbook->path.empty() && workbook->shown_path != workbook->path) {
      workbook->shown_path = workbook->path;
      start_showing(workbook->path);
    }
}
