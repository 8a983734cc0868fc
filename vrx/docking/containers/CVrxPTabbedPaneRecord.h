#pragma once

// A tab group inside a container, as the docking stream holds it after the
// pane id -1 that names it (every number a 32-bit integer, low byte first):
//
//   count of tabs (at least 1: a group without tabs is not written), then
//     each tab's pane id in tab order
//   the group's side bits and visible flag, its recent floating rectangle,
//     its recent docked rectangle and whether it deletes itself when its
//     window goes (0 or 1)
//   its window style, then the index of its active tab (-1: none)
//   its tab window's data, as a fixed tabbed bar's in the docking stream:
//     count of tabs, each its label and five numbers (visible, pane id,
//     detachable, text and background colour), then the active tab and the
//     tab location
//
// The first form, which earlier builds wrote, has neither the auto-delete
// flag nor the tab window's data: its style follows the rectangles. A tab
// group is a child window, so its style is never 0 or 1, and the number
// after the rectangles tells the two forms apart. A group read from the
// first form deletes itself, as every group made at run time did then.
//
// The reader is shared by the stream's cursor and writer: In answers
// Number, Flag, Count, Rectangle, TabData and Refuse as the stream's cursor
// does, Out takes Number, Count, Rectangle and Bytes.

#include "core/Platform.h"

#include <vector>

struct CVrxPTabbedPaneRecord
{
    static constexpr DWORD alignmentMask = 0xF000;

    std::vector<int> tabIds;
    DWORD barAlignment = 0;
    BOOL barVisible = FALSE;
    RECT floatRect = {0, 0, 0, 0};
    RECT dockedRect = {0, 0, 0, 0};
    // A flag of the current form: its values stand where the first form
    // holds the window style.
    static constexpr int autoDestroyOff = 0;
    static constexpr int autoDestroyOn = 1;

    BOOL autoDestroy = TRUE;
    DWORD style = 0;
    int activeTab = -1;
    // The tab window's archived state: labels, order and which tabs show.
    std::vector<BYTE> tabData;

    // A tab is a pane of its own: ids 0 and -1 name none.
    static bool IsTabId(int nId) { return nId != 0 && nId != -1; }

    template <class In> bool ReadFrom(In& in);
    template <class Out> void WriteTo(Out& out) const;
    // The record's first part: the count of tabs, then their pane ids in
    // tab order.
    template <class In> bool LoadTabIds(In& in);
    template <class Out> void SaveTabIds(Out& out) const;
};

template <class In> bool CVrxPTabbedPaneRecord::LoadTabIds(In& in)
{
    int nCount = 0;
    if (!in.Count(nCount))
        return false;
    if (nCount == 0)
        return in.Refuse();
    tabIds.resize(static_cast<size_t>(nCount));
    for (int& nId : tabIds)
        if (!in.Number(nId) || (!IsTabId(nId) && !in.Refuse()))
            return false;
    return true;
}

template <class Out> void CVrxPTabbedPaneRecord::SaveTabIds(Out& out) const
{
    out.Count(tabIds.size());
    for (int nId : tabIds)
        out.Number(nId);
}

template <class In> bool CVrxPTabbedPaneRecord::ReadFrom(In& in)
{
    if (!LoadTabIds(in))
        return false;
    const int nCount = static_cast<int>(tabIds.size());
    int nAlignment = 0;
    int nStyle = 0;
    if (!in.Number(nAlignment) || !in.Flag(barVisible) || !in.Rectangle(floatRect) || !in.Rectangle(dockedRect) ||
        !in.Number(nStyle))
        return false;
    const bool bCurrentForm = nStyle == autoDestroyOff || nStyle == autoDestroyOn;
    autoDestroy = !bCurrentForm || nStyle == autoDestroyOn;
    if (bCurrentForm && !in.Number(nStyle))
        return false;
    if (!in.Number(activeTab) || (bCurrentForm && !in.TabData(tabData)))
        return false;
    if ((static_cast<DWORD>(nAlignment) & ~alignmentMask) != 0 || activeTab < -1 || activeTab >= nCount)
        return in.Refuse();
    barAlignment = static_cast<DWORD>(nAlignment);
    style = static_cast<DWORD>(nStyle);
    return true;
}

template <class Out> void CVrxPTabbedPaneRecord::WriteTo(Out& out) const
{
    SaveTabIds(out);
    out.Number(static_cast<int>(barAlignment));
    out.Number(barVisible ? 1 : 0);
    out.Rectangle(floatRect);
    out.Rectangle(dockedRect);
    out.Number(autoDestroy ? autoDestroyOn : autoDestroyOff);
    out.Number(static_cast<int>(style));
    out.Number(activeTab);
    // No tab window's data: a tab window without tabs.
    if (!tabData.empty())
        out.Bytes(tabData);
    else
    {
        out.Count(0);
        out.Number(0);
        out.Number(0);
    }
}
