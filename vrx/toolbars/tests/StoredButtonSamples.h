#pragma once

// Window-free stand-ins for the button kinds: a button that archives the
// stored record, a kind that appends a field of its own as derived buttons
// do, and a class that is no button at all.

#include "collections/CObList.h"
#include "core/CObject.h"
#include "toolbars/CVrxPStoredButton.h"
#include "toolbars/menus/CVrxPStoredMenuButton.h"

#include <memory>
#include <vector>

// The stored-state version the sample buttons write and read with.
extern int sampleStoredVersion;

class CSampleButton : public CObject
{
    DECLARE_SERIAL(CSampleButton)
public:
    void Serialize(CArchive& ar) override;

    CVrxPStoredButton record;
};

class CSampleMenuButton : public CSampleButton
{
    DECLARE_SERIAL(CSampleMenuButton)
public:
    void Serialize(CArchive& ar) override;

    int menuId = 0;
};

// A menu button's stand-in: its sub-items are sample buttons, written under
// the palette rule of sampleStoredVersion.
class CSampleSubmenuButton : public CSampleButton
{
    DECLARE_SERIAL(CSampleSubmenuButton)
public:
    CSampleSubmenuButton() = default;
    ~CSampleSubmenuButton() override;
    CSampleSubmenuButton(const CSampleSubmenuButton&) = delete;
    CSampleSubmenuButton& operator=(const CSampleSubmenuButton&) = delete;
    void Serialize(CArchive& ar) override;

    CVrxPStoredMenuButton menu;
    CObList subItems;
};

class CSampleForeign : public CObject
{
    DECLARE_SERIAL(CSampleForeign)
public:
    CSampleForeign() { ++made; }
    void Serialize(CArchive& ar) override;

    // How many were ever constructed.
    static int made;
    int value = 0;
};

// What a bar puts on drag data: the object's class, then its fields.
std::vector<BYTE> DragBytes(CObject& object);
// The sample button that drag data holds; null when it is refused.
std::unique_ptr<CObject> ReadDragBytes(const std::vector<BYTE>& bytes);
bool SameStoredRecord(const CVrxPStoredButton& a, const CVrxPStoredButton& b);
