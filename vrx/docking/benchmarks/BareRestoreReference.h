#pragma once

// The window system's share of a stored layout's restore: plain windows
// standing where a frame's windows stood before it (the frame, its
// children, and the top-level windows it owns, with theirs), brought to
// where the restore left them. The windows the restore made and destroyed
// are made and destroyed in its order, each made where and as the restore
// made it (those it made only for a while included); then every window is
// given its new parent where it changed and moved in one batch per parent,
// parents first; those the restore destroyed and left to their parents go;
// then the frame is repainted as the restore's repaint does it. The plain
// windows draw nothing but the erase with their class brush.

#include <windows.h>

#include <map>
#include <vector>

class BareRestoreReference
{
public:
    // The frame's windows as they stand now: before the restore, then after.
    // In between, the windows this thread makes and destroys are recorded.
    void RecordBefore(HWND hFrame);
    void RecordAfter(HWND hFrame);

    // Times nRuns bare restores and prints them under what, with what one
    // asked of the window system; the windows recorded stay hidden meanwhile.
    void Measure(const char* what, int nRuns, UINT nRepaintFlags);

private:
    struct Window
    {
        HWND original = NULL;
        int parent = -1; // an index into the snapshot; -1 for a top-level window
        RECT rect = {};  // in the parent's client area, or on the screen
        DWORD style = 0;
        DWORD exStyle = 0;
    };

    // A window made (with its parent or owner, or NULL) or destroyed.
    struct Change
    {
        bool made = false;
        HWND original = NULL;
        HWND parent = NULL;
        RECT rect = {};
        DWORD style = 0;
        DWORD exStyle = 0;
    };

    static LRESULT CALLBACK RecordChange(int nCode, WPARAM wParam, LPARAM lParam);
    static std::vector<Window> Snapshot(HWND hFrame);
    static void AddWindow(HWND hWnd, int nParent, std::vector<Window>& windows);

    // Makes the plain windows of the layout before; the frame's plain window first.
    bool MakeBefore();
    // The restore's window operations on the plain windows, then the repaint.
    void Restore(UINT nRepaintFlags);
    void DestroyAll();

    std::vector<Window> m_before;
    std::vector<Window> m_after;
    std::vector<Change> m_changes;
    HHOOK m_hRecorder = NULL;
    std::map<HWND, HWND> m_plainOf; // an original window's plain one
};
