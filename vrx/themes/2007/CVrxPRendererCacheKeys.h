#pragma once

// The sizes a renderer cache holds, in the order they were added. The table
// is bounded: a part drawn at ever new sizes (a window dragged wider pixel
// by pixel) would otherwise keep a bitmap for every size it ever had.

#include "core/Platform.h"

#include <vector>

class CVrxPRendererCacheKeys
{
public:
    // Past this many sizes no new one is taken.
    static constexpr int maxKeys = 64;

    // The index of the size, or -1; searched from the first one added.
    int FindKey(SIZE key) const;
    int GetCount() const { return static_cast<int>(m_keys.size()); }
    BOOL IsFull() const { return GetCount() >= maxKeys; }
    SIZE KeyAt(int nIndex) const { return m_keys[static_cast<size_t>(nIndex)]; }

    // -1 when the size is there already or the table is full; otherwise the
    // new size's index.
    int Append(SIZE key);
    void RemoveAll() { m_keys.clear(); }

private:
    std::vector<SIZE> m_keys;
};
