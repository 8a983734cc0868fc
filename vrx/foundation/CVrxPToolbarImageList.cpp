/*
 * Keeps toolbar images side by side in one bitmap, m_hStrip, where image i starts at i *
 * m_nImageWidth, and derives a faded and a drop-shade version from it. The strip is either the
 * list's own, shared through CVrxPStripStore (m_bStripShared) or borrowed from another list
 * (m_bBorrowed). Code that edits pixels in place calls OwnStrip first, and borrowed lists refuse
 * edits. Derived images go stale with the strip, so loading, appending and recolouring drop or
 * rebuild them. The resource ids, modules and first indexes are kept so that ReloadImages can draw
 * the images again after a change of system colours. The first list constructed sets up the memory
 * DCs and the msimg32 entry points for all lists.
 */
#include "foundation/CVrxPToolbarImageList.h"

#include "app/ResourceChain.h"
#include "core/CException.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/CVrxPStripStore.h"
#include "foundation/VrxPEntryPoint.h"
#include "foundation/VrxPImageBitmaps.h"
#include "foundation/VrxPNoColor.h"
#include "foundation/VrxPPixelBuffer.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>
#include <cstring>

namespace
{
// Shared by every list: plain handles, valid before any constructor runs.
CDC* s_pImageDC = nullptr;
CDC* s_pMaskDC = nullptr;
HMODULE s_hMsimg32 = NULL;
// Null when msimg32.dll or the entry is not available. KeyColor and DesaturateAll look at this
// pointer to decide whether the alpha channel can be used.
CVrxPToolbarImageList::AlphaBlendProc s_pfnAlphaBlend = nullptr;
CVrxPToolbarImageList::TransparentBltProc s_pfnTransparentBlt = nullptr;
BOOL s_bRightToLeft = FALSE;

// The depth counts the planes too. 0 means that the handle is no usable bitmap, and callers take
// it as a failure.
int BitmapBitsPerPixel(HBITMAP hBitmap, BITMAP* pInfo = nullptr)
{
    BITMAP info = {};
    if (GetObject(hBitmap, sizeof(info), &info) == 0)
        return 0;
    if (pInfo != nullptr)
        *pInfo = info;
    return info.bmBitsPixel * info.bmPlanes;
}

// A DIB section for strips of 32-bit images (the alpha channel must survive),
// a screen-compatible bitmap for the others.
HBITMAP CreateStripBitmap(int nWidth, int nHeight, BOOL bAlpha)
{
    if (bAlpha)
    {
        void* pBits = nullptr;
        return CVrxPPainter::MakeDibSection32(nWidth, nHeight, &pBits);
    }
    // The screen's DC is needed: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would be monochrome as well.
    HDC hScreen = GetDC(NULL);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    ReleaseDC(NULL, hScreen);
    return hBitmap;
}

// A COLORREF has red in its low byte, a 32-bit DIB pixel has blue there: RGB(255, 0, 0), 0x0000FF,
// becomes 0xFF0000.
COLORREF SwapRedBlue(COLORREF color)
{
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// Paired by index with standardColors: black stands for the button text, 128 for the shadow, 192
// for the face and white for the highlight.
const int standardColorIndexes[4] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};
const COLORREF standardColors[4] = {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255)};
} // namespace

void CVrxPToolbarImageList::EnsureShared()
{
    // The image DC stands for the whole set, as both DCs are stored together.
    if (s_pImageDC != nullptr)
        return;
    CDC* pImageDC = new CDC;
    CDC* pMaskDC = new CDC;
    // The statics are filled only when both DCs exist: after the exception they are still null,
    // and the next list tries again.
    if (!pImageDC->CreateCompatibleDC(nullptr) || !pMaskDC->CreateCompatibleDC(nullptr))
    {
        delete pImageDC;
        delete pMaskDC;
        AfxThrowResourceException();
    }
    s_pImageDC = pImageDC;
    s_pMaskDC = pMaskDC;
    const CVrxPGlobals& globals = VrxPGlobals();
    if (!globals.isOldNT)
    {
        s_hMsimg32 = LoadLibrary("msimg32.dll");
        if (s_hMsimg32 != NULL)
        {
            s_pfnAlphaBlend =
                VrxPEntryPoint<AlphaBlendProc>(s_hMsimg32, "AlphaBlend");
            if (!globals.isWin9x)
                s_pfnTransparentBlt = VrxPEntryPoint<TransparentBltProc>(s_hMsimg32, "TransparentBlt");
        }
    }
}

// Clears the entry points along with the library, as they would point into unloaded code. With
// s_pImageDC null again, a list constructed later sets everything up anew.
void CVrxPToolbarImageList::ReleaseShared()
{
    delete s_pImageDC;
    delete s_pMaskDC;
    s_pImageDC = nullptr;
    s_pMaskDC = nullptr;
    if (s_hMsimg32 != NULL)
        FreeLibrary(s_hMsimg32);
    s_hMsimg32 = NULL;
    s_pfnAlphaBlend = nullptr;
    s_pfnTransparentBlt = nullptr;
}

CVrxPToolbarImageList::AlphaBlendProc CVrxPToolbarImageList::AlphaBlendEntry()
{
    return s_pfnAlphaBlend;
}

