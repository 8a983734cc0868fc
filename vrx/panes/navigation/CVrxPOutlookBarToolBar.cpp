/*
 * Fills, lays out and answers for the icon row below a 2003-style page stack. The owner's layout
 * comes first: its ArrangeTabs empties the rectangles of pages that get no button, and
 * RebuildPageIconBar turns those pages into icons and notes in m_iconPages which page each icon
 * stands for. That map then serves both the check marks and the clicks, since an icon's command
 * reaches the owner, which hands the icon number back to ActivatePageOfIcon. The numbers double as
 * button positions, so the icons must stay ahead of the customise button.
 */
#include "panes/navigation/CVrxPOutlookBarToolBar.h"

#include "app/CCmdUI.h"
#include "foundation/CVrxPGlobals.h"
#include "frames/CFrameWnd.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPMessages.h"
#include "panes/navigation/COutlookCustomizeButton.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPOutlookBarToolBar, CVrxPToolBar)

BEGIN_MESSAGE_MAP(CVrxPOutlookBarToolBar, CVrxPToolBar)
    ON_WM_SETCURSOR()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

CVrxPOutlookBarToolBar::CVrxPOutlookBarToolBar()
{
    m_bLocked = TRUE;
    commandsToFrame = FALSE;
    SetOwnImages(&m_icons);
}

BOOL CVrxPOutlookBarToolBar::Create(CVrxPOutlookWnd* pOwner)
{
    // Stored before the window exists and kept if creation fails, so a set owner does not prove
    // there is a window; RebuildPageIconBar tests both.
    m_pOwner = pOwner;
    if (!CreateWithDefaultStyle(pOwner, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | TBSTYLE_FLAT, barId))
        return FALSE;
    SetOwner(pOwner);
    // The mask clears bits 8 to 11 and bit 22 of the style and keeps the others.
    SetBarStyle(GetBarStyle() & 0xFFBFF0FF);
    return TRUE;
}

CSize CVrxPOutlookBarToolBar::IconImageSize() const
{
    const CSize size = m_pOwner != nullptr ? m_pOwner->imageSize : CSize(0, 0);
    // One zero side is enough to fall back to 16 x 16, which makes a button 26 x 30.
    return size.cx == 0 || size.cy == 0 ? CSize(16, 16) : size;
}

CSize CVrxPOutlookBarToolBar::IconButtonSize() const
{
    const CSize image = IconImageSize();
    return CSize(image.cx + 10, image.cy + 14);
}

