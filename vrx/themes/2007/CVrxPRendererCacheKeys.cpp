/*
 * Keeps distinct sizes in a vector and finds them by linear search; a size's position is its
 * index.
 */
#include "themes/2007/CVrxPRendererCacheKeys.h"

int CVrxPRendererCacheKeys::FindKey(SIZE key) const
{
    for (int i = 0; i < GetCount(); i++)
    {
        const SIZE& held = m_keys[static_cast<size_t>(i)];
        if (held.cx == key.cx && held.cy == key.cy)
            return i;
    }
    return -1;
}

int CVrxPRendererCacheKeys::Append(SIZE key)
{
    // Refusing duplicates keeps one index per size.
    if (IsFull() || FindKey(key) >= 0)
        return -1;
    m_keys.push_back(key);
    return GetCount() - 1;
}
