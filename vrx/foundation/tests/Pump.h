#pragma once

#include "core/Platform.h"

// Dispatches the thread's messages that are waiting.
inline void Pump()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}
