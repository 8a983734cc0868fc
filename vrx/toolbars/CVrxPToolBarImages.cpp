/*
 * Keeps a toolbar's pictures in lists by kind (normal, cold, disabled, menu and their large forms)
 * and chooses which list paints a button. Each kind has a shared list, set by the application or
 * made here on demand, and may have a list of the bar's own. The load methods end in
 * LoadImagesFromParams, which fills own lists for a locked bar and shared ones otherwise. For
 * painting, ChoosePaintLists settles the lists for the whole bar, and PaintListFor then picks
 * among them by the button's state.
 */
#include "toolbars/CVrxPToolBar.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarResource.h"

#include <memory>
#include <vector>

// Borrowed pointers, not deleted here. A null entry means the library's own list of that kind is
// used.
CVrxPToolbarImageList* CVrxPToolBar::sharedLists[imageListKinds] = {};

namespace
{
// The library's own shared lists, made when first asked for.
std::unique_ptr<CVrxPToolbarImageList>& LibrarySharedList(int nKind)
{
    static std::unique_ptr<CVrxPToolbarImageList> lists[CVrxPToolBar::imageListKinds];
    return lists[nKind];
}

// The record of the loaders that take no large images.
CVrxPToolBar::ImageParams SmallImageParams(UINT nImagesId, UINT nColdId, UINT nMenuId, UINT nDisabledId,
                                           UINT nMenuDisabledId)
{
    CVrxPToolBar::ImageParams params;
    params.images = nImagesId;
    params.cold = nColdId;
    params.menu = nMenuId;
    params.disabled = nDisabledId;
    params.menuDisabled = nMenuDisabledId;
    return params;
}

// The shared list of a kind when there is one, without making it.
CVrxPToolbarImageList* ExistingSharedList(CVrxPToolbarImageList* pSet, int nKind)
{
    return pSet != nullptr ? pSet : LibrarySharedList(nKind).get();
}

// A list that exists but is empty counts as no images, which matters because SharedList makes
// empty lists on demand.
BOOL HasImages(const CVrxPToolbarImageList* pImages)
{
    return pImages != nullptr && pImages->GetCount() > 0;
}

// The record's ids by list kind.
std::vector<std::pair<CVrxPToolBar::ImageListKind, UINT>> IdsByKind(const CVrxPToolBar::ImageParams& params)
{
    // Loading follows this order and stops at the first failure, so the normal images come first.
    return {{CVrxPToolBar::listImages, params.images},
            {CVrxPToolBar::listCold, params.cold},
            {CVrxPToolBar::listDisabled, params.disabled},
            {CVrxPToolBar::listLarge, params.large},
            {CVrxPToolBar::listLargeCold, params.largeCold},
            {CVrxPToolBar::listLargeDisabled, params.largeDisabled},
            {CVrxPToolBar::listMenu, params.menu},
            {CVrxPToolBar::listMenuDisabled, params.menuDisabled}};
}
} // namespace

// The application's list wins over the library's. The image size is given only when the list is
// made, so a later change of imageSize does not reach an existing list through here.
CVrxPToolbarImageList* CVrxPToolBar::SharedList(ImageListKind kind)
{
    if (sharedLists[kind] != nullptr)
        return sharedLists[kind];
    std::unique_ptr<CVrxPToolbarImageList>& pOwn = LibrarySharedList(kind);
    if (pOwn == nullptr)
    {
        pOwn = std::make_unique<CVrxPToolbarImageList>();
        pOwn->SetImageSize(IsLargeList(kind) ? ScaleForLargeIcons(imageSize) : imageSize);
    }
    return pOwn.get();
}

void CVrxPToolBar::SetSharedList(ImageListKind kind, CVrxPToolbarImageList* pImages)
{
    sharedLists[kind] = pImages;
}

// Stores the pointer without taking ownership; a list the bar made earlier stays alive in
// m_madeLists.
void CVrxPToolBar::SetOwnList(ImageListKind kind, CVrxPToolbarImageList* pImages)
{
    m_ownLists[kind] = pImages;
}

CVrxPToolbarImageList* CVrxPToolBar::ImagesFor(const CVrxPToolbarButton& button) const
{
    if (m_ownLists[listImages] != nullptr)
        return m_ownLists[listImages];
    if (button.userImage)
        return userImages;
    return SharedImages();
}

