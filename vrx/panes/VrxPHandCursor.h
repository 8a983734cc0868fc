#pragma once

// The library's hand cursor, one handle for the whole program: its own
// resource, else the system's hand. Loaded on first use.

#include <windows.h>

HCURSOR VrxPHandCursor();
