/*
 * Keeps drawn theme parts as 32-bit bitmaps, so that a repeated part is copied to the target
 * instead of drawn again. Callers test the target with CanCopyTo, build a key with KeyOf and pass
 * both to Draw, which finds or makes an entry, fills in what is missing and copies the visible
 * piece. A part the caller calls opaque is cached at once and drawn piece by piece; another must
 * be asked for twice and pass a test of opacity. Entries share a byte budget and a maximum count,
 * and the least recently used go first.
 */
#include "themes/CVrxPThemePartCache.h"

#include "foundation/CVrxPGlobals.h"

#include <algorithm>
#include <utility>

namespace
{
const int kBytesPerPixel = 4;
// Parts asked for once, and parts shown not to be opaque, kept apart from
// the entries: past this many of either the set starts again.
const size_t kMaxRememberedParts = 4096;
const DWORD kColorBits = 0xFFFFFF;

// A window's DC has the screen's depth, which the library keeps: asking
// the DC itself is a trip to the display for every part drawn on a window.
int BitsPerPixelOf(HDC hDC)
{
    // A memory DC has the depth of the bitmap selected into it, so that bitmap is asked. A failure
    // gives 0, which CanCopyTo refuses.
    const DWORD dwType = ::GetObjectType(hDC);
    if (dwType == OBJ_DC)
        return VrxPGlobals().bitsPerPixel;
    if (dwType != OBJ_MEMDC)
        return ::GetDeviceCaps(hDC, BITSPIXEL);
    BITMAP bitmap = {};
    if (::GetObject(::GetCurrentObject(hDC, OBJ_BITMAP), sizeof(bitmap), &bitmap) == 0)
        return 0;
    return bitmap.bmBitsPixel;
}
} // namespace

CVrxPThemePartCache::CVrxPThemePartCache(size_t nBudgetBytes, size_t nMaxEntries)
    : m_nBudgetBytes(nBudgetBytes), m_nMaxEntries(nMaxEntries)
{
}

CVrxPThemePartCache::~CVrxPThemePartCache()
{
    Clear();
}

CVrxPThemePartCache::CVrxPThemePartCache(CVrxPThemePartCache&& other) noexcept
    : m_nBudgetBytes(other.m_nBudgetBytes), m_nMaxEntries(other.m_nMaxEntries)
{
    *this = std::move(other);
}

// Each entry's DC and bitmap are freed once, by the cache that holds them last.
CVrxPThemePartCache& CVrxPThemePartCache::operator=(CVrxPThemePartCache&& other) noexcept
{
    if (this == &other)
        return *this;
    // Frees this cache's own entries and zeroes its byte count, so the swaps below leave the other
    // cache empty with a count of 0.
    Clear();
    m_entries.swap(other.m_entries);
    m_askedOnce.swap(other.m_askedOnce);
    m_notOpaque.swap(other.m_notOpaque);
    m_nBudgetBytes = other.m_nBudgetBytes;
    m_nMaxEntries = other.m_nMaxEntries;
    std::swap(m_nBytesUsed, other.m_nBytesUsed);
    // The use counter has to travel with the entries: their nLastUse values are only comparable
    // with the counter that issued them.
    std::swap(m_nUses, other.m_nUses);
    return *this;
}

// Draw copies pixel for pixel with plain rectangles, so the target must be an unmirrored 32-bit
// raster display without scaling or world transform.
bool CVrxPThemePartCache::CanCopyTo(HDC hDC)
{
    return hDC != NULL && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY && ::GetMapMode(hDC) == MM_TEXT &&
           ::GetGraphicsMode(hDC) == GM_COMPATIBLE && ::GetLayout(hDC) == 0 && BitsPerPixelOf(hDC) == 32;
}

// The position is left out, so a part drawn elsewhere at the same size shares the entry. The
// stretch mode is included because it can change how a part's images are scaled; Make sets it on
// the entry's DC.
CVrxPThemePartCache::Key CVrxPThemePartCache::KeyOf(int nThemeClass, int nPart, int nState, HDC hDC,
                                                    const RECT& rect)
{
    return Key{nThemeClass, nPart, nState, SIZE{rect.right - rect.left, rect.bottom - rect.top},
               ::GetStretchBltMode(hDC)};
}

