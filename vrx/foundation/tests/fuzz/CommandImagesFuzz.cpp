// The command manager's two stored values read back. Input: the
// "CommandsWithoutImages" value, then the "MenuUserImages" value. What is
// accepted must keep the manager's rules, and come back the same when the
// manager writes it again and reads that.
#include "FuzzValues.h"

#include "collections/CMap.h"
#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPStoredCommandImages.h"

#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzValues input(data, size);
    // One length byte limits the list value to 255 bytes, while the map value takes the rest of
    // the input and may be longer.
    const std::vector<uint8_t> withoutImages = input.Value();
    const std::vector<uint8_t> menuImages = input.Rest();

    CVrxPStoredCommandImages stored;
    if (!stored.Read(withoutImages.data(), static_cast<UINT>(withoutImages.size()), menuImages.data(),
                     static_cast<UINT>(menuImages.size())))
    {
        // A refused read has to leave both results empty, even when the first value was good and
        // only the second failed.
        if (!stored.GetCommandsWithoutImages().empty() || !stored.GetMenuUserImages().empty())
            std::abort();
        return 0;
    }
    std::set<UINT> listed(stored.GetCommandsWithoutImages().begin(), stored.GetCommandsWithoutImages().end());
    // A command listed twice collapses in the set, so the two sizes differ exactly when there is a
    // duplicate.
    if (listed.size() != stored.GetCommandsWithoutImages().size())
        std::abort();
    // The results are put back into the collection types whose Serialize writes the stored form,
    // so the second read gets genuinely archived bytes.
    CList<UINT, UINT> list;
    for (UINT nCommand : stored.GetCommandsWithoutImages())
        list.AddTail(nCommand);
    CMap<UINT, UINT, int, int> map;
    for (const std::pair<UINT, int>& image : stored.GetMenuUserImages())
    {
        // An image index starts at 0, and a command listed as having no image may not have a menu
        // image as well.
        if (image.second < 0 || listed.count(image.first) != 0)
            std::abort();
        map[image.first] = image.second;
    }
    // A repeated command would overwrite its earlier entry in the map and leave the count short.
    if (static_cast<size_t>(map.GetCount()) != stored.GetMenuUserImages().size())
        std::abort();
    CVrxPStoredCommandImages again;
    std::vector<BYTE> listAgain;
    std::vector<BYTE> mapAgain;
    // The command list must come back in the same order. The images are compared as sets, because
    // a map writes its pairs in hash order, which need not be the order they were read in.
    if (!CVrxPArchivedValue::Store(listAgain, CVrxPArchivedValue::growBytes, [&list](CArchive& ar) { list.Serialize(ar); }) ||
        !CVrxPArchivedValue::Store(mapAgain, CVrxPArchivedValue::growBytes, [&map](CArchive& ar) { map.Serialize(ar); }) ||
        !again.Read(listAgain.data(), static_cast<UINT>(listAgain.size()), mapAgain.data(),
                    static_cast<UINT>(mapAgain.size())) ||
        again.GetCommandsWithoutImages() != stored.GetCommandsWithoutImages() ||
        std::set<std::pair<UINT, int>>(again.GetMenuUserImages().begin(), again.GetMenuUserImages().end()) !=
            std::set<std::pair<UINT, int>>(stored.GetMenuUserImages().begin(), stored.GetMenuUserImages().end()))
        std::abort();
    return 0;
}
