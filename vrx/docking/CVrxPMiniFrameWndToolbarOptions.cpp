// The caption buttons a hosted bar gets, and the toolbar-options menu of a
// floating toolbar's frame.

#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/chevron/CVrxPToolbarOptionsPopup.h"

namespace
{
// The frame's menu button shows pushed, its menu dropped, for as long as its
// popup is open.
class CaptionOptionsPopup : public CVrxPToolbarOptionsPopup
{
public:
    explicit CaptionOptionsPopup(HWND hFrame) : m_hFrame(hFrame) {}

protected:
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    HWND m_hFrame;
};

BEGIN_MESSAGE_MAP(CaptionOptionsPopup, CVrxPToolbarOptionsPopup)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CaptionOptionsPopup::OnDestroy()
{
    CVrxPToolbarOptionsPopup::OnDestroy();
    CVrxPMiniFrameWnd* pFrame = dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(m_hFrame));
    CVrxPMiniFrameTitleButton* pButton =
        pFrame != nullptr ? pFrame->FindCaptionButton(CVrxPMiniFrameWnd::hitMenu) : nullptr;
    if (pButton == nullptr)
        return;
    pButton->pushed = FALSE;
    pButton->dropped = FALSE;
    pFrame->SendMessage(WM_NCPAINT);
}
} // namespace

// Only a closable bar gets caption buttons: the close button, and a toolbar
// that can be customised the menu button too; a menu bar that can be
// customised only the menu.
DWORD CVrxPMiniFrameWnd::CaptionButtonFlagsFor(const CVrxPControlBar* pBar)
{
    if (pBar == nullptr || !pBar->CanClose())
        return 0;
    const CVrxPToolBar* pToolBar = dynamic_cast<const CVrxPToolBar*>(pBar);
    const BOOL bCustomizable = pToolBar != nullptr && pToolBar->GetCustomizeButton() != nullptr;
    if (bCustomizable && dynamic_cast<const CVrxPMenuBar*>(pBar) != nullptr)
        return buttonMenu;
    return bCustomizable ? buttonClose | buttonMenu : buttonClose;
}

void CVrxPMiniFrameWnd::OnCaptionButtonClick(int nHitCode)
{
    if (nHitCode == hitMenu)
        ShowToolbarOptions();
}

BOOL CVrxPMiniFrameWnd::ShowToolbarOptions()
{
    CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(hitMenu);
    CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(GetHostedBar());
    if (CVrxPToolBar::customizeMode || pButton == nullptr || pToolBar == nullptr ||
        pToolBar->GetCustomizeButton() == nullptr)
        return FALSE;

    CString addOrRemove;
    addOrRemove.LoadString(VrxPIdsAddOrRemoveButtons);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING | MF_POPUP,
                 reinterpret_cast<UINT_PTR>(pToolBar->GetCustomizeButton()->BuildAddRemoveMenu()), addOrRemove);

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectButton = pButton->GetRect();
    rectButton.OffsetRect(rectWindow.TopLeft());
    CVrxPToolbarOptionsPopup* pPopup = new CaptionOptionsPopup(m_hWnd);
    pPopup->destroyMenuHandle = TRUE;
    pButton->pushed = TRUE;
    pButton->dropped = TRUE;
    RepaintCaptionButton(pButton);
    // A popup that could not open has deleted itself, and its menu with it.
    if (pPopup->CreatePopup(this, rectButton.left - 2, rectButton.top - 9, hMenu, FALSE, TRUE))
        return TRUE;
    pButton->pushed = FALSE;
    pButton->dropped = FALSE;
    RepaintCaptionButton(pButton);
    return FALSE;
}