void CVrxPOutlookBarToolBar::RebuildPageIconBar()
{
    if (m_pOwner == nullptr || m_hWnd == NULL)
        return;
    // The customise button stays: its popup may be open.
    CCustomizeButton* pChevron = DetachCustomizeButton();
    DeleteAllButtons();
    m_iconPages.clear();
    m_icons.RemoveAllImages();
    m_icons.SetImageSize(IconImageSize());
    int nIcon = 0;
    for (int nPage = 0; nPage < m_pOwner->CountTabs(); nPage++)
    {
        const CVrxPTabRecord* pTab = m_pOwner->TabAt(nPage);
        // A page with a rectangle already has its button in the stack, so the owner must have
        // arranged its tabs before this runs.
        if (!pTab->visible || !pTab->rect.IsRectEmpty())
            continue;
        // nIcon counts the icons made, not the pages passed, so commands have no gaps. The range
        // 61955 to 62207 holds 253 icons.
        const UINT nCommand = firstPageCommand + static_cast<UINT>(nIcon);
        if (nCommand > lastPageCommand)
            break;
        int nImage = -1;
        HICON hIcon = NULL;
        // A page icon of another size is scaled to the row's images.
        if (pTab->icon != NULL)
            hIcon = static_cast<HICON>(::CopyImage(pTab->icon, IMAGE_ICON, m_icons.GetImageSize().cx,
                                                   m_icons.GetImageSize().cy, 0));
        else if (m_pOwner->TabImageList() != nullptr && pTab->image >= 0)
            hIcon = m_pOwner->TabImageList()->ExtractIcon(pTab->image);
        // Either branch above leaves an icon handle that belongs to this method, hence the destroy
        // once it is appended. Without a handle nImage stays -1 and the button has no image.
        if (hIcon != NULL)
        {
            nImage = m_icons.AppendIcon(hIcon);
            ::DestroyIcon(hIcon);
        }
        CVrxPToolbarButton* pButton = new CVrxPToolbarButton(nCommand, nImage, pTab->label, FALSE, TRUE);
        // A refused button is still owned here. The loop ends without a map entry for it, so the
        // map holds inserted icons only.
        if (InsertButtonAt(pButton) < 0)
        {
            delete pButton;
            break;
        }
        m_iconPages[nIcon++] = nPage;
    }
    // The kept button goes back in, or a new one on the first build. Checks and layout follow, as
    // both work on the finished set of buttons.
    ReattachCustomizeButton(pChevron != nullptr ? pChevron : new COutlookCustomizeButton);
    OnUpdateCmdUI(m_pOwner, FALSE);
    LayoutButtons();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CVrxPOutlookBarToolBar::PageOfIcon(int nIcon) const
{
    const auto found = m_iconPages.find(nIcon);
    return found != m_iconPages.end() ? found->second : -1;
}

BOOL CVrxPOutlookBarToolBar::ActivatePageOfIcon(int nIcon)
{
    const int nPage = PageOfIcon(nIcon);
    // ActivateTab also returns TRUE for the page that is already active, so the frame is told
    // about a click on the checked icon too.
    if (nPage < 0 || m_pOwner == nullptr || !m_pOwner->ActivateTab(nPage))
        return FALSE;
    if (CFrameWnd* pFrame = m_pOwner->GetParentFrame())
        pFrame->SendMessage(VrxM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(nPage), 0);
    return TRUE;
}

void CVrxPOutlookBarToolBar::OnUpdateCmdUI(CCmdTarget*, BOOL)
{
    if (m_pOwner == nullptr)
        return;
    for (const auto& [nIcon, nPage] : m_iconPages)
    {
        CVrxPToolbarButton* pButton = ButtonAt(nIcon);
        if (pButton == nullptr)
            continue;
        // The style is built aside and stored only if it differs, so repeated updates repaint just
        // the icons whose check changed.
        UINT nStyle = pButton->style & ~(CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleIndeterminate);
        nStyle |= CVrxPToolbarButton::styleCheckBox;
        if (nPage == m_pOwner->ActiveTabIndex())
            nStyle |= CVrxPToolbarButton::styleChecked;
        if (nStyle != pButton->style)
        {
            pButton->style = nStyle;
            if (m_hWnd != NULL)
                InvalidateRect(&pButton->rect);
        }
    }
}

CString CVrxPOutlookBarToolBar::TooltipText(const CVrxPToolbarButton& button) const
{
    return button.text;
}

// One right-aligned row; the icons that do not fit go, from the last one
// backwards, into the customise button's list.
void CVrxPOutlookBarToolBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    const CSize button = IconButtonSize();
    CCustomizeButton* pChevron = GetCustomizeButton();
    const int nChevron = pChevron != nullptr ? std::max(static_cast<int>(button.cx), CVrxPMenuGlyphs::glyphSize + 10) : 0;
    const int nIcons = ButtonCount() - (pChevron != nullptr ? 1 : 0);
    // Neighbours overlap by 2 pixels.
    const int nStep = button.cx - 2;
    // With 26 pixel buttons, a 26 pixel customise button and a client width of 200, (200 - 26) /
    // 24 gives 7 places, so 10 icons leave 3 hidden. Zero or less means that all fit.
    int nHidden = nIcons - std::max(0, static_cast<int>((rectClient.Width() - nChevron) / nStep));
    if (pChevron != nullptr)
        pChevron->hiddenButtons.clear();
    int nRight = rectClient.right - nChevron;
    // Going backwards, the last icons use up nHidden first. Each goes to the front of the hidden
    // list, which so keeps the row's order.
    for (int i = ButtonCount() - 1; i >= 0; i--)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        CRect rect;
        if (pButton == pChevron)
        {
            rect.SetRect(nRight, -1, rectClient.right, button.cy - 1);
        }
        else if (nHidden > 0)
        {
            if (pChevron != nullptr)
                pChevron->hiddenButtons.insert(pChevron->hiddenButtons.begin(), pButton);
            nHidden--;
        }
        else
        {
            // In the example above nRight starts at 174: the first icon placed spans 150 to 176,
            // the next 126 to 152.
            rect.SetRect(nRight + 2 - button.cx, -1, nRight + 2, button.cy - 1);
            nRight -= nStep;
        }
        if (rect != pButton->rect)
        {
            pButton->rect = rect;
            pButton->OnPositionChanged();
        }
    }
    // Comes after the loop because the tooltip areas depend on the final rectangles.
    RebuildTooltipTools();
}

void CVrxPOutlookBarToolBar::OnCustomizeModeChanged(BOOL bOn)
{
    CVrxPToolBar::OnCustomizeModeChanged(bOn);
    // The row takes no mouse or keyboard input while toolbars are being customised.
    EnableWindow(!bOn);
}

BOOL CVrxPOutlookBarToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (ButtonIndexAtPoint(point) >= 0 && VrxPGlobals().cursorHand != NULL)
    {
        ::SetCursor(VrxPGlobals().cursorHand);
        return TRUE;
    }
    return CVrxPToolBar::OnSetCursor(pWnd, nHitTest, message);
}
