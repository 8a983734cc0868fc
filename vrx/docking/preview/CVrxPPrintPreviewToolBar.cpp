/*
 * Lends the toolbar its member image list, swallows the context menu, and leaves the bar manager
 * before the base class handles the window's destruction.
 */
#include "docking/preview/CVrxPPrintPreviewToolBar.h"

#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CVrxPPrintPreviewToolBar, CVrxPToolBar)

BEGIN_MESSAGE_MAP(CVrxPPrintPreviewToolBar, CVrxPToolBar)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVrxPPrintPreviewToolBar::CVrxPPrintPreviewToolBar()
{
    SetOwnImages(&m_images);
}

CVrxPPrintPreviewToolBar::~CVrxPPrintPreviewToolBar()
{
    // Members end before the base class does, so the base drops its pointer while m_images still
    // exists.
    SetOwnImages(nullptr);
}

void CVrxPPrintPreviewToolBar::OnContextMenu(CWnd*, CPoint) {}

void CVrxPPrintPreviewToolBar::OnDestroy()
{
    if (CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(VrxPFindOwnerFrame(this)))
        pManager->RemoveBarFromList(this);
    CVrxPToolBar::OnDestroy();
}
