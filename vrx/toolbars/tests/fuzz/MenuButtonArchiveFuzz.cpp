// A menu button's archive as drag data holds it: its class, the button
// record, the tear-off id, the palette pair and the sub-items. Byte 0 picks
// the stored-state version the buttons read with (bit 0: with the visible
// flag, bit 1: with the palette pair); the rest is the data.
#include "StoredButtonSamples.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr int kVersions[] = {-1, CVrxPStoredButton::visibleFlagVersion, 0x70000, 0x90400};


// Same class, record, menu fields and sub-items, all the way down.
bool SameButton(const CSampleButton& a, const CSampleButton& b)
{
    if (a.GetRuntimeClass() != b.GetRuntimeClass() || !SameStoredRecord(a.record, b.record))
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
    const std::vector<BYTE> again = DragBytes(*pButton);
    const std::unique_ptr<CObject> pAgain = ReadDragBytes(again);
    const CSampleButton* pButtonAgain = dynamic_cast<const CSampleButton*>(pAgain.get());
    if (pButtonAgain == nullptr || !SameButton(*pButton, *pButtonAgain))
        std::abort();
    return 0;
}
