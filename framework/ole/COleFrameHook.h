#pragma once

// What a frame holds (CFrameWnd::m_pNotifyHook) while an object is active
// in place in one of its views: through it, a frame that lays itself out
// again lets the object size its own bars anew.

#include "core/FrameworkApi.h"

class COleClientItem;

class FRAMEWORK_API COleFrameHook
{
public:
    explicit COleFrameHook(COleClientItem* pItem) : m_pActiveItem(pItem) {}
    COleFrameHook(const COleFrameHook&) = delete;
    COleFrameHook& operator=(const COleFrameHook&) = delete;

    COleClientItem* GetActiveItem() const { return m_pActiveItem; }
    // The object, while it is active, is told the frame's client area is
    // its border again; nothing otherwise.
    void OnRecalcLayout();

private:
    COleClientItem* m_pActiveItem;
};
