/*
 * Draws a button with two stacked glyphs and, on a click, opens a popup menu at its right edge
 * listing the hidden buttons followed by three fixed commands. The popup reports its destruction
 * back to the button, which records whether the press that closed it fell on the button itself and
 * when. HandleClick turns that record into a one-time flag, and OnClick uses the flag up, so
 * HandleClick has to run first for the same press.
 */
#include "panes/navigation/COutlookCustomizeButton.h"

#include "docking/VrxPDockingResources.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPResourceScope.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(COutlookCustomizeButton, CCustomizeButton)

namespace
{
// Tells its button when it goes, so a press on the button that closed it
// does not open it again.
class COutlookCustomizePopup : public CVrxPPopupMenu
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The cast gives null when the opener is missing or of another type, and then nobody is
        // told.
        if (message == WM_DESTROY)
            if (COutlookCustomizeButton* pButton = dynamic_cast<COutlookCustomizeButton*>(openingButton))
                pButton->OnOutlookPopupClosing();
        return CVrxPPopupMenu::WindowProc(message, wParam, lParam);
    }
};
} // namespace

COutlookCustomizeButton::COutlookCustomizeButton()
{
    rightAlignedPopup = FALSE;
}

CSize COutlookCustomizeButton::MeasureSize(CDC*, CSize sizePlain, BOOL)
{
    // Widens a narrow button to the glyph plus 10 pixels but keeps the height it was given.
    return CSize(std::max(static_cast<int>(sizePlain.cx), CVrxPMenuGlyphs::glyphSize + 10), sizePlain.cy);
}

void COutlookCustomizeButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*,
                                   BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                   BOOL bGreyDisabled)
{
    horizontal = bHorizontal;
    DrawBorder(pDC, rectButton, bHighlighted);
    const int nGlyph = CVrxPMenuGlyphs::glyphSize;
    const int nVariant = (style & styleDisabled) != 0 ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black;
    // Centres the pair as a block two glyphs high. With a glyph size of 9, a 22 by 30 button gives
    // offsets of 6 and 6; a smaller button clamps to 0, so drawing starts at its top left corner.
    const CPoint point(rectButton.left + std::max(0, (rectButton.Width() - nGlyph) / 2),
                       rectButton.top + std::max(0, (rectButton.Height() - 2 * nGlyph) / 2));
    CVrxPMenuGlyphs::DrawGlyph(pDC, CVrxPMenuGlyphs::moreRight, point, nVariant);
    CVrxPMenuGlyphs::DrawGlyph(pDC, CVrxPMenuGlyphs::arrowDown, CPoint(point.x, point.y + nGlyph), nVariant);
    DrawHotFrame(pDC, rectButton, bCustomize, bHighlighted, bDrawBorder);
}

HMENU COutlookCustomizeButton::BuildMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    for (const CVrxPToolbarButton* pHidden : hiddenButtons)
        ::AppendMenu(hMenu, MF_STRING, pHidden->commandId, pHidden->text);
    // Without hidden buttons the menu is still empty here, so it does not begin with a separator.
    if (::GetMenuItemCount(hMenu) > 0)
        ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    const struct
    {
        UINT nCommand;
        UINT nString;
    } commands[] = {{CVrxPOutlookWnd::idShowMoreButtons, VrxPIdsShowMoreButtons},
                    {CVrxPOutlookWnd::idShowFewerButtons, VrxPIdsShowFewerButtons},
                    {CVrxPOutlookWnd::idNavigationOptions, VrxPIdsNavigationOptions}};
    const CVrxPResourceScope scope;
    for (const auto& command : commands)
    {
        CString text;
        text.LoadString(command.nString);
        ::AppendMenu(hMenu, MF_STRING, command.nCommand, text);
    }
    return hMenu;
}

void COutlookCustomizeButton::OnOutlookPopupClosing()
{
    // Cleared first so that the early returns below leave no stale result from an earlier closing.
    m_bClosedByPressHere = FALSE;
    if (toolBar == nullptr || toolBar->GetSafeHwnd() == NULL)
        return;
    CPoint point;
    if (!CVrxPPopupMenu::ClosingPress(point))
        return;
    toolBar->ScreenToClient(&point);
    m_bClosedByPressHere = rect.PtInRect(point);
    m_dwClosedAt = ::GetTickCount();
}

BOOL COutlookCustomizeButton::HandleClick(CWnd*, BOOL bDelayed)
{
    // The unsigned tick difference stays right when the counter wraps to zero. A delayed click
    // never counts as the closing press.
    m_bPressClosedPopup = !bDelayed && m_bClosedByPressHere && ::GetTickCount() - m_dwClosedAt < pressCloseWindow;
    m_bClosedByPressHere = FALSE;
    return FALSE;
}

BOOL COutlookCustomizeButton::OnClick(CWnd*)
{
    if (m_bPressClosedPopup)
    {
        m_bPressClosedPopup = FALSE;
        return TRUE;
    }
    // A popup still on record blocks a second one.
    if (toolBar == nullptr || toolBar->GetSafeHwnd() == NULL || popup != nullptr)
        return TRUE;
    CWnd* pReceiver = toolBar->GetOwner();
    if (pReceiver == nullptr)
        pReceiver = toolBar->GetParent();
    CRect rectScreen = rect;
    toolBar->ClientToScreen(&rectScreen);
    COutlookCustomizePopup* pPopup = new COutlookCustomizePopup;
    pPopup->openingButton = this;
    pPopup->dropDirection = CVrxPPopupMenuPlacement::directionRight;
    // Both fields are set before CreatePopup and reset if it fails, as the pointer would otherwise
    // dangle.
    popup = pPopup;
    popupOpen = TRUE;
    // A popup that could not open has deleted itself.
    if (!pPopup->CreatePopup(pReceiver, rectScreen.right, rectScreen.top, BuildMenu(), FALSE, TRUE))
    {
        popup = nullptr;
        popupOpen = FALSE;
    }
    return TRUE;
}
