#pragma once

// What the menu store keeps of a bar in its temporary file, always in the
// newest layout: alignment bits, visible flag, the button list (count, then
// each button with its class), text-labels flag, title, and the length the
// bar last fitted its most recently used buttons into; int32 each in the
// archive's byte order, the title a counted string. No window is touched,
// so the reader also builds natively.

#include "collections/CObList.h"
#include "core/CObject.h"
#include "strings/CString.h"

#include <cstddef>

class CArchive;

class CVrxPStoredMenuBar
{
public:
    // Larger files hold no bar of ours and are refused unread.
    static constexpr size_t maxBytes = 0x400000;

    CVrxPStoredMenuBar() = default;
    ~CVrxPStoredMenuBar();
    CVrxPStoredMenuBar(const CVrxPStoredMenuBar&) = delete;
    CVrxPStoredMenuBar& operator=(const CVrxPStoredMenuBar&) = delete;

    // Writes the record; the buttons are written, not taken.
    void Store(CArchive& ar);
    // The whole record and nothing after it, every button of pBase or a
    // class derived from it, and every field within what a bar writes; false
    // with nothing kept otherwise.
    bool Load(const BYTE* pData, size_t nBytes, const CRuntimeClass* pBase);
    void DeleteButtons();

    int alignment = 0;
    int visible = 0;
    CObList buttons;
    int textLabels = 0;
    CString title;
    int mruLength = 0;

private:
    // Back to a new record's values.
    void Clear();
    bool FieldsInRange() const;
};
