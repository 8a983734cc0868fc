#pragma once

// Images of one renderer pre-painted at the sizes it is drawn at, so that a
// part drawn many times at one size is painted from ready bitmaps. At most
// CVrxPRendererCacheKeys::maxKeys sizes are kept; a new size past that is
// refused and its caller paints from the strip.

#include "themes/2007/CVrxPRendererCacheKeys.h"
#include "themes/2007/CVrxPRendererCacheEntry.h"

#include <memory>
#include <vector>

class CVrxPControlRenderer;

class CVrxPRendererCache
{
public:
    static constexpr int maxEntries = CVrxPRendererCacheKeys::maxKeys;

    CVrxPRendererCache() = default;
    ~CVrxPRendererCache() { Clear(); }
    CVrxPRendererCache(const CVrxPRendererCache&) = delete;
    CVrxPRendererCache& operator=(const CVrxPRendererCache&) = delete;

    // The entry made for this size, or -1.
    int FindKey(SIZE key) const { return m_keys.FindKey(key); }
    // NULL for an index outside the entries.
    CVrxPRendererCacheEntry* EntryAt(int nIndex) const;
    // Paints every image of the renderer's strip at the size into a new
    // entry and answers its index; -1 when the size has an entry already or
    // the cache is full. An index keeps naming its size until Clear.
    int Add(SIZE key, CVrxPControlRenderer& renderer);
    // Add at the width of the renderer's part.
    int AddForRenderer(int nHeight, CVrxPControlRenderer& renderer);
    void Clear();
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    // Image nImage of the renderer over a whole 32-bit bitmap of the size,
    // its coverage kept in the alpha bytes; NULL when no bitmap was made.
    static HBITMAP PaintImage(CVrxPControlRenderer& renderer, SIZE size, int nImage);

    std::vector<std::unique_ptr<CVrxPRendererCacheEntry>> m_entries;
    CVrxPRendererCacheKeys m_keys;
};
