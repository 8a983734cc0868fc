#pragma once
#include "ApplicationState.h"

// The program that shows a workbook to the user, beside the server's module.
constexpr const wchar_t* kShowingProgram = L"excel-standin.exe";
// Its switch, followed by the workbook's path.
constexpr const wchar_t* kShowSwitch = L"Show";

// While the application is visible, shows the user every workbook that has
// a file and was not shown from that file yet. Each is shown by a process of
// its own, so it stays when the client lets go of the application, as the
// user then owns it. Returns why a workbook could not be shown, or nothing
// when every one was; one that was not is tried again at the next call.
std::wstring show_saved_workbooks(ApplicationState& state);
