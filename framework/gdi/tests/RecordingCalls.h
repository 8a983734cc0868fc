/*
 * Swaps entries in one module's import table for counting wrappers and puts the former entries
 * back on destruction. Each wrapper adds to one shared counter and then calls the function it
 * replaced, so the recording behaves as before. Only calls that go through those import slots are
 * counted; calls made from other modules are not.
 */
#pragma once

// Counts, while it lives, the calls framework.dll makes of the functions a
// text recording measures and reads the screen with.

#include "ImportSlot.h"

#include <windows.h>

#include <utility>
#include <vector>

class RecordingCalls
{
public:
    RecordingCalls()
    {
        // The counter and the saved functions are static, so a new instance starts again from zero
        // and only one should live at a time.
        s_nCalls = 0;
        const HMODULE hFramework = ::GetModuleHandleA("framework.dll");
        Patch<0>(hFramework, "gdi32.dll", "GetTextExtentPoint32A", &::GetTextExtentPoint32A);
        Patch<1>(hFramework, "gdi32.dll", "GetTextMetricsA", &::GetTextMetricsA);
        Patch<2>(hFramework, "gdi32.dll", "GetTextAlign", &::GetTextAlign);
        Patch<3>(hFramework, "gdi32.dll", "GetDeviceCaps", &::GetDeviceCaps);
        Patch<4>(hFramework, "gdi32.dll", "GetClipBox", &::GetClipBox);
        Patch<5>(hFramework, "gdi32.dll", "GetNearestColor", &::GetNearestColor);
        Patch<6>(hFramework, "gdi32.dll", "CreateDIBSection", &::CreateDIBSection);
        Patch<7>(hFramework, "user32.dll", "WindowFromDC", &::WindowFromDC);
    }
    ~RecordingCalls()
    {
        for (const auto& patched : m_patched)
            windriver::patch_import_slot(patched.first, patched.second);
    }
    RecordingCalls(const RecordingCalls&) = delete;
    RecordingCalls& operator=(const RecordingCalls&) = delete;

    // Whether every function was found among framework.dll's imports.
    bool IsCounting() const { return m_patched.size() == 8; }
    int Calls() const { return s_nCalls; }

private:
    // The slot number gives each patched function its own type and so its own s_original. Without
    // it, two functions of the same signature would share one saved pointer.
    template <int nSlot, typename Result, typename... Arguments> struct Counted
    {
        static FARPROC s_original;
        static Result WINAPI Call(Arguments... arguments)
        {
            s_nCalls++;
            return reinterpret_cast<Result(WINAPI*)(Arguments...)>(reinterpret_cast<void (*)()>(s_original))(
                arguments...);
        }
    };

    template <int nSlot, typename Result, typename... Arguments>
    void Patch(HMODULE hModule, const char* dll, const char* name, Result(WINAPI*)(Arguments...))
    {
        FARPROC* pSlot = windriver::import_slot(hModule, dll, name);
        // A function that is not imported leaves no entry in m_patched, so IsCounting lets a test
        // tell "never called" from "never watched".
        if (pSlot == nullptr)
            return;
        using Counter = Counted<nSlot, Result, Arguments...>;
        Counter::s_original = windriver::patch_import_slot(
            pSlot, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&Counter::Call)));
        // The destructor writes this pair back.
        m_patched.emplace_back(pSlot, Counter::s_original);
    }

    static inline int s_nCalls = 0;
    std::vector<std::pair<FARPROC*, FARPROC>> m_patched;
};

template <int nSlot, typename Result, typename... Arguments>
FARPROC RecordingCalls::Counted<nSlot, Result, Arguments...>::s_original = nullptr;
