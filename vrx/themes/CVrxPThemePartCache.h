#pragma once

// Theme parts kept as 32-bit bitmaps of the size they were drawn at, so
// that a part drawn again is one copy instead of the theme's own stretches
// and tiles. A part the theme says covers its rectangle is drawn into its
// entry only where asked: under a clip, within the clip, and later only
// the pixels not drawn there yet. Any other part is left to its caller the
// first time it is asked for at a size; the second time it is drawn whole
// over black and over white, and kept only when both came out the same,
// that is when it covers its rectangle at that size whatever lies under
// it. The entries stay within a byte budget and a count; the one used
// longest ago goes first.

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

class CVrxPThemePartCache
{
public:
    struct Key
    {
        int themeClass;
        int part;
        int state;
        SIZE size;
        // The stretch mode of the DC drawn on, which the theme's stretches may follow.
        int stretchMode;

        bool operator<(const Key& other) const
        {
            return std::tie(themeClass, part, state, size.cx, size.cy, stretchMode) <
                   std::tie(other.themeClass, other.part, other.state, other.size.cx, other.size.cy,
                            other.stretchMode);
        }
    };
    // Draws the part over the rectangle on the DC, as the theme would.
    typedef std::function<HRESULT(HDC, const RECT&)> DrawPart;

    static constexpr size_t defaultBudgetBytes = 8 * 1024 * 1024;
    // Each entry holds a DC, a bitmap and a region of the process's GDI objects.
    static constexpr size_t defaultMaxEntries = 256;
    // Parts the theme does not say are opaque are tried up to this size.
    static constexpr long maxCheckedPixels = 256 * 256;

    explicit CVrxPThemePartCache(size_t nBudgetBytes = defaultBudgetBytes, size_t nMaxEntries = defaultMaxEntries);
    ~CVrxPThemePartCache();
    CVrxPThemePartCache(const CVrxPThemePartCache&) = delete;
    CVrxPThemePartCache& operator=(const CVrxPThemePartCache&) = delete;
    // The entries change hands; the cache moved from is left empty.
    CVrxPThemePartCache(CVrxPThemePartCache&& other) noexcept;
    CVrxPThemePartCache& operator=(CVrxPThemePartCache&& other) noexcept;

    // Whether a copy from a cache bitmap gives the pixels a draw on the DC
    // would: a 32-bit raster DC, neither scaled nor mirrored.
    static bool CanCopyTo(HDC hDC);
    static Key KeyOf(int nThemeClass, int nPart, int nState, HDC hDC, const RECT& rect);
    // Copies the part's pixels within the DC's clip from the entry of the
    // key, drawing those it lacks first. FALSE, with nothing drawn, when the
    // part has no entry to copy from (no room in the budget, not opaque, or
    // not asked for before); the caller then draws it itself. hResult is
    // the draw's result.
    BOOL Draw(const Key& key, HDC hDC, const RECT& rect, const DrawPart& draw, BOOL bSaidOpaque,
              HRESULT& hResult);
    void Clear();

    size_t GetBytesUsed() const { return m_nBytesUsed; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        HDC hDC = NULL;
        HBITMAP hBitmap = NULL;
        HGDIOBJ hOldBitmap = NULL;
        // What of the part has been drawn, in the bitmap's coordinates.
        HRGN hDrawn = NULL;
        // Drawn over all of it: copied without looking at hDrawn.
        bool bWhole = false;
        DWORD* pBits = nullptr;
        size_t nBytes = 0;
        unsigned long long nLastUse = 0;
    };

    Entry* FindOrMake(const Key& key);
    // Draws into the entry what of the area it lacks and adds it to hDrawn.
    static HRESULT DrawMissing(const Key& key, Entry& entry, const RECT& rectInPart, const DrawPart& draw);
    // The entry of a part the theme does not say is opaque: made whole once
    // it is shown to cover its rectangle.
    Entry* FindOrCheck(const Key& key, const DrawPart& draw);
    Entry* Add(const Key& key, const Entry& entry);
    static bool Make(const Key& key, Entry& entry);
    static bool CoversItsRectangle(const Key& key, Entry& entry, const DrawPart& draw);
    static void Free(Entry& entry);
    void EvictUntilRoomFor(size_t nBytes);

    std::map<Key, Entry> m_entries;
    std::set<Key> m_askedOnce;
    std::set<Key> m_notOpaque;
    size_t m_nBudgetBytes;
    size_t m_nMaxEntries;
    size_t m_nBytesUsed = 0;
    unsigned long long m_nUses = 0;
};
