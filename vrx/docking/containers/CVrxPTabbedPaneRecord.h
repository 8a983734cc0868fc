#pragma once

// A tab group inside a container, as the docking stream holds it after the
// pane id -1 that names it (every number a 32-bit integer, low byte first):
//
//   count of tabs (at least 1: a group without tabs is not written), then
//     each tab's pane id in tab order
//   the group itself as an archive writes an object: its class tag (0xFFFF,
//     the class's schema, name length and name, each a 16-bit word but the
//     name's bytes; or 0x8000 | the index of a class written before, the
//     stream's classes and objects counted from 1 in the order written),
//     then the group's own data: its side bits and visible flag, its recent
//     floating rectangle, its recent docked rectangle, whether it was
//     floating, and whether it deletes itself when its window goes (0 or 1)
//   its window style
//   its tab window's data, as a fixed tabbed bar's in the docking stream:
//     count of tabs, each its label and five numbers (visible, pane id,
//     detachable, text and background colour), then the active tab and the
//     tab location
//
// Two forms written by earlier builds hold the group's fields in place of
// the object, with no class tag: its side bits (whose first 16-bit word has
// its low 12 bits clear, as no class tag of a layout has), visible flag and
// rectangles, then
// either its auto-delete flag (0 or 1), its window style, the index of its
// active tab and its tab window's data, or (the first form) its window
// style and the index of its active tab. A group is a child window, so its
// style is never 0 or 1. Such a group is read as an object of the library's
// tabbed pane class.

#include "core/Platform.h"

#include <string>
#include <vector>

struct CVrxPTabbedPaneRecord
{
    static constexpr DWORD alignmentMask = 0xF000;
    // The class the groups of the earlier forms were made of.
    static constexpr char defaultClass[] = "CVrxPTabbedControlBar";
    static constexpr int defaultClassSchema = 0xFFFF;
    // The archive's tag before a class written for the first time.
    static constexpr int newClassTag = 0xFFFF;

    // The group's own data, as its object holds it after the class record.
    struct Fields
    {
        DWORD barAlignment = 0;
        BOOL barVisible = FALSE;
        RECT floatRect = {0, 0, 0, 0};
        RECT dockedRect = {0, 0, 0, 0};
        int floating = 0;
        BOOL autoDestroy = TRUE;
    };

    std::vector<int> tabIds;
    // The group as an archive holding it alone writes it: the class record,
    // then the group's own data.
    std::vector<BYTE> object;
    DWORD style = 0;
    // The tab shown by a group of the earlier forms (-1: none stored; the
    // current form's tab window's data says it).
    int activeTab = -1;
    // The tab window's archived state: labels, order and which tabs show.
    std::vector<BYTE> tabData;

    // The object of a group of the class, with its fields.
    static std::vector<BYTE> MakeObject(const Fields& fields, const std::string& className = defaultClass,
                                        int nSchema = defaultClassSchema);
    // The class the object names, and where its data begins; false when it
    // starts with no class record.
    bool SplitObject(std::string& className, int& nSchema, size_t& nDataAt) const;

    // A tab is a pane of its own: ids 0 and -1 name none.
    static bool IsTabId(int nId) { return nId != 0 && nId != -1; }
};
