/*
 * Makes MDI children without a system menu and opens them titled, active and maximised, running
 * the posted messages before returning.
 */
#include "KorvoLikeMdi.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "MessagePump.h"

IMPLEMENT_DYNCREATE(KorvoLikeChild, CVrxPMDIChildWnd)

BOOL KorvoLikeChild::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CVrxPMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    // Cleared after the base call, which could otherwise set the style again.
    cs.style &= ~WS_SYSMENU;
    return TRUE;
}

CVrxPMDIChildWnd* KorvoLikeFrame::OpenChild(const char* title)
{
    CVrxPMDIChildWnd* pChild = dynamic_cast<CVrxPMDIChildWnd*>(CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0));
    if (pChild == nullptr)
        return nullptr;
    pChild->SetWindowText(title);
    pChild->ActivateFrame(SW_SHOWMAXIMIZED);
    windriver::pump();
    return pChild;
}
