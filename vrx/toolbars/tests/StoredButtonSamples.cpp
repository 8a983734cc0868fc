/*
 * Archives the sample buttons and turns one into drag bytes and back. The derived buttons'
 * Serialize methods run the CSampleButton part first and then add their own data, so loading reads
 * in the order storing wrote. The layout follows sampleStoredVersion in both directions, so it
 * must not change between a write and its read.
 */
#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

int sampleStoredVersion = -1;
int CSampleForeign::made = 0;

IMPLEMENT_SERIAL(CSampleButton, CObject, 1)
IMPLEMENT_SERIAL(CSampleMenuButton, CSampleButton, 1)
IMPLEMENT_SERIAL(CSampleSubmenuButton, CSampleButton, 1)
IMPLEMENT_SERIAL(CSampleForeign, CObject, 1)

void CSampleButton::Serialize(CArchive& ar)
{
    record.Serialize(ar, CVrxPStoredButton::CarriesVisibleFlag(sampleStoredVersion));
}

void CSampleMenuButton::Serialize(CArchive& ar)
{
    CSampleButton::Serialize(ar);
    if (ar.IsStoring())
        ar << menuId;
    else
        ar >> menuId;
}

CSampleSubmenuButton::~CSampleSubmenuButton()
{
    while (!subItems.IsEmpty())
        delete subItems.RemoveHead();
}

void CSampleSubmenuButton::Serialize(CArchive& ar)
{
    CSampleButton::Serialize(ar);
    const bool bPalettePair = CVrxPStoredMenuButton::CarriesPalettePair(sampleStoredVersion);
    if (ar.IsStoring())
    {
        menu.Store(ar, bPalettePair, subItems);
        return;
    }
    // The list holds bare pointers, so the items from before are deleted here; dropping them from
    // the list alone would leak them.
    while (!subItems.IsEmpty())
        delete subItems.RemoveHead();
    menu.Load(ar, bPalettePair, RUNTIME_CLASS(CSampleButton), subItems);
}

void CSampleForeign::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

std::vector<BYTE> DragBytes(CObject& object)
{
    CMemFile file;
    {
        // The inner scope destroys the archive before the length is taken: CArchive buffers what
        // is written and flushes the rest to the file when it closes.
        CArchive ar(&file, CArchive::store);
        ar.WriteClass(object.GetRuntimeClass());
        object.Serialize(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

std::unique_ptr<CObject> ReadDragBytes(const std::vector<BYTE>& bytes)
{
    return std::unique_ptr<CObject>(VrxPReadArchivedButton(bytes.data(), bytes.size(), RUNTIME_CLASS(CSampleButton)));
}

bool SameStoredRecord(const CVrxPStoredButton& a, const CVrxPStoredButton& b)
{
    return a.commandId == b.commandId && a.style == b.style && a.image == b.image && a.text == b.text &&
           a.userImage == b.userImage && a.reserved == b.reserved && a.textShown == b.textShown &&
           a.imageShown == b.imageShown && a.visible == b.visible;
}