// Null unless the bar is locked and has images of its own; the menu pictures are preferred to the
// normal ones.
CVrxPToolbarImageList* CVrxPToolBar::GetPrivateImages() const
{
    if (!m_bLocked)
        return nullptr;
    if (HasImages(m_ownLists[listMenu]))
        return m_ownLists[listMenu];
    return HasImages(m_ownLists[listImages]) ? m_ownLists[listImages] : nullptr;
}

// An id of 0 skips its kind. On failure the lists already loaded keep their images and m_bLocked
// keeps its new value.
BOOL CVrxPToolBar::LoadImagesFromParams(const ImageParams& params, BOOL bLocked)
{
    m_bLocked = bLocked;
    for (const auto& entry : IdsByKind(params))
    {
        if (entry.second == 0)
            continue;
        CVrxPToolbarImageList* pImages = nullptr;
        if (bLocked)
        {
            // A list already in place, even one given through SetOwnList, is filled rather than
            // replaced. For a new one m_madeLists holds ownership and m_ownLists only points to
            // it.
            if (m_ownLists[entry.first] == nullptr)
            {
                m_madeLists[entry.first] = std::make_unique<CVrxPToolbarImageList>();
                m_madeLists[entry.first]->SetImageSize(IsLargeList(entry.first) ? ScaleForLargeIcons(m_sizeOwnImage)
                                                                                 : m_sizeOwnImage);
                m_ownLists[entry.first] = m_madeLists[entry.first].get();
            }
            pImages = m_ownLists[entry.first];
        }
        else
            pImages = SharedList(entry.first);
        if (!pImages->LoadFromResource(entry.second, NULL, TRUE))
            return FALSE;
        // A shared list can hold the images of several resources, so the bar remembers where its
        // own begin: if they start at index 40, m_nFirstSharedImage is 40. In an own list they
        // count from 0.
        if (entry.first == listImages)
            m_nFirstSharedImage = bLocked ? 0 : pImages->FirstIndexOfResource(entry.second);
    }
    return TRUE;
}

BOOL CVrxPToolBar::LoadImagesFromResources(UINT nImagesId, UINT nColdId, UINT nMenuId, BOOL bLocked, UINT nDisabledId,
                                           UINT nMenuDisabledId)
{
    return LoadImagesFromParams(SmallImageParams(nImagesId, nColdId, nMenuId, nDisabledId, nMenuDisabledId), bLocked);
}

