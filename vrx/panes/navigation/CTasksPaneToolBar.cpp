/*
 * Keeps a tasks pane and its navigation bar in step. The bar draws from its own image list, can
 * give image buttons one fixed size, and has the pane lay out its tasks again after each layout of
 * its own. Its buttons are found by class rather than by position, so the layout, tooltip and text
 * code work with whichever of them are present.
 */
#include "panes/navigation/CTasksPaneToolBar.h"

#include "panes/navigation/CTasksPaneToolBarButtons.h"
#include "panes/navigation/CVrxPTasksPane.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTasksPaneToolBar, CVrxPToolBar, 1)

BEGIN_MESSAGE_MAP(CTasksPaneToolBar, CVrxPToolBar)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CTasksPaneToolBar::CTasksPaneToolBar() : m_buttonSize(0, 0)
{
    SetOwnImages(&m_images);
    FollowLargeIcons(FALSE);
}

CTasksPaneToolBar::~CTasksPaneToolBar()
{
    // m_images is destroyed before the base class destructor runs, so the base must let go of its
    // address first.
    SetOwnImages(nullptr);
}

BOOL CTasksPaneToolBar::LoadNavigationImages(UINT nBitmapId, CSize imageSize, CSize buttonSize)
{
    m_buttonSize = buttonSize;
    m_images.RemoveAllImages();
    m_images.SetImageSize(imageSize);
    return m_images.LoadFromResource(nBitmapId);
}

CSize CTasksPaneToolBar::MeasureButton(CDC& dc, const CVrxPToolbarButton& button) const
{
    // The fixed size holds only for buttons showing an image and no text. Until
    // LoadNavigationImages gives a positive width, the base measures every button.
    if (m_buttonSize.cx <= 0 || button.IsSeparator() || !button.imageShown || button.textShown)
        return CVrxPToolBar::MeasureButton(dc, button);
    // A history button adds its arrow part beside this face itself.
    return m_buttonSize;
}

void CTasksPaneToolBar::RecalcBarLayout()
{
    CVrxPToolBar::RecalcBarLayout();
    CVrxPTasksPane* pPane = dynamic_cast<CVrxPTasksPane*>(GetParent());
    if (pPane != nullptr && pPane->GetSafeHwnd() != NULL)
        pPane->RelayoutTasks(TRUE);
}

void CTasksPaneToolBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    CVrxPToolbarButton* pMenu = nullptr;
    CVrxPToolbarButton* pClose = nullptr;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        if (dynamic_cast<CTasksPaneMenuButton*>(pButton) != nullptr)
            pMenu = pButton;
        else if (dynamic_cast<CTasksPaneNavigateButton*>(pButton) != nullptr && pButton->imageIndex == closeImage)
            pClose = pButton;
    }
    // Done before the base layout, so that layout already finds Close invisible. Without a page
    // menu button Close is left as it is.
    if (pMenu != nullptr && pClose != nullptr)
        pClose->visible = FALSE;
    CVrxPToolBar::LayoutButtons();
    if (pMenu == nullptr)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect& rect = pMenu->rect;
    // With left 70 and height 22 the button is at least 66 wide: a client width of 200 gives right
    // 199, while a client width of 100 gives 136, past the client's edge.
    rect.right = std::max(rectClient.right - 1, rect.left + 3 * rect.Height());
    pMenu->OnPositionChanged();
    // The button was widened after the base layout, so the tooltip areas are rebuilt from the new
    // rectangle.
    RebuildTooltipTools();
}

CString CTasksPaneToolBar::TooltipText(const CVrxPToolbarButton& button) const
{
    if (dynamic_cast<const CTasksPaneMenuButton*>(&button) != nullptr)
        return CVrxPTasksPane::otherPanesText;
    if (dynamic_cast<const CTasksPaneNavigateButton*>(&button) != nullptr ||
        dynamic_cast<const CTasksPaneHistoryButton*>(&button) != nullptr)
        return button.text;
    return CVrxPToolBar::TooltipText(button);
}

void CTasksPaneToolBar::RefreshHistoryMenus()
{
    for (int i = 0; i < ButtonCount(); i++)
        if (auto* pHistory = dynamic_cast<CTasksPaneHistoryButton*>(ButtonAt(i)))
            pHistory->RebuildHistoryMenu();
}

void CTasksPaneToolBar::SetMenuButtonText(LPCTSTR lpszText)
{
    for (int i = 0; i < ButtonCount(); i++)
        if (auto* pMenu = dynamic_cast<CTasksPaneMenuButton*>(ButtonAt(i)))
            pMenu->text = lpszText != nullptr ? lpszText : "";
    if (m_hWnd != NULL)
    {
        // A new text can change what the base layout measures, and that layout also resets the
        // stretched rectangle.
        LayoutButtons();
        Invalidate();
    }
}

// The pane's update handlers set the buttons' states.
LRESULT CTasksPaneToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    // The owner is asked first, and the parent only stands in when no owner is set.
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    return 0;
}
