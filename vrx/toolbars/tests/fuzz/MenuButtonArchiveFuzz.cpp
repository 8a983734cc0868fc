// A menu button's archive as drag data holds it: its class, the button
// record, the tear-off id, the palette pair and the sub-items. Byte 0 picks
// the stored-state version the buttons read with (bit 0: with the visible
// flag, bit 1: with the palette pair); the rest is the data.
#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr int kVersions[] = {-1, CVrxPStoredButton::visibleFlagVersion, 0x70000, 0x90400};

std::vector<BYTE> Archived(CObject& button)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteClass(button.GetRuntimeClass());
        button.Serialize(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

bool SameRecord(const CVrxPStoredButton& a, const CVrxPStoredButton& b)
{
    return a.commandId == b.commandId && a.style == b.style && a.image == b.image && a.text == b.text &&
           a.userImage == b.userImage && a.reserved == b.reserved && a.textShown == b.textShown &&
           a.imageShown == b.imageShown && a.visible == b.visible;
}

// Same class, record, menu fields and sub-items, all the way down.
bool SameButton(const CSampleButton& a, const CSampleButton& b)
{
    if (a.GetRuntimeClass() != b.GetRuntimeClass() || !SameRecord(a.record, b.record))
        return false;
    const auto* pMenuA = dynamic_cast<const CSampleSubmenuButton*>(&a);
    const auto* pMenuB = dynamic_cast<const CSampleSubmenuButton*>(&b);
    if (pMenuA == nullptr)
        return true;
    if (pMenuA->menu.tearOffId != pMenuB->menu.tearOffId || pMenuA->menu.paletteMode != pMenuB->menu.paletteMode ||
        pMenuA->menu.paletteRows != pMenuB->menu.paletteRows ||
        pMenuA->subItems.GetCount() != pMenuB->subItems.GetCount())
        return false;
    POSITION posB = pMenuB->subItems.GetHeadPosition();
    for (POSITION posA = pMenuA->subItems.GetHeadPosition(); posA != NULL;)
        if (!SameButton(*static_cast<const CSampleButton*>(pMenuA->subItems.GetNext(posA)),
                        *static_cast<const CSampleButton*>(pMenuB->subItems.GetNext(posB))))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    sampleStoredVersion = kVersions[data[0] & 3];
    const std::unique_ptr<CObject> pObject(VrxPReadArchivedButton(data + 1, size - 1, RUNTIME_CLASS(CSampleButton)));
    if (pObject == nullptr)
        return 0;
    CSampleButton* pButton = dynamic_cast<CSampleButton*>(pObject.get());
    if (pButton == nullptr)
        std::abort();
    if (const auto* pMenu = dynamic_cast<const CSampleSubmenuButton*>(pButton))
        if (pMenu->menu.paletteRows < 1 || pMenu->menu.paletteRows > CVrxPStoredMenuButton::maxPaletteRows)
            std::abort();
    // What came in goes out and back unchanged.
    const std::vector<BYTE> again = Archived(*pButton);
    const std::unique_ptr<CObject> pAgain(
        VrxPReadArchivedButton(again.data(), again.size(), RUNTIME_CLASS(CSampleButton)));
    const CSampleButton* pButtonAgain = dynamic_cast<const CSampleButton*>(pAgain.get());
    if (pButtonAgain == nullptr || !SameButton(*pButton, *pButtonAgain))
        std::abort();
    return 0;
}
