// The tasks pane's page menu, its caption's navigation buttons and its
// floating frame.

#include "panes/navigation/CVrxPTasksPane.h"

#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "toolbars/CVrxPPopupMenuBar.h"

HMENU CVrxPTasksPane::BuildPageMenu() const
{
    const HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    for (const CString& name : pageNames)
        ::AppendMenu(hMenu, MF_STRING, idOtherPanes, name);
    ::CheckMenuItem(hMenu, static_cast<UINT>(CurrentPage()), MF_BYPOSITION | MF_CHECKED);
    return hMenu;
}

// Every item sends the same command: the popup's chosen index names the
// page. A choice left from an earlier popup is never taken for this one.
void CVrxPTasksPane::ShowOtherPanesMenu(CVrxPMiniFrameTitleMenuButton* pButton, CWnd* pOwner)
{
    if (pButton == nullptr)
        return;
    const HMENU hMenu = BuildPageMenu();
    if (hMenu == NULL)
        return;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    pButton->ShowMenu(hMenu, pOwner);
    ::DestroyMenu(hMenu);
    const int nPage = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    if (pButton->chosenCommand != 0 && nPage >= 0)
        ShowPage(nPage);
}

CRuntimeClass* CVrxPTasksPane::FloatingFrameClass() const
{
    return RUNTIME_CLASS(CVrxPTaskPaneMiniFrameWnd);
}

void CVrxPTasksPane::CreateCaptionButtons()
{
    CVrxPDockingControlBar::CreateCaptionButtons();
    for (const int nHitCode : {CVrxPMiniFrameTitleButton::hitBack, CVrxPMiniFrameTitleButton::hitForward})
    {
        auto* pButton = new CVrxPMiniFrameTitleButton(nHitCode, TRUE);
        pButton->enabled = nHitCode == CVrxPMiniFrameTitleButton::hitBack ? history.CanGoBack()
                                                                          : history.CanGoForward();
        AppendCaptionButton(pButton);
    }
    auto* pMenuButton = new CVrxPMiniFrameTitleMenuButton(CVrxPMiniFrameTitleButton::hitMenuButton, FALSE);
    pMenuButton->plainPopup = FALSE;
    AppendCaptionButton(pMenuButton);
}

BOOL CVrxPTasksPane::HidesCaptionButton(int nHitCode) const
{
    const BOOL bNavigation = nHitCode == CVrxPMiniFrameTitleButton::hitBack ||
                             nHitCode == CVrxPMiniFrameTitleButton::hitForward ||
                             nHitCode == CVrxPMiniFrameTitleButton::hitMenuButton;
    return bNavigation && (CountPages() <= 1 || navigationToolBar);
}

void CVrxPTasksPane::RefreshNavigationButtons()
{
    if (CVrxPMiniFrameTitleButton* pBack = FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack))
        pBack->enabled = history.CanGoBack();
    if (CVrxPMiniFrameTitleButton* pForward = FindCaptionButton(CVrxPMiniFrameTitleButton::hitForward))
        pForward->enabled = history.CanGoForward();
    toolBar.RefreshHistoryMenus();
    if (m_hWnd == NULL)
        return;
    if (toolBar.GetSafeHwnd() != NULL)
        toolBar.OnUpdateCmdUI(this, FALSE);
    // A new frame layout places the buttons the page count shows.
    CWnd* pFramed = GetMiniFrame() != nullptr ? static_cast<CWnd*>(GetMiniFrame()) : this;
    pFramed->SetWindowPos(nullptr, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CVrxPTasksPane::OnCaptionButtonClick(int nHitCode)
{
    switch (nHitCode)
    {
    case CVrxPMiniFrameTitleButton::hitBack: GoBack(); break;
    case CVrxPMiniFrameTitleButton::hitForward: GoForward(); break;
    case CVrxPMiniFrameTitleButton::hitMenuButton: {
        auto* pButton =
            dynamic_cast<CVrxPMiniFrameTitleMenuButton*>(FindCaptionButton(CVrxPMiniFrameTitleButton::hitMenuButton));
        if (pButton == nullptr)
            break;
        pageMenuOpen = TRUE;
        ShowOtherPanesMenu(pButton, this);
        pageMenuOpen = FALSE;
        break;
    }
    default: break;
    }
}

void CVrxPTasksPane::TrackCaptionButtonHover(CPoint pointScreen)
{
    if (!pageMenuOpen)
        CVrxPDockingControlBar::TrackCaptionButtonHover(pointScreen);
}

void CVrxPTasksPane::ResetCaptionButtonStates()
{
    if (!pageMenuOpen)
        CVrxPDockingControlBar::ResetCaptionButtonStates();
}