// Null on Windows 9x even when msimg32.dll is loaded, so a caller has to test it.
CVrxPToolbarImageList::TransparentBltProc CVrxPToolbarImageList::TransparentBltEntry()
{
    return s_pfnTransparentBlt;
}

// Changes only the flag: images already in a strip keep their direction. AppendImage and
// ReloadImages read it for the bitmaps they bring in.
void CVrxPToolbarImageList::SetRightToLeft(BOOL bRightToLeft)
{
    s_bRightToLeft = bRightToLeft;
}

BOOL CVrxPToolbarImageList::IsRightToLeft()
{
    return s_bRightToLeft;
}

CDC* CVrxPToolbarImageList::ImageDC()
{
    return s_pImageDC;
}

CDC* CVrxPToolbarImageList::MaskDC()
{
    return s_pMaskDC;
}

CVrxPToolbarImageList::CVrxPToolbarImageList()
{
    EnsureShared();
    // A list without a strip or a file has nothing to load; the call then serves to note the
    // current shade colour.
    ReloadImages();
}

// The handles of a borrowed list belong to the lender and are left alone.
CVrxPToolbarImageList::~CVrxPToolbarImageList()
{
    if (!m_bBorrowed)
    {
        DeleteStrip();
        DeleteDerivedImages();
    }
}

void CVrxPToolbarImageList::DeleteStrip()
{
    // A shared strip may be in use by other lists, so it is given back to the store and not
    // deleted.
    if (m_bStripShared)
        CVrxPStripStore::Global().Release(m_hStrip);
    else if (m_hStrip != nullptr)
        DeleteObject(m_hStrip);
    m_hStrip = nullptr;
    m_bStripShared = FALSE;
}

// Copy on write: to be called before the pixels of the strip are changed in place. On FALSE the
// strip is still the shared one and must not be written to.
BOOL CVrxPToolbarImageList::OwnStrip()
{
    if (!m_bStripShared)
        return TRUE;
    HBITMAP hCopy = CVrxPStripStore::CopyStrip(m_hStrip);
    if (hCopy == NULL)
        return FALSE;
    // The copy is complete by now; releasing first could free the bitmap it is made from.
    DeleteStrip();
    m_hStrip = hCopy;
    return TRUE;
}

void CVrxPToolbarImageList::DeleteDerivedImages()
{
    // Goes over the addresses of the members, so that they are set to null as well.
    for (HBITMAP* phImage : {&m_hFaded, &m_hDropShade})
    {
        if (*phImage != nullptr)
            DeleteObject(*phImage);
        *phImage = nullptr;
    }
}

void CVrxPToolbarImageList::RebuildDerivedImages()
{
    DeleteDerivedImages();
    BuildDerivedImage(fadedImage);
    BuildDerivedImage(dropShadeImage);
}

void CVrxPToolbarImageList::RecountImages()
{
    BITMAP info = {};
    // Pixels left over at the right are not counted: a strip 100 wide with images 16 wide holds
    // 100 / 16 = 6. The width is tested before the division.
    m_nCount = m_hStrip != nullptr && m_nImageWidth > 0 && GetObject(m_hStrip, sizeof(info), &info) != 0
                   ? info.bmWidth / m_nImageWidth
                   : 0;
}

// Changes only how the strip is divided; its pixels, and the derived images, stay as they are.
void CVrxPToolbarImageList::SetImageSize(CSize size)
{
    m_nImageWidth = size.cx;
    m_nImageHeight = size.cy;
    RecountImages();
}

// VrxPNoColor says that the alpha channel does the work. Without AlphaBlend even 32-bit images go
// by the transparent colour.
COLORREF CVrxPToolbarImageList::KeyColor() const
{
    return m_nBitsPerPixel >= 32 && s_pfnAlphaBlend != nullptr ? VrxPNoColor : m_transparentColor;
}

int CVrxPToolbarImageList::FirstIndexOfResource(UINT nResourceId) const
{
    int nIndex;
    return m_firstIndexByResource.Lookup(nResourceId, nIndex) ? nIndex : -1;
}

HBITMAP CVrxPToolbarImageList::LoadResourceBitmap(UINT nResourceId, HINSTANCE hModule, BOOL bReloading) const
{
    const CVrxPGlobals& globals = VrxPGlobals();
    // Without a module the framework's chain of resource modules is searched.
    if (hModule == NULL)
        hModule = AfxFindResourceHandle(MAKEINTRESOURCE(nResourceId), RT_BITMAP);
    UINT nFlags = LR_CREATEDIBSECTION;
    // LoadImage maps the greys of images with a colour table only; PrepareLoadedBitmap takes care
    // of deeper ones. The flag is left out under black high contrast, where PrepareLoadedBitmap
    // recolours instead, and under white high contrast for a reload.
    if (m_bMapButtonColors && !globals.highContrastBlack && !(bReloading && globals.highContrastWhite))
        nFlags |= LR_LOADMAP3DCOLORS;
    return static_cast<HBITMAP>(LoadImage(hModule, MAKEINTRESOURCE(nResourceId), IMAGE_BITMAP, 0, 0, nFlags));
}

