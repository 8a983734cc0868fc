// A bar as the menu store keeps it in its temporary file, always in the
// newest button layout.
#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "toolbars/menus/CVrxPStoredMenuBar.h"

#include <cstdlib>
#include <vector>

namespace
{
std::vector<BYTE> Stored(CVrxPStoredMenuBar& bar)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        bar.Store(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sampleStoredVersion = CVrxPStoredButton::visibleFlagVersion;
    CVrxPStoredMenuBar loaded;
    if (!loaded.Load(data, size, RUNTIME_CLASS(CSampleButton)))
    {
        // A refused file leaves nothing behind.
        if (!loaded.buttons.IsEmpty())
            std::abort();
        return 0;
    }
    for (POSITION pos = loaded.buttons.GetHeadPosition(); pos != NULL;)
        if (!loaded.buttons.GetNext(pos)->IsKindOf(RUNTIME_CLASS(CSampleButton)))
            std::abort();
    // What was taken goes out and comes back unchanged.
    const std::vector<BYTE> again = Stored(loaded);
    CVrxPStoredMenuBar reloaded;
    if (!reloaded.Load(again.data(), again.size(), RUNTIME_CLASS(CSampleButton)) ||
        reloaded.buttons.GetCount() != loaded.buttons.GetCount() || reloaded.title != loaded.title ||
        reloaded.alignment != loaded.alignment || reloaded.mruLength != loaded.mruLength ||
        Stored(reloaded) != again)
        std::abort();
    return 0;
}
