#pragma once
#include <string>

// Opens the workbook in the program this machine opens .xls files with;
// false when there is none or it does not start.
bool open_in_spreadsheet_program(const std::wstring& path);
