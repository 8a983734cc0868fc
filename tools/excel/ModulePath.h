#pragma once
#include <string>

// The file of the module that holds this server's code: the local server's
// program or the in-process library.
std::wstring module_path();
// A file beside that module.
std::wstring path_beside_module(const wchar_t* file_name);
