#include "foundation/CVrxPStoredCommandImages.h"

#include "foundation/CVrxPArchivedValue.h"

#include "collections/ElementHelpers.h"

#include <set>

// The stored form of CMap<UINT, UINT, int, int>: its count, then each
// command and its image.
void CVrxPStoredCommandImages::ReadMenuImages(CArchive& ar, std::vector<std::pair<UINT, int>>& images)
{
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
    {
        UINT nCommand = 0;
        int nImage = 0;
        SerializeElements<UINT>(ar, &nCommand, 1);
        SerializeElements<int>(ar, &nImage, 1);
        images.emplace_back(nCommand, nImage);
    }
}

BOOL CVrxPStoredCommandImages::Read(const BYTE* pWithoutImages, UINT nWithoutImagesSize, const BYTE* pMenuImages,
                                    UINT nMenuImagesSize)
{
    m_commandsWithoutImages.clear();
    m_menuUserImages.clear();
    CList<UINT, UINT> withoutImages;
    // Taken entry by entry as the map wrote them: read into a map, a command
    // given twice would overwrite its first entry before it could be refused.
    std::vector<std::pair<UINT, int>> images;
    if (!CVrxPArchivedValue::Load(
            pWithoutImages, nWithoutImagesSize, [&withoutImages](CArchive& ar) { withoutImages.Serialize(ar); }, TRUE) ||
        !CVrxPArchivedValue::Load(pMenuImages, nMenuImagesSize, [&images](CArchive& ar) { ReadMenuImages(ar, images); },
                                  TRUE))
        return FALSE;

    std::vector<UINT> commands;
    std::set<UINT> listed;
    for (POSITION pos = withoutImages.GetHeadPosition(); pos != NULL;)
    {
        const UINT nCommand = withoutImages.GetNext(pos);
        if (!listed.insert(nCommand).second)
            return FALSE;
        commands.push_back(nCommand);
    }
    std::set<UINT> withImage;
    for (const std::pair<UINT, int>& image : images)
    {
        if (image.second < 0 || listed.count(image.first) != 0 || !withImage.insert(image.first).second)
            return FALSE;
    }
    m_commandsWithoutImages = std::move(commands);
    m_menuUserImages = std::move(images);
    return TRUE;
}
