#include "themes/CVrxPThemePartCache.h"

namespace
{
const int kBytesPerPixel = 4;

int BitsPerPixelOf(HDC hDC)
{
    if (::GetObjectType(hDC) != OBJ_MEMDC)
        return ::GetDeviceCaps(hDC, BITSPIXEL);
    BITMAP bitmap = {};
    if (::GetObject(::GetCurrentObject(hDC, OBJ_BITMAP), sizeof(bitmap), &bitmap) == 0)
        return 0;
    return bitmap.bmBitsPixel;
}
} // namespace

CVrxPThemePartCache::CVrxPThemePartCache(size_t nBudgetBytes) : m_nBudgetBytes(nBudgetBytes)
{
}

CVrxPThemePartCache::~CVrxPThemePartCache()
{
    Clear();
}

bool CVrxPThemePartCache::CanCopyTo(HDC hDC)
{
    return hDC != NULL && ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY && ::GetMapMode(hDC) == MM_TEXT &&
           ::GetGraphicsMode(hDC) == GM_COMPATIBLE && ::GetLayout(hDC) == 0 && BitsPerPixelOf(hDC) == 32;
}

CVrxPThemePartCache::Key CVrxPThemePartCache::KeyOf(int nThemeClass, int nPart, int nState, HDC hDC,
                                                    const RECT& rect)
{
    return Key{nThemeClass, nPart, nState, SIZE{rect.right - rect.left, rect.bottom - rect.top},
               ::GetStretchBltMode(hDC)};
}

BOOL CVrxPThemePartCache::Draw(const Key& key, HDC hDC, const RECT& rect, const DrawPart& draw, HRESULT& hResult)
{
    RECT rectClip;
    const int nClip = ::GetClipBox(hDC, &rectClip);
    if (nClip == ERROR)
        return FALSE;
    RECT rectVisible;
    if (nClip == NULLREGION || !::IntersectRect(&rectVisible, &rect, &rectClip))
    {
        hResult = S_OK;
        return TRUE;
    }
    Entry* pEntry = FindOrMake(key);
    if (pEntry == nullptr)
        return FALSE;
    RECT rectInPart = rectVisible;
    ::OffsetRect(&rectInPart, -rect.left, -rect.top);
    HRGN hMissing = ::CreateRectRgnIndirect(&rectInPart);
    if (::CombineRgn(hMissing, hMissing, pEntry->hDrawn, RGN_DIFF) != NULLREGION)
    {
        ::SelectClipRgn(pEntry->hDC, hMissing);
        const RECT rectPart = {0, 0, key.size.cx, key.size.cy};
        hResult = draw(pEntry->hDC, rectPart);
        ::SelectClipRgn(pEntry->hDC, NULL);
        if (FAILED(hResult))
        {
            ::DeleteObject(hMissing);
            return TRUE;
        }
        ::CombineRgn(pEntry->hDrawn, pEntry->hDrawn, hMissing, RGN_OR);
    }
    else
        hResult = S_OK;
    ::DeleteObject(hMissing);
    ::BitBlt(hDC, rectVisible.left, rectVisible.top, rectVisible.right - rectVisible.left,
             rectVisible.bottom - rectVisible.top, pEntry->hDC, rectInPart.left, rectInPart.top, SRCCOPY);
    return TRUE;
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
    if (key.size.cx <= 0 || key.size.cy <= 0 || nBytes > m_nBudgetBytes)
        return nullptr;
    EvictUntilRoomFor(nBytes);
    Entry entry;
    if (!Make(key, entry))
        return nullptr;
    entry.nBytes = nBytes;
    entry.nLastUse = ++m_nUses;
    m_nBytesUsed += nBytes;
    return &m_entries.emplace(key, entry).first->second;
}

bool CVrxPThemePartCache::Make(const Key& key, Entry& entry)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = key.size.cx;
    info.bmiHeader.biHeight = -key.size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    entry.hDC = ::CreateCompatibleDC(NULL);
    entry.hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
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
    while (!m_entries.empty() && m_nBytesUsed + nBytes > m_nBudgetBytes)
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
    m_nBytesUsed = 0;
}