// 32-bit images are premultiplied; the standard button colours of deeper
// images are mapped to the current system colours.
void CVrxPToolbarImageList::PrepareLoadedBitmap(HBITMAP& hBitmap, int nBitsPerPixel, BOOL bLoadedFromFile) const
{
    // A file's image deeper than 8 bits is recoloured in any case, a resource's only with
    // m_bMapButtonColors. Black high contrast recolours resource images of other depths too, apart
    // from 32-bit ones.
    if (nBitsPerPixel == 32)
        PremultiplyAlpha(hBitmap, m_bPremultiplyOnlyWhenNeeded);
    else if (bLoadedFromFile ? nBitsPerPixel > 8
                             : (nBitsPerPixel > 8 && m_bMapButtonColors) || VrxPGlobals().highContrastBlack)
        VrxPRecolorBitmap(hBitmap, FALSE, VrxPNoColor, VrxPNoColor);
}

// A reload after a colour change always loads: the strips kept were
// prepared for the colours before it.
HBITMAP CVrxPToolbarImageList::PreparedResourceBitmap(UINT nResourceId, HINSTANCE hModule, BOOL bReloading,
                                                      BOOL& bShared) const
{
    bShared = FALSE;
    const BOOL bStore = m_bUseStripStore && !bReloading;
    CVrxPStripStore::Key key;
    if (bStore)
    {
        // The key holds the module found, not NULL, so that a request with the module and one
        // without it meet in the same entry.
        key.hModule = hModule != NULL ? hModule : AfxFindResourceHandle(MAKEINTRESOURCE(nResourceId), RT_BITMAP);
        key.nResourceId = nResourceId;
        key.bPremultiplyOnlyWhenNeeded = m_bPremultiplyOnlyWhenNeeded;
        key.bMapButtonColors = m_bMapButtonColors;
        if (HBITMAP hKept = CVrxPStripStore::Global().Share(key))
        {
            // Tells the caller to give the handle back with Release; DeleteObject would take it
            // from the other lists.
            bShared = TRUE;
            return hKept;
        }
    }
    HBITMAP hBitmap = LoadResourceBitmap(nResourceId, hModule, bReloading);
    const int nBitsPerPixel = hBitmap != NULL ? BitmapBitsPerPixel(hBitmap) : 0;
    if (nBitsPerPixel == 0)
    {
        if (hBitmap != NULL)
            DeleteObject(hBitmap);
        return NULL;
    }
    PrepareLoadedBitmap(hBitmap, nBitsPerPixel, FALSE);
    // Stored only after the preparation, as a later hit returns the strip unprepared by this list.
    // If the store does not keep it, bShared is FALSE and the caller owns the bitmap.
    bShared = bStore && CVrxPStripStore::Global().Keep(key, hBitmap);
    return hBitmap;
}

// With bAdd the resource's images go behind those present; without it they replace the strip and
// the records of earlier resources.
BOOL CVrxPToolbarImageList::LoadFromResource(UINT nResourceId, HINSTANCE hModule, BOOL bAdd)
{
    if (m_bBorrowed)
        return FALSE;
    // A resource already in the list counts as loaded, by its id alone, whatever the module.
    if (bAdd && m_resourceIds.Find(nResourceId) != NULL)
        return TRUE;
    BOOL bShared = FALSE;
    // Loaded before anything is removed, so a failure leaves the list as it was.
    HBITMAP hBitmap = PreparedResourceBitmap(nResourceId, hModule, FALSE, bShared);
    if (hBitmap == NULL)
        return FALSE;
    const int nBitsPerPixel = BitmapBitsPerPixel(hBitmap);
    if (!bAdd)
    {
        DeleteStrip();
        m_resourceIds.RemoveAll();
        m_resourceModules.RemoveAll();
        m_firstIndexByResource.RemoveAll();
    }
    // Raised before AppendImage, which reads it to choose between a strip with an alpha channel
    // and one without.
    m_nBitsPerPixel = std::max(m_nBitsPerPixel, nBitsPerPixel);
    if (bAdd)
    {
        // Noted before the append, while m_nCount is still the index of the first new image: with
        // 12 images present it is 12.
        m_firstIndexByResource[nResourceId] = m_nCount;
        AppendImage(hBitmap);
        // AppendImage has copied the pixels, so this list's hold on the bitmap ends here.
        if (bShared)
            CVrxPStripStore::Global().Release(hBitmap);
        else
            DeleteObject(hBitmap);
    }
    else
    {
        m_hStrip = hBitmap;
        m_bStripShared = bShared;
        // The strip is the resource's now: a reload reads it again, and
        // nothing of the file is left to overwrite.
        m_bLoadedFromFile = FALSE;
        m_firstIndexByResource[nResourceId] = 0;
    }
    // Kept in both cases, so that a reload finds every strip again.
    m_resourceIds.AddTail(nResourceId);
    // Runs parallel to m_resourceIds: ReloadImages walks both together, so an entry must be added
    // to or removed from both.
    m_resourceModules.AddTail(hModule);
    RecountImages();
    DeleteDerivedImages();
    return TRUE;
}

