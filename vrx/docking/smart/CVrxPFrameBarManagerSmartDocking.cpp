// The frame bar manager's smart-docking guide: made on the first marker-style
// drag, made anew after the look or the system colours changed.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/VrxPSmartDocking.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "frames/CFrameWnd.h"

// Null without a live owner frame or when creation fails; nothing is kept then, so the next call
// tries again.
CVrxPSmartDockingGuide* CVrxPFrameBarManager::GetSmartDockingGuide()
{
    if (VrxPSmartDockingRebuild != 0)
    {
        // Pointers handed out earlier are invalid from here on.
        m_pSmartDockingGuide.reset();
        VrxPSmartDockingRebuild = 0;
    }
    if (m_pSmartDockingGuide == nullptr && m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL)
    {
        auto pGuide = std::make_unique<CVrxPSmartDockingGuide>();
        if (pGuide->Create(m_pOwnerFrame))
            m_pSmartDockingGuide = std::move(pGuide);
    }
    return m_pSmartDockingGuide.get();
}

// Only looks; it does not make a guide.
BOOL CVrxPFrameBarManager::IsSmartDockingGuideShown() const
{
    return m_pSmartDockingGuide != nullptr && m_pSmartDockingGuide->IsShown();
}

CVrxPSmartDockingGuide* CVrxPFrameBarManager::ShowSmartDockingGuide(CWnd* pDragged, DWORD dwAllowedSides)
{
    CVrxPSmartDockingGuide* pGuide = GetSmartDockingGuide();
    if (pGuide == nullptr)
        return nullptr;
    // The area comes first because Show places the side markers by it. A guide already shown keeps
    // its dragged window and sides.
    pGuide->SetDockingArea(m_rectInner);
    pGuide->Show(pDragged, dwAllowedSides);
    return pGuide;
}
