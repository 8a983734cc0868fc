// The tasks pane's page menu, its caption's navigation buttons and its
// floating frame.

#include "panes/navigation/CVrxPTasksPane.h"

#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "toolbars/CVrxPPopupMenuBar.h"

HMENU CVrxPTasksPane::BuildPageMenu() const
{
    const HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    for (const auto& page : pages)
        ::AppendMenu(hMenu, MF_STRING, idOtherPanes, page->name);
    ::CheckMenuItem(hMenu, static_cast<UINT>(CurrentPage()), MF_BYPOSITION | MF_CHECKED);
    return hMenu;
}

// Every item sends the same command: the popup's chosen index names the
// page. A choice left from an earlier popup is never taken for this one.
void CVrxPTasksPane::ShowOtherPanesMenu(CVrxPMiniFrameTitleMenuButton* pButton, CWnd* pOwner)
{
    if (pButton == nullptr)
        return;
    if (m_hPageMenu == NULL)
        return;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    pButton->ShowMenu(m_hPageMenu, pOwner);
    const int nPage = CVrxPPopupMenuBar::lastChosenIndex;
    CVrxPPopupMenuBar::lastChosenIndex = -1;
    if (pButton->chosenCommand != 0 && nPage >= 0)
        ShowPage(nPage);
}

// A pane that shares its floating frame with others floats in the frame of
// several panes, which has no navigation buttons: its toolbar shows then.
CRuntimeClass* CVrxPTasksPane::FloatingFrameClass() const
{
    if ((GetBarStyle() & styleSharesFloatingFrame) != 0)
        return RUNTIME_CLASS(CVrxPMultiMiniFrameWnd);
    return RUNTIME_CLASS(CVrxPTaskPaneMiniFrameWnd);
}

int CVrxPTasksPane::GetDockingStyle() const
{
    return CVrxPFrameBarManager::moveAtOnceStyle;
}

void CVrxPTasksPane::CreateCaptionButtons()
{
    CVrxPDockingControlBar::CreateCaptionButtons();
    for (const int nHitCode : {CVrxPMiniFrameTitleButton::hitBack, CVrxPMiniFrameTitleButton::hitForward})
        AppendCaptionButton(new CVrxPMiniFrameTitleButton(nHitCode, TRUE));
    auto* pMenuButton = new CVrxPMiniFrameTitleMenuButton(CVrxPMiniFrameTitleButton::hitMenuButton, FALSE);
    pMenuButton->plainPopup = FALSE;
    AppendCaptionButton(pMenuButton);
    EnableHistoryCaptionButtons();
}

void CVrxPTasksPane::EnableHistoryCaptionButtons()
{
    ShowCaptionButton(CVrxPMiniFrameTitleButton::hitBack, history.CanGoBack());
    ShowCaptionButton(CVrxPMiniFrameTitleButton::hitForward, history.CanGoForward());
}

// The states are settled again as drawn, whatever moved the history since.
void CVrxPTasksPane::DrawCaptionArea(CDC* pDC, CRect rectCaption)
{
    EnableHistoryCaptionButtons();
    CVrxPDockingControlBar::DrawCaptionArea(pDC, rectCaption);
}

BOOL CVrxPTasksPane::HidesCaptionButton(int nHitCode) const
{
    const BOOL bNavigation = nHitCode == CVrxPMiniFrameTitleButton::hitBack ||
                             nHitCode == CVrxPMiniFrameTitleButton::hitForward ||
                             nHitCode == CVrxPMiniFrameTitleButton::hitMenuButton;
    return bNavigation && (CountPages() <= 1 || navigationToolBar);
}

void CVrxPTasksPane::RebuildPageMenus()
{
    if (m_hPageMenu != NULL)
        ::DestroyMenu(m_hPageMenu);
    m_hPageMenu = BuildPageMenu();
    toolBar.RefreshHistoryMenus();
    EnableHistoryCaptionButtons();
    // The toolbar's buttons follow now rather than at the next idle pass.
    if (toolBar.GetSafeHwnd() != NULL)
        toolBar.OnUpdateCmdUI(this, FALSE);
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
