#pragma once

// A module's calls of a function it imports, led elsewhere by rewriting its
// import slot, so that a test can count or hold the calls the module makes.

#include <windows.h>

namespace windriver
{
// The import slot of dll!name in module, or null when it imports no such
// function by name.
FARPROC* import_slot(HMODULE module, const char* dll, const char* name);
// Writes target into the slot; returns what it held.
FARPROC patch_import_slot(FARPROC* slot, FARPROC target);
} // namespace windriver