// FALSE means that nothing was drawn and hResult was not set, so the drawing is left to the
// caller. TRUE means the request was dealt with, and hResult may still hold the part's own
// failure.
BOOL CVrxPThemePartCache::Draw(const Key& key, HDC hDC, const RECT& rect, const DrawPart& draw, BOOL bSaidOpaque,
                               HRESULT& hResult)
{
    RECT rectClip;
    const int nClip = ::GetClipBox(hDC, &rectClip);
    if (nClip == ERROR)
        return FALSE;
    RECT rectVisible;
    // Nothing of the part would show, so it counts as drawn without making an entry.
    if (nClip == NULLREGION || !::IntersectRect(&rectVisible, &rect, &rectClip))
    {
        hResult = S_OK;
        return TRUE;
    }
    Entry* pEntry = bSaidOpaque ? FindOrMake(key) : FindOrCheck(key, draw);
    if (pEntry == nullptr)
        return FALSE;
    // The visible piece in the part's own coordinates: for a part at (10, 5, 110, 25) clipped to
    // (50, 0, 200, 100), (50, 5, 110, 25) becomes (40, 0, 100, 20).
    RECT rectInPart = rectVisible;
    ::OffsetRect(&rectInPart, -rect.left, -rect.top);
    hResult = pEntry->bWhole ? S_OK : DrawMissing(key, *pEntry, rectInPart, draw);
    if (FAILED(hResult))
        return TRUE;
    ::BitBlt(hDC, rectVisible.left, rectVisible.top, rectVisible.right - rectVisible.left,
             rectVisible.bottom - rectVisible.top, pEntry->hDC, rectInPart.left, rectInPart.top, SRCCOPY);
    return TRUE;
}

// Draws the part clipped to the piece that is asked for and not yet in hDrawn. Pixels already held
// are not drawn over, which would blend a translucent edge twice.
HRESULT CVrxPThemePartCache::DrawMissing(const Key& key, Entry& entry, const RECT& rectInPart, const DrawPart& draw)
{
    HRGN hMissing = ::CreateRectRgnIndirect(&rectInPart);
    HRESULT hResult = S_OK;
    if (::CombineRgn(hMissing, hMissing, entry.hDrawn, RGN_DIFF) != NULLREGION)
    {
        ::SelectClipRgn(entry.hDC, hMissing);
        const RECT rectPart = {0, 0, key.size.cx, key.size.cy};
        hResult = draw(entry.hDC, rectPart);
        ::SelectClipRgn(entry.hDC, NULL);
        // The region grows only after a successful draw, so a failed piece is tried again next
        // time. In a 100 by 20 part, columns 0 to 59 and then 60 to 99 join into one full
        // rectangle, and bWhole spares later calls the region work.
        if (SUCCEEDED(hResult) && ::CombineRgn(entry.hDrawn, entry.hDrawn, hMissing, RGN_OR) == SIMPLEREGION)
        {
            RECT rectDrawn;
            ::GetRgnBox(entry.hDrawn, &rectDrawn);
            entry.bWhole = rectDrawn.left == 0 && rectDrawn.top == 0 && rectDrawn.right == key.size.cx &&
                           rectDrawn.bottom == key.size.cy;
        }
    }
    ::DeleteObject(hMissing);
    return hResult;
}

CVrxPThemePartCache::Entry* CVrxPThemePartCache::FindOrMake(const Key& key)
{
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
    {
        found->second.nLastUse = ++m_nUses;
        return &found->second;
    }
    const size_t nBytes = static_cast<size_t>(key.size.cx) * static_cast<size_t>(key.size.cy) * kBytesPerPixel;
    // Empty parts and parts larger than the whole budget are refused before anything is evicted
    // for them. A 100 by 20 part takes 8000 bytes.
    if (key.size.cx <= 0 || key.size.cy <= 0 || nBytes > m_nBudgetBytes)
        return nullptr;
    EvictUntilRoomFor(nBytes);
    Entry entry;
    if (!Make(key, entry))
        return nullptr;
    return Add(key, entry);
}

// For parts not known to be opaque. The first request only notes the key, the second makes and
// tests the bitmap, and later ones find either the entry or the key in m_notOpaque.
CVrxPThemePartCache::Entry* CVrxPThemePartCache::FindOrCheck(const Key& key, const DrawPart& draw)
{
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
    {
        found->second.nLastUse = ++m_nUses;
        return &found->second;
    }
    const long nPixels = static_cast<long>(key.size.cx) * key.size.cy;
    if (key.size.cx <= 0 || key.size.cy <= 0 || nPixels > maxCheckedPixels ||
        static_cast<size_t>(nPixels) * kBytesPerPixel > m_nBudgetBytes || m_notOpaque.count(key) != 0)
        return nullptr;
    if (m_askedOnce.size() >= kMaxRememberedParts)
        m_askedOnce.clear();
    if (m_askedOnce.insert(key).second)
        return nullptr;
    m_askedOnce.erase(key);
    EvictUntilRoomFor(static_cast<size_t>(nPixels) * kBytesPerPixel);
    Entry entry;
    if (!Make(key, entry))
        return nullptr;
    if (!CoversItsRectangle(key, entry, draw))
    {
        Free(entry);
        if (m_notOpaque.size() >= kMaxRememberedParts)
            m_notOpaque.clear();
        m_notOpaque.insert(key);
        return nullptr;
    }
    ::SetRectRgn(entry.hDrawn, 0, 0, key.size.cx, key.size.cy);
    // The test has already drawn the full part into this bitmap, so DrawMissing is never needed
    // for it.
    entry.bWhole = true;
    return Add(key, entry);
}