BOOL CVrxPToolBar::LoadToolbarFromParams(UINT nToolbarId, const ImageParams& params, BOOL bLocked)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(nToolbarId);
    LPCTSTR lpszType = MAKEINTRESOURCE(CVrxPToolbarResource::resourceType);
    // The resource may lie in another module than the program's, so the finding, loading and
    // sizing below all use the handle returned here.
    HINSTANCE hModule = AfxFindResourceHandle(lpszName, lpszType);
    HRSRC hFound = ::FindResource(hModule, lpszName, lpszType);
    HGLOBAL hLoaded = hFound != NULL ? ::LoadResource(hModule, hFound) : NULL;
    const BYTE* pData = hLoaded != NULL ? static_cast<const BYTE*>(::LockResource(hLoaded)) : nullptr;
    CVrxPToolbarResource resource;
    if (pData == nullptr || !resource.Parse(pData, ::SizeofResource(hModule, hFound)))
        return FALSE;
    const int cxImage = resource.imageWidth;
    const int cyImage = resource.imageHeight;
    // The sizes come before the images because a newly made list takes its image size at creation.
    if (bLocked)
        SetOwnSizes(cxImage + imageButtonMargin, cyImage + imageButtonMargin, cxImage, cyImage);
    else
        SetSizes(cxImage + imageButtonMargin, cyImage + imageButtonMargin, cxImage, cyImage);
    // Without an image id of its own, the toolbar's id also names its images.
    ImageParams withImages = params;
    if (withImages.images == 0)
        withImages.images = nToolbarId;
    // A reload keeps the images the first load brought.
    if (m_nResourceId != nToolbarId && !LoadImagesFromParams(withImages, bLocked))
        return FALSE;
    // Needed for a reload, which skips LoadImagesFromParams and so would leave the old setting.
    m_bLocked = bLocked;
    m_nResourceId = nToolbarId;
    std::vector<UINT> ids(resource.commands.begin(), resource.commands.end());
    if (!AssignButtons(ids.data(), static_cast<int>(ids.size()), TRUE))
    {
        // Forgetting the id makes a second try load the images again instead of passing for a
        // reload.
        m_nResourceId = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CVrxPToolBar::LoadToolbarResource(UINT nToolbarId, UINT nColdId, UINT nMenuId, BOOL bLocked, UINT nDisabledId,
                                       UINT nMenuDisabledId, UINT nImagesId)
{
    return LoadToolbarFromParams(nToolbarId,
                                 SmallImageParams(nImagesId, nColdId, nMenuId, nDisabledId, nMenuDisabledId), bLocked);
}

// Shared lists not made yet are skipped rather than created. Those that exist serve other bars
// too, so their reload reaches beyond this bar.
void CVrxPToolBar::ReloadImageColours()
{
    for (int i = 0; i < imageListKinds; i++)
    {
        if (CVrxPToolbarImageList* pShared = ExistingSharedList(sharedLists[i], i))
            pShared->ReloadImages();
        if (m_ownLists[i] != nullptr)
            m_ownLists[i]->ReloadImages();
    }
}

// Empties the shared lists, the application's included, but does not delete them, so pointers to
// them stay valid. Bars' own lists are left alone.
void CVrxPToolBar::ReleaseSharedImages()
{
    for (int i = 0; i < imageListKinds; i++)
        if (CVrxPToolbarImageList* pShared = ExistingSharedList(sharedLists[i], i))
            pShared->RemoveAllImages();
    ForgetDefaultImages();
    CVrxPCommandUsage::Global().Reset();
    CVrxPToolbarImageList::ReleaseShared();
    CVrxPMenuGlyphs::ReleaseAll();
}

CVrxPToolBar::PaintLists CVrxPToolBar::ChoosePaintLists() const
{
    // A bar with its own images takes no kind from the shared lists, so entries it lacks stay
    // null.
    const BOOL bOwn = m_bLocked || HasOwnImages();
    auto list = [&](ImageListKind kind) { return bOwn ? m_ownLists[kind] : SharedList(kind); };
    // Large images only where the large list holds some, never in menus.
    const BOOL bLarge = largeIcons && !ShowsButtonAsMenuItem(nullptr);
    // Decided for each kind separately: with large normal images but no large cold ones, images is
    // the large list while cold stays the small one.
    auto sized = [&](ImageListKind normal, ImageListKind large) {
        return bLarge && HasImages(list(large)) ? list(large) : list(normal);
    };
    PaintLists lists;
    lists.images = sized(listImages, listLarge);
    lists.cold = sized(listCold, listLargeCold);
    lists.disabled = sized(listDisabled, listLargeDisabled);
    lists.menu = list(listMenu);
    lists.menuDisabled = list(listMenuDisabled);
    return lists;
}

// The index must name an existing button, as the result of ButtonAt is used unchecked. A null
// result means there is no picture to draw.
CVrxPToolbarImageList* CVrxPToolBar::PaintListFor(const PaintLists& lists, int nIndex, BOOL* pbFromDisabledList) const
{
    *pbFromDisabledList = FALSE;
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton->userImage)
        return pButton->userImageIndex >= 0 ? userImages : nullptr;
    const BOOL bDisabled = (pButton->style & CVrxPToolbarButton::styleDisabled) != 0;
    if (ShowsButtonAsMenuItem(nullptr))
    {
        // A disabled menu item without a menuDisabled picture gets the plain menu one with the
        // flag left FALSE, so the caller can tell that it is not a disabled picture. With both
        // lists empty, the choice goes on to the toolbar lists below.
        if (bDisabled && HasImages(lists.menuDisabled))
        {
            *pbFromDisabledList = TRUE;
            return lists.menuDisabled;
        }
        if (HasImages(lists.menu))
            return lists.menu;
    }
    // While customizing, disabled buttons are drawn from the same lists as enabled ones.
    if (bDisabled && !customizeMode && HasImages(lists.disabled))
    {
        *pbFromDisabledList = TRUE;
        return lists.disabled;
    }
    // Cold pictures are for a button at rest; highlighting, pressing or an open popup switches to
    // the normal list.
    const BOOL bPressed = (pButton->style & CVrxPToolbarButton::stylePressed) != 0;
    if (!IsButtonHighlighted(nIndex) && !bPressed && !pButton->IsPopupOpen() && HasImages(lists.cold))
        return lists.cold;
    return HasImages(lists.images) ? lists.images : nullptr;
}