BOOL CVrxPToolbarImageList::LoadFromFile(LPCTSTR lpszPath)
{
    if (m_bBorrowed)
        return FALSE;
    DeleteStrip();
    CString path(lpszPath);
    // A bare name is looked for beside the program and not in the current directory: tools.bmp
    // with the program in C:\App becomes C:\App\tools.bmp.
    if (path.FindOneOf("\\/:") < 0)
    {
        char szModule[MAX_PATH] = {};
        GetModuleFileName(NULL, szModule, MAX_PATH);
        char szDrive[_MAX_DRIVE], szDirectory[_MAX_DIR], szName[_MAX_FNAME], szExtension[_MAX_EXT];
        _splitpath(szModule, szDrive, szDirectory, NULL, NULL);
        _splitpath(lpszPath, NULL, NULL, szName, szExtension);
        path = CString(szDrive) + szDirectory + szName + szExtension;
    }
    UINT nFlags = LR_LOADFROMFILE | LR_CREATEDIBSECTION;
    if (m_bMapButtonColors)
        nFlags |= LR_LOADMAP3DCOLORS;
    HBITMAP hBitmap = static_cast<HBITMAP>(LoadImage(AfxGetInstanceHandle(), path, IMAGE_BITMAP, 0, 0, nFlags));
    if (hBitmap == NULL)
        return FALSE;
    m_bLoadedFromFile = TRUE;
    m_strFileName = path;
    const DWORD dwAttributes = GetFileAttributes(path);
    // INVALID_FILE_ATTRIBUTES has all bits set and would otherwise read as read-only.
    m_bReadOnly = dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    m_nBitsPerPixel = BitmapBitsPerPixel(hBitmap);
    PrepareLoadedBitmap(hBitmap, m_nBitsPerPixel, TRUE);
    m_hStrip = hBitmap;
    RecountImages();
    DeleteDerivedImages();
    return TRUE;
}

// A resource that fails makes the result FALSE, but the others are still drawn again.
BOOL CVrxPToolbarImageList::ReloadImages()
{
    if (m_bBorrowed)
        return FALSE;
    BOOL bReloaded = TRUE;
    // Passes a copy, because LoadFromFile assigns m_strFileName while it holds the argument.
    if (m_bLoadedFromFile)
        bReloaded = LoadFromFile(CString(m_strFileName));
    else if (m_hStrip != nullptr && !OwnStrip())
        bReloaded = FALSE;
    else if (m_hStrip != nullptr)
    {
        // Each resource's images are drawn again in place: images appended
        // after or between them keep their places and indexes.
        POSITION posId = m_resourceIds.GetHeadPosition();
        POSITION posModule = m_resourceModules.GetHeadPosition();
        while (posId != NULL && posModule != NULL)
        {
            // Both positions move on before any continue, which keeps the ids and the modules in
            // step.
            const UINT nResourceId = m_resourceIds.GetNext(posId);
            const HINSTANCE hModule = m_resourceModules.GetNext(posModule);
            int nFirst = 0;
            if (!m_firstIndexByResource.Lookup(nResourceId, nFirst))
                continue;
            BOOL bShared = FALSE;
            HBITMAP hBitmap = PreparedResourceBitmap(nResourceId, hModule, TRUE, bShared);
            if (hBitmap == NULL)
            {
                bReloaded = FALSE;
                continue;
            }
            if (s_bRightToLeft)
                VrxPMirrorImagesHorizontally(hBitmap, m_nImageWidth);
            // A resource whose first index is 12, with images 16 wide, is drawn from x = 12 * 16 =
            // 192.
            VrxPCopyBitmapInto(m_hStrip, nFirst * m_nImageWidth, 0, hBitmap);
            // A reload bypasses the store, so the bitmap is this list's own to delete.
            DeleteObject(hBitmap);
        }
    }
    DeleteDerivedImages();
    // The images just loaded have their colours back, so a greyed list is greyed again by the same
    // percentage.
    if (m_bGreyed)
        DesaturateAll(m_nGreyPercent);
    m_shadeTextColor = VrxPGlobals().colorShade;
    return bReloaded;
}

