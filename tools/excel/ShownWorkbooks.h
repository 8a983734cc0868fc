#pragma once
#include "ApplicationState.h"

// The program that shows a workbook to the user, beside the server's module.
constexpr const wchar_t* kShowingProgram = L"excel-standin.exe";
// Its switch, followed by the workbook's path.
constexpr const wchar_t* kShowSwitch = L"Show";

// While the application is visible, shows the user every workbook that has
// a file and was not shown from that file yet. Each is shown by a process of
// its own, so it stays when the client lets go of the application, as the
// user then owns it. A workbook that cannot be shown is an AutomationError.
void show_saved_workbooks(ApplicationState& state);
