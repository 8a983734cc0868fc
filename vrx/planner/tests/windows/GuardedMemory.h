#pragma once

// Memory that is never given back: once an object in it is deleted its page
// can no longer be touched, so a use after the deletion faults at once. A
// test class takes it with its own operator new and delete.

#include <windows.h>

#include <new>

inline void* GuardedAlloc(size_t nSize)
{
    void* p = ::VirtualAlloc(nullptr, nSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

inline void GuardedFree(void* p, size_t nSize)
{
    DWORD dwOld = 0;
    ::VirtualProtect(p, nSize, PAGE_NOACCESS, &dwOld);
}