// Copies the bitmap, which stays the caller's, behind the strip. The result is the index of the
// last image added, not the first: 3 images added to 4 give 6.
int CVrxPToolbarImageList::AppendImage(HBITMAP hBitmap, BOOL bTakeDepth)
{
    if (m_bBorrowed || hBitmap == NULL)
        return -1;
    BITMAP info = {};
    const int nBitsPerPixel = BitmapBitsPerPixel(hBitmap, &info);
    if (nBitsPerPixel == 0)
        return -1;
    HBITMAP hMirrored = NULL;
    if (s_bRightToLeft)
    {
        // The mirroring is done on a copy, so the caller's bitmap is not changed.
        hMirrored = static_cast<HBITMAP>(CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (hMirrored == NULL)
            return -1;
        VrxPMirrorImagesHorizontally(hMirrored, m_nImageWidth);
        hBitmap = hMirrored;
    }
    if (bTakeDepth)
        m_nBitsPerPixel = nBitsPerPixel;

    BITMAP strip = {};
    const BOOL bHaveStrip = m_hStrip != nullptr && GetObject(m_hStrip, sizeof(strip), &strip) != 0;
    const int nOldWidth = bHaveStrip ? strip.bmWidth : 0;
    // An existing strip keeps its height whatever is added; only the first bitmap sets it.
    const int nHeight = bHaveStrip ? strip.bmHeight : info.bmHeight;
    HBITMAP hNewStrip = CreateStripBitmap(nOldWidth + info.bmWidth, nHeight, std::max(m_nBitsPerPixel, nBitsPerPixel) >= 32);
    if (hNewStrip == NULL)
    {
        if (hMirrored != NULL)
            DeleteObject(hMirrored);
        return -1;
    }
    if (bHaveStrip)
        VrxPCopyBitmapInto(hNewStrip, 0, 0, m_hStrip);
    VrxPCopyBitmapInto(hNewStrip, nOldWidth, 0, hBitmap);
    if (hMirrored != NULL)
        DeleteObject(hMirrored);
    // The old strip goes only when the new one is complete, so the failures above leave the images
    // in place.
    DeleteStrip();
    m_hStrip = hNewStrip;
    m_bModified = TRUE;
    RecountImages();
    DeleteDerivedImages();
    return m_nCount - 1;
}

// A null icon appends an image filled with the face colour, so that it still takes up an index.
int CVrxPToolbarImageList::AppendIcon(HICON hIcon, BOOL bAlpha)
{
    if (hIcon == NULL)
        bAlpha = FALSE;
    HBITMAP hBitmap;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return -1;
    if (bAlpha)
    {
        void* pBits = nullptr;
        hBitmap = CVrxPPainter::MakeDibSection32(m_nImageWidth, m_nImageHeight, &pBits);
    }
    else
        hBitmap = CreateStripBitmap(m_nImageWidth, m_nImageHeight, FALSE);
    if (hBitmap == NULL)
        return -1;
    HGDIOBJ hOld = dc.SelectObject(static_cast<HGDIOBJ>(hBitmap));
    if (!bAlpha)
    {
        CRect rect(0, 0, m_nImageWidth, m_nImageHeight);
        dc.FillRect(&rect, &VrxPGlobals().brushFace);
    }
    if (hIcon != NULL)
        dc.DrawState(CPoint(0, 0), CSize(m_nImageWidth, m_nImageHeight), hIcon, DSS_NORMAL | DST_ICON,
                     static_cast<HBRUSH>(NULL));
    // A bitmap can be selected into only one DC at a time, so it has to leave this one before it
    // is copied into the strip.
    dc.SelectObject(hOld);
    // GDI batches its drawing; the pixels must be complete before PremultiplyAlpha reads them
    // directly.
    GdiFlush();
    if (bAlpha)
    {
        // Set before AppendImage, so that the new strip gets an alpha channel.
        m_nBitsPerPixel = 32;
        PremultiplyAlpha(hBitmap, m_bPremultiplyOnlyWhenNeeded);
    }
    const int nIndex = AppendImage(hBitmap);
    DeleteObject(hBitmap);
    return nIndex;
}

BOOL CVrxPToolbarImageList::PremultiplyAlpha(HBITMAP hBitmap, BOOL bOnlyWhenNeeded)
{
    DIBSECTION section = {};
    // GetObject fills a whole DIBSECTION only for a DIB section; another bitmap has no pixels to
    // reach directly and gives FALSE.
    if (GetObject(hBitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBitsPixel != 32 ||
        section.dsBm.bmBits == nullptr)
        return FALSE;
    DWORD* pBits = static_cast<DWORD*>(section.dsBm.bmBits);
    // Rows of 32-bit pixels have no padding, so the image can be walked as one array.
    const int nPixels = section.dsBm.bmWidth * section.dsBm.bmHeight;
    GdiFlush();
    // In premultiplied pixels no channel exceeds alpha, so white with an alpha below 255 proves
    // that the multiplication is still due. Without such a pixel the bitmap is left alone, which
    // counts as success.
    if (bOnlyWhenNeeded &&
        !std::any_of(pBits, pBits + nPixels, [](DWORD pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF && (pixel >> 24) < 255; }))
        return TRUE;
    for (int i = 0; i < nPixels; i++)
    {
        const DWORD alpha = pBits[i] >> 24;
        // A channel of 200 with alpha 128 becomes 200 * 128 / 255 = 100.
        auto channel = [&](int shift) { return (((pBits[i] >> shift) & 0xFF) * alpha / 255) << shift; };
        pBits[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
    }
    return TRUE;
}

// TRUE does not promise an image: without a strip, on a display of 8 bits or less, or on Windows
// 9x, the member stays null.
BOOL CVrxPToolbarImageList::BuildDerivedImage(DerivedImage kind)
{
    // The faded version is made for images of 1 to 4 bits only, unless m_bFadeAllDepths is set.
    if (kind == fadedImage && !((m_nBitsPerPixel >= 1 && m_nBitsPerPixel <= 4) || m_bFadeAllDepths))
        return FALSE;
    // A reference to the member, so that deleting and storing below act on the right one of the
    // two.
    HBITMAP& hImage = kind == fadedImage ? m_hFaded : m_hDropShade;
    if (hImage != nullptr)
        DeleteObject(hImage);
    hImage = nullptr;
    const CVrxPGlobals& globals = VrxPGlobals();
    if (m_hStrip == nullptr || globals.bitsPerPixel <= 8 || globals.isWin9x)
        return TRUE;
    HBITMAP hCopy = VrxPCopyAs32Bit(m_hStrip);
    if (hCopy == NULL)
        return FALSE;
    // Images with alpha have no key colour; the face colour takes its place here.
    const COLORREF key = KeyColor() == VrxPNoColor ? globals.colorFace : KeyColor();
    BITMAP info = {};
    GetObject(hCopy, sizeof(info), &info);
    if (kind == dropShadeImage)
    {
        const COLORREF shade = globals.bitsPerPixel > 8
                                   ? CVrxPPainter::ScaleColor(CVrxPVisualManager::Instance()->QueryDisabledImageColor(),
                                                              shadePercent)
                                   : globals.colorShade;
        DWORD* pBits = static_cast<DWORD*>(info.bmBits);
        const DWORD keyPixel = VrxPColorToPixel(key);
        const DWORD shadePixel = VrxPColorToPixel(shade) | 0xFF000000;
        // Turns the image into a silhouette: each pixel that differs from the key becomes the
        // opaque shade. The top byte is masked off because the key carries only a colour.
        for (int i = 0; i < info.bmWidth * info.bmHeight; i++)
            if ((pBits[i] & 0xFFFFFF) != keyPixel)
                pBits[i] = shadePixel;
    }
    else
    {
        CDC dc;
        if (dc.CreateCompatibleDC(nullptr))
        {
            HGDIOBJ hOld = dc.SelectObject(static_cast<HGDIOBJ>(hCopy));
            CVrxPPainter(dc).LightenRect(CRect(0, 0, info.bmWidth, info.bmHeight), m_nFadePercent, key, 0);
            dc.SelectObject(hOld);
        }
    }
    hImage = hCopy;
    return TRUE;
}

BOOL CVrxPToolbarImageList::DesaturateAll(int nPercent)
{
    // The percentage and the flag are noted even when nothing can be greyed now, so that a later
    // ReloadImages applies them. Zero or less selects the default.
    m_nGreyPercent = nPercent > 0 ? nPercent : defaultGreyPercent;
    m_bGreyed = TRUE;
    const CVrxPGlobals& globals = VrxPGlobals();
    if (m_hStrip == nullptr || globals.bitsPerPixel <= 8 || globals.isWin9x || m_bBorrowed)
        return TRUE;
    HBITMAP hCopy = VrxPCopyAs32Bit(m_hStrip);
    if (hCopy == NULL)
        return FALSE;
    BITMAP info = {};
    GetObject(hCopy, sizeof(info), &info);
    const double dFactor = m_nGreyPercent * 0.01;
    if (m_nBitsPerPixel >= 32 && s_pfnAlphaBlend != nullptr)
    {
        DWORD* pBits = static_cast<DWORD*>(info.bmBits);
        for (int i = 0; i < info.bmWidth * info.bmHeight; i++)
        {
            const DWORD alpha = pBits[i] >> 24;
            double h, s, l;
            CVrxPPainter::ColorToHLS(VrxPPixelToColor(pBits[i]), h, s, l);
            // Saturation 0 leaves a grey of the pixel's lightness, which the factor then scales:
            // at 80 percent a grey of 200 comes to about 160.
            const COLORREF grey =
                CVrxPPainter::ScaleColorChannels(CVrxPPainter::ColorFromHLS(h, l, 0), dFactor, dFactor, dFactor);
            const DWORD pixel = VrxPColorToPixel(grey);
            auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha / 255) << shift; };
            pBits[i] = (alpha << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    else
    {
        CDC dc;
        if (!dc.CreateCompatibleDC(nullptr))
        {
            DeleteObject(hCopy);
            return FALSE;
        }
        HGDIOBJ hOld = dc.SelectObject(static_cast<HGDIOBJ>(hCopy));
        const COLORREF transparent = m_transparentColor == VrxPNoColor ? globals.colorFace : m_transparentColor;
        CVrxPPainter(dc).DesaturateRect(CRect(0, 0, info.bmWidth, info.bmHeight), m_nGreyPercent, transparent);
        dc.SelectObject(hOld);
    }
    // The greyed copy replaces the strip, so the colours are gone from the list until the images
    // are loaded again.
    DeleteStrip();
    m_hStrip = hCopy;
    DeleteDerivedImages();
    return TRUE;
}

void CVrxPToolbarImageList::ShiftImageHues(COLORREF colorFrom, COLORREF colorTo)
{
    if (m_hStrip == nullptr || m_bBorrowed)
        return;
    double hFrom, sFrom, lFrom, hTo, sTo, lTo;
    CVrxPPainter::ColorToHLS(colorFrom, hFrom, sFrom, lFrom);
    CVrxPPainter::ColorToHLS(colorTo, hTo, sTo, lTo);
    // The difference between the two colours is applied to each pixel, so shades keep their
    // distance from one another. From hue 0.6 to 0.1 the shift is -0.5, and a pixel of hue 0.7
    // gets 0.2.
    const double dHue = hTo - hFrom;
    const double dSaturation = sTo - sFrom;
    const double dLightness = lTo - lFrom;
    auto shift = [&](COLORREF color) {
        double h, s, l;
        CVrxPPainter::ColorToHLS(color, h, s, l);
        // For a target hue above 0.5 the lightness stays as it is. Hue, like the others, is
        // clamped and does not wrap: 0.3 shifted by -0.5 gives 0.
        const double lShifted = hTo > 0.5 ? l : std::clamp(l + dLightness, 0.0, 1.0);
        return CVrxPPainter::ColorFromHLS(std::clamp(h + dHue, 0.0, 1.0), lShifted,
                                          std::clamp(s + dSaturation, 0.0, 1.0));
    };
    if (m_nBitsPerPixel >= 32)
    {
        DIBSECTION section = {};
        // OwnStrip comes first because it may replace m_hStrip; the pixel pointer has to be that
        // of the list's own copy.
        if (!OwnStrip() || GetObject(m_hStrip, sizeof(section), &section) != sizeof(section) ||
            section.dsBm.bmBits == nullptr)
            return;
        GdiFlush();
        DWORD* pBits = static_cast<DWORD*>(section.dsBm.bmBits);
        // Fully transparent pixels are left out, and the others keep their alpha.
        for (int i = 0; i < section.dsBm.bmWidth * section.dsBm.bmHeight; i++)
            if ((pBits[i] >> 24) != 0)
                pBits[i] = (pBits[i] & 0xFF000000) | VrxPColorToPixel(shift(VrxPPixelToColor(pBits[i])));
        return;
    }
    HBITMAP hCopy = VrxPCopyAs32Bit(m_hStrip);
    if (hCopy == NULL)
        return;
    BITMAP info = {};
    GetObject(hCopy, sizeof(info), &info);
    const DWORD keyPixel =
        VrxPColorToPixel(m_transparentColor == VrxPNoColor ? VrxPGlobals().colorFace : m_transparentColor);
    DWORD* pBits = static_cast<DWORD*>(info.bmBits);
    // Pixels of the transparent colour must stay exactly as they are, or they would no longer
    // match it when drawn.
    for (int i = 0; i < info.bmWidth * info.bmHeight; i++)
        if ((pBits[i] & 0xFFFFFF) != keyPixel)
            pBits[i] = VrxPColorToPixel(shift(VrxPPixelToColor(pBits[i])));
    DeleteStrip();
    m_hStrip = hCopy;
    DeleteDerivedImages();
}

BOOL CVrxPToolbarImageList::RecolorImages(BOOL bSwapped, COLORREF colorFrom, COLORREF colorTo)
{
    // OwnStrip stands last, so a shared strip is not copied for a call that is refused anyway.
    if (m_bBorrowed || m_hStrip == nullptr || !OwnStrip())
        return FALSE;
    if (!VrxPRecolorBitmap(m_hStrip, bSwapped, colorFrom, colorTo))
        return FALSE;
    RebuildDerivedImages();
    return TRUE;
}

// The derived images are mirrored along with the strip, which keeps them matching without a
// rebuild. Each image is turned within its own cell, so the indexes stay valid.
void CVrxPToolbarImageList::MirrorAll(BOOL bHorizontal)
{
    for (HBITMAP hImage : {m_hStrip, m_hFaded, m_hDropShade})
        if (hImage != nullptr)
        {
            if (bHorizontal)
                VrxPMirrorImagesHorizontally(hImage, m_nImageWidth);
            else
                VrxPMirrorImagesVertically(hImage, m_nImageHeight);
        }
}

BOOL CVrxPToolbarImageList::FlipImagesHorizontally()
{
    if (m_bBorrowed || m_hStrip == nullptr || !OwnStrip())
        return FALSE;
    MirrorAll(TRUE);
    return TRUE;
}

BOOL CVrxPToolbarImageList::FlipImagesVertically()
{
    if (m_bBorrowed || m_hStrip == nullptr || !OwnStrip())
        return FALSE;
    MirrorAll(FALSE);
    return TRUE;
}

BOOL CVrxPToolbarImageList::OverwriteImage(int nIndex, HBITMAP hBitmap)
{
    // Refused for a list whose strip came from a resource, where LoadFromResource has cleared
    // m_bLoadedFromFile. The index is checked against m_nCount, as it decides where in the strip
    // the copy lands.
    if (!m_bLoadedFromFile || m_bBorrowed || m_hStrip == nullptr || nIndex < 0 || nIndex >= m_nCount ||
        !OwnStrip())
        return FALSE;
    VrxPCopyBitmapInto(m_hStrip, nIndex * m_nImageWidth, 0, hBitmap);
    m_bModified = TRUE;
    DeleteDerivedImages();
    return TRUE;
}

// Returns the old colour, so that a caller can put it back. The derived images depend on the key
// colour and are rebuilt, but only for a real change.
COLORREF CVrxPToolbarImageList::ChangeTransparentColor(COLORREF color)
{
    const COLORREF old = m_transparentColor;
    m_transparentColor = color;
    if (color != old)
        RebuildDerivedImages();
    return old;
}

// Makes the entire strip one image by giving the image the strip's size; the count of 1 agrees
// with what RecountImages would find.
void CVrxPToolbarImageList::UseWholeBitmap()
{
    BITMAP info = {};
    if (m_hStrip == nullptr || GetObject(m_hStrip, sizeof(info), &info) == 0)
        return;
    m_nImageWidth = info.bmWidth;
    m_nImageHeight = info.bmHeight;
    m_nCount = 1;
    RebuildDerivedImages();
}

// The image size and the transparent colour stay, so the list can be filled again without setting
// them up anew.
void CVrxPToolbarImageList::RemoveAllImages()
{
    if (m_bBorrowed)
        return;
    DeleteStrip();
    DeleteDerivedImages();
    m_resourceIds.RemoveAll();
    m_resourceModules.RemoveAll();
    m_firstIndexByResource.RemoveAll();
    m_strFileName.Empty();
    m_bLoadedFromFile = FALSE;
    m_nCount = 0;
    m_bModified = FALSE;
    m_bGreyed = FALSE;
    m_nGreyPercent = 0;
    m_nBitsPerPixel = 0;
}

// Lends the strip without copying it: the handle in the target is good only as long as this list
// keeps its strip.
void CVrxPToolbarImageList::ShareInto(CVrxPToolbarImageList& target) const
{
    target.RemoveAllImages();
    // Set after RemoveAllImages, which does nothing on a borrowed list.
    target.m_bBorrowed = TRUE;
    target.m_bReadOnly = TRUE;
    target.m_nImageWidth = m_nImageWidth;
    target.m_nImageHeight = m_nImageHeight;
    target.m_nDrawWidth = m_nDrawWidth;
    target.m_nDrawHeight = m_nDrawHeight;
    target.m_hStrip = m_hStrip;
    target.m_bLoadedFromFile = m_bLoadedFromFile;
    target.m_nCount = m_nCount;
    target.m_nBitsPerPixel = m_nBitsPerPixel;
}

// Copies out of this list into the target, against what the name suggests. The target gets bitmaps
// of its own even when this list's strip is shared, and must not be a borrowed list.
BOOL CVrxPToolbarImageList::CopyImagesFrom(CVrxPToolbarImageList& target) const
{
    if (target.m_bBorrowed)
        return FALSE;
    target.RemoveAllImages();
    if (m_hStrip != nullptr)
    {
        if (VrxPGlobals().isVistaOrLater)
        {
            // Sized by the images, so pixels left over at the right are dropped. The derived
            // images are not copied in this branch.
            target.m_hStrip = CreateStripBitmap(m_nImageWidth * m_nCount, m_nImageHeight, m_nBitsPerPixel >= 32);
            if (target.m_hStrip == nullptr)
                return FALSE;
            VrxPCopyBitmapInto(target.m_hStrip, 0, 0, m_hStrip);
        }
        else
        {
            target.m_hStrip = static_cast<HBITMAP>(CopyImage(m_hStrip, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            if (m_hFaded != nullptr)
                target.m_hFaded = static_cast<HBITMAP>(CopyImage(m_hFaded, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            if (m_hDropShade != nullptr)
                target.m_hDropShade =
                    static_cast<HBITMAP>(CopyImage(m_hDropShade, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        }
    }
    target.m_nImageWidth = m_nImageWidth;
    target.m_nImageHeight = m_nImageHeight;
    target.m_nDrawWidth = m_nDrawWidth;
    target.m_nDrawHeight = m_nDrawHeight;
    target.m_strFileName = m_strFileName;
    target.m_bLoadedFromFile = m_bLoadedFromFile;
    target.m_bReadOnly = m_bReadOnly;
    target.m_bModified = m_bModified;
    target.m_nCount = m_nCount;
    target.m_transparentColor = m_transparentColor;
    target.m_nBitsPerPixel = m_nBitsPerPixel;
    // The records of the resources go along so that the target can reload its images by itself.
    target.m_resourceIds.AddTail(&m_resourceIds);
    target.m_resourceModules.AddTail(&m_resourceModules);
    POSITION pos = m_firstIndexByResource.GetStartPosition();
    while (pos != NULL)
    {
        UINT nResourceId;
        int nIndex;
        m_firstIndexByResource.GetNextAssoc(pos, nResourceId, nIndex);
        target.m_firstIndexByResource[nResourceId] = nIndex;
    }
    return TRUE;
}

// With bSwapped both the colour passed and the result have red and blue exchanged, as in a DIB
// pixel. The standard greys read the same either way, but a system colour need not. RGB(192, 192,
// 192) becomes the button face; a colour that is not in the table comes back unchanged.
COLORREF CVrxPToolbarImageList::SubstituteSysColor(COLORREF color, BOOL bSwapped)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    for (int i = 0; i < 4; i++)
        if ((bSwapped ? SwapRedBlue(standardColors[i]) : standardColors[i]) == color)
        {
            const COLORREF system = globals.CachedSysColor(standardColorIndexes[i]);
            return bSwapped ? SwapRedBlue(system) : system;
        }
    return color;
}

// The reverse of SubstituteSysColor. It is exact only while the four system colours differ: if
// face and highlight are equal, the face comes first in the table and the result is RGB(192, 192,
// 192).
COLORREF CVrxPToolbarImageList::RestoreSysColor(COLORREF color, BOOL bSwapped)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    for (int i = 0; i < 4; i++)
    {
        const COLORREF system = globals.CachedSysColor(standardColorIndexes[i]);
        if ((bSwapped ? SwapRedBlue(system) : system) == color)
            return bSwapped ? SwapRedBlue(standardColors[i]) : standardColors[i];
    }
    return color;
}