// The entry's handles pass to the map, so callers must not free their copy. Both callers have just
// failed to find the key; emplace would otherwise keep the old entry and drop the new handles.
CVrxPThemePartCache::Entry* CVrxPThemePartCache::Add(const Key& key, const Entry& entry)
{
    Entry& added = m_entries.emplace(key, entry).first->second;
    added.nBytes = static_cast<size_t>(key.size.cx) * static_cast<size_t>(key.size.cy) * kBytesPerPixel;
    added.nLastUse = ++m_nUses;
    m_nBytesUsed += added.nBytes;
    return &added;
}

// The part drawn into the entry over black and into a second bitmap over
// white: a pixel it leaves, or blends with what lies under it, differs.
bool CVrxPThemePartCache::CoversItsRectangle(const Key& key, Entry& entry, const DrawPart& draw)
{
    Entry overWhite;
    if (!Make(key, overWhite))
        return false;
    const size_t nPixels = static_cast<size_t>(key.size.cx) * static_cast<size_t>(key.size.cy);
    // A pixel half covered with red ends near 0x7F0000 over black but 0xFF7F7F over white, while
    // an opaque one is the same in both. The top byte is no colour and is masked out of the
    // comparison.
    std::fill(entry.pBits, entry.pBits + nPixels, 0u);
    std::fill(overWhite.pBits, overWhite.pBits + nPixels, kColorBits);
    const RECT rectPart = {0, 0, key.size.cx, key.size.cy};
    bool bCovers = SUCCEEDED(draw(entry.hDC, rectPart)) && SUCCEEDED(draw(overWhite.hDC, rectPart));
    ::GdiFlush();
    for (size_t i = 0; bCovers && i < nPixels; i++)
        bCovers = (entry.pBits[i] & kColorBits) == (overWhite.pBits[i] & kColorBits);
    Free(overWhite);
    return bCovers;
}

bool CVrxPThemePartCache::Make(const Key& key, Entry& entry)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = key.size.cx;
    // A negative height makes the rows run from top to bottom.
    info.bmiHeader.biHeight = -key.size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    entry.hDC = ::CreateCompatibleDC(NULL);
    entry.hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    entry.pBits = static_cast<DWORD*>(pBits);
    entry.hDrawn = ::CreateRectRgn(0, 0, 0, 0);
    if (entry.hDC == NULL || entry.hBitmap == NULL || entry.hDrawn == NULL)
    {
        Free(entry);
        return false;
    }
    entry.hOldBitmap = ::SelectObject(entry.hDC, entry.hBitmap);
    ::SetStretchBltMode(entry.hDC, key.stretchMode);
    return true;
}

// Also takes an entry that Make left half built. The old bitmap goes back first, since a bitmap
// cannot be deleted while selected into a DC.
void CVrxPThemePartCache::Free(Entry& entry)
{
    if (entry.hOldBitmap != NULL)
        ::SelectObject(entry.hDC, entry.hOldBitmap);
    if (entry.hDC != NULL)
        ::DeleteDC(entry.hDC);
    if (entry.hBitmap != NULL)
        ::DeleteObject(entry.hBitmap);
    if (entry.hDrawn != NULL)
        ::DeleteObject(entry.hDrawn);
    entry = Entry();
}

void CVrxPThemePartCache::EvictUntilRoomFor(size_t nBytes)
{
    // Stops at an empty cache too, so a request that can never fit does not loop forever. Each
    // round scans all entries for the smallest nLastUse.
    while (!m_entries.empty() && (m_nBytesUsed + nBytes > m_nBudgetBytes || m_entries.size() >= m_nMaxEntries))
    {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.nLastUse < oldest->second.nLastUse)
                oldest = it;
        m_nBytesUsed -= oldest->second.nBytes;
        Free(oldest->second);
        m_entries.erase(oldest);
    }
}

void CVrxPThemePartCache::Clear()
{
    for (auto& entry : m_entries)
        Free(entry.second);
    m_entries.clear();
    m_askedOnce.clear();
    m_notOpaque.clear();
    m_nBytesUsed = 0;
}
