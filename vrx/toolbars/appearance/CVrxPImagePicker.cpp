/*
 * Lays out a list of toolbar buttons as wrapped rows of cells, paints them and keeps one of them
 * selected. Layout gives each button an unscrolled rectangle, and painting, hit testing and
 * invalidation go through ScrolledRect, which subtracts the shared scroll offset. Mouse, keyboard
 * and SelectById all end in Select, which repaints, scrolls if needed and then notifies the
 * parent. SetImages empties the list, so it has to come before the AddButton calls. Without a
 * window Layout does nothing, and the first paint makes up for it.
 */
#include "toolbars/appearance/CVrxPImagePicker.h"

#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "ole/COleDataSource.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPImagePicker, CButton)

BEGIN_MESSAGE_MAP(CVrxPImagePicker, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_VSCROLL()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CVrxPImagePicker::CVrxPImagePicker()
    : m_pImages(nullptr), m_sizeCell(0, 0), m_bLaidOut(FALSE), m_pSelected(nullptr), m_nScrollOffset(0),
      m_nScrollMaximum(0), m_nRowsPerPage(0)
{
}

CVrxPImagePicker::~CVrxPImagePicker() = default;

void CVrxPImagePicker::SetImages(CVrxPToolbarImageList* pImages)
{
    // The list is kept by pointer and used at every paint, so it must outlive its use here. A null
    // list keeps the old cell size and paints no buttons.
    m_pImages = pImages;
    if (pImages != nullptr)
        m_sizeCell = pImages->GetImageSize() + CSize(cellPaddingX, cellPaddingY);
    Clear();
}

CVrxPToolbarButton* CVrxPImagePicker::GetButton(int nIndex) const
{
    // Out of range gives null, which Home and End rely on when the list is empty: they ask for
    // index 0 or -1 and pass the null on to Select.
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_buttons.GetAt(m_buttons.FindIndex(nIndex));
}

void CVrxPImagePicker::AddButton(CVrxPToolbarButton* pButton)
{
    m_buttons.AddTail(pButton);
    pButton->AttachToParent(this);
    Layout();
    // Windows passes mouse input over a disabled child to its parent, so a click on a hosted
    // control still reaches the picker and selects the button.
    if (HWND hHosted = pButton->HostedWindowHandle())
        ::EnableWindow(hHosted, FALSE);
}

void CVrxPImagePicker::Clear()
{
    // The caller may delete the buttons after this, so no pointer to them may stay behind. The
    // parent is not notified.
    m_pSelected = nullptr;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;)
        m_buttons.GetNext(pos)->AttachToParent(nullptr);
    m_buttons.RemoveAll();
    m_nScrollOffset = 0;
    m_nScrollMaximum = 0;
    m_nRowsPerPage = 0;
    if (m_scrollBar.GetSafeHwnd() != NULL)
    {
        m_scrollBar.ShowWindow(SW_HIDE);
        m_scrollBar.SetScrollRange(0, 0);
    }
}

BOOL CVrxPImagePicker::SelectById(int nImage)
{
    if (nImage == -1)
    {
        // Clearing the selection counts as success, unlike an image that is not found.
        Select(nullptr);
        return TRUE;
    }
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;)
    {
        CVrxPToolbarButton* pButton = m_buttons.GetNext(pos);
        if (pButton->GetEffectiveImage() == nImage)
        {
            Select(pButton);
            return TRUE;
        }
    }
    return FALSE;
}

CRect CVrxPImagePicker::ScrolledRect(const CVrxPToolbarButton& button) const
{
    CRect rect = button.rect;
    rect.OffsetRect(0, -m_nScrollOffset);
    return rect;
}

void CVrxPImagePicker::RedrawSelected()
{
    if (m_pSelected == nullptr || m_hWnd == NULL)
        return;
    CRect rect = ScrolledRect(*m_pSelected);
    rect.InflateRect(2, 2);
    InvalidateRect(&rect);
    UpdateWindow();
}

void CVrxPImagePicker::Select(CVrxPToolbarButton* pButton)
{
    // Choosing the selected button again only repaints it; the parent hears nothing.
    if (pButton == m_pSelected)
    {
        RedrawSelected();
        return;
    }
    CRect rectClient;
    if (m_hWnd != NULL)
        GetClientRect(&rectClient);
    const auto invalidate = [this, &rectClient](const CVrxPToolbarButton* pOf) {
        if (pOf == nullptr || m_hWnd == NULL)
            return;
        CRect rect = ScrolledRect(*pOf);
        rect.InflateRect(2, 2);
        // Clipping to the client area leaves nothing to repaint for a button that is scrolled out
        // of view.
        rect.IntersectRect(&rect, &rectClient);
        InvalidateRect(&rect);
    };
    // The old button has to be invalidated before the pointer moves on, or its highlight would
    // stay on screen.
    invalidate(m_pSelected);
    m_pSelected = pButton;
    invalidate(m_pSelected);
    // Before the window exists the selection is just remembered, with no scrolling and no
    // notification.
    if (m_hWnd == NULL)
        return;
    if (pButton != nullptr)
    {
        const CRect rect = ScrolledRect(*pButton);
        // Only a button wholly outside the view scrolls the list.
        if (rect.top >= rectClient.bottom || rect.bottom <= rectClient.top)
        {
            // Puts the button's lower edge on the client's lower edge: a bottom of 270 in a client
            // 110 high gives offset 160. Near the top the difference is negative and becomes 0.
            m_nScrollOffset =
                std::clamp(static_cast<int>(pButton->rect.bottom - rectClient.bottom), 0, m_nScrollMaximum);
            if (m_scrollBar.GetSafeHwnd() != NULL)
                m_scrollBar.SetScrollPos(m_nScrollOffset);
            Invalidate();
        }
    }
    UpdateWindow();
    // Sent last and synchronously, so a parent that asks for the selection or the offset in its
    // handler gets the new values.
    GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
}

void CVrxPImagePicker::Layout()
{
    if (m_hWnd == NULL || m_buttons.IsEmpty())
        return;
    CRect rectArea;
    GetClientRect(&rectArea);
    // The scroll bar's strip is left free even while there is no bar, so its appearance does not
    // change how the rows wrap.
    rectArea.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 1;
    rectArea.DeflateRect(4, 5);
    int x = rectArea.left;
    // Rectangles are kept unscrolled: scrolling moves only the drawing.
    int y = rectArea.top;
    CClientDC dc(this);
    const CVrxPToolbarButton* pLast = nullptr;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;)
    {
        CVrxPToolbarButton* pButton = m_buttons.GetNext(pos);
        CSize size = pButton->MeasureSize(&dc, m_sizeCell, TRUE);
        // A button that starts a row never wraps, however wide it is; its width is cut to the row
        // further down. With 22 wide cells and a right limit of 100, cells start at 4, 30 and 56,
        // and the next, which would end at 104, opens a new row.
        if (x + size.cx > rectArea.right && x != rectArea.left)
        {
            y += size.cy + rowGap;
            x = rectArea.left;
        }
        size.cx = std::min(static_cast<int>(size.cx), rectArea.Width());
        const CRect rect(x, y, x + size.cx, y + m_sizeCell.cy);
        // Layout runs again after every added button and every resize, so only buttons that really
        // moved are told.
        if (rect != pButton->rect)
        {
            pButton->rect = rect;
            pButton->OnPositionChanged();
        }
        x += size.cx + columnGap;
        pLast = pButton;
    }
    const int nStep = ScrollStep();
    m_nRowsPerPage = nStep > 0 ? rectArea.Height() / nStep : 0;
    // The top margin equals the row gap, so with rows one step apart the bottom of row n is n
    // steps. With a step of 27 and a client 110 high, 100 / 27 gives 3 rows a page; a tenth row
    // ends at 270, so 7 rows are extra and the maximum is 189.
    const int nExtraRows = nStep > 0 && pLast != nullptr ? pLast->rect.bottom / nStep - m_nRowsPerPage : 0;
    if (nExtraRows > 0)
    {
        // The bar is created the first time rows overflow; Clear only hides it, so later it just
        // needs showing.
        if (m_scrollBar.GetSafeHwnd() == NULL)
        {
            CRect rectClient;
            GetClientRect(&rectClient);
            const CRect rectBar(rectClient.right - ::GetSystemMetrics(SM_CXVSCROLL) - 1, rectClient.top + 1,
                                rectClient.right - 1, rectClient.bottom - 1);
            m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectBar, this, scrollBarId);
        }
        else
            m_scrollBar.ShowWindow(SW_SHOW);
        m_nScrollMaximum = nExtraRows * nStep;
        m_scrollBar.SetScrollRange(0, m_nScrollMaximum);
    }
    m_bLaidOut = TRUE;
}

CScrollBar* CVrxPImagePicker::GetScrollBarCtrl(int nBar) const
{
    // The bar is a child control of the picker, not part of its window style, so the base class
    // would not find it.
    if (nBar == SB_VERT && m_scrollBar.GetSafeHwnd() != NULL)
        return const_cast<CScrollBar*>(&m_scrollBar);
    return CButton::GetScrollBarCtrl(nBar);
}

void CVrxPImagePicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Buttons added before the window existed get their rectangles here.
    if (!m_bLaidOut)
        Layout();
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rectItem = lpDrawItemStruct->rcItem;
    const BOOL bEnabled = IsWindowEnabled();
    if (m_pImages != nullptr)
    {
        const COLORREF colorFace = ::GetSysColor(COLOR_BTNFACE);
        if (m_pImages->GetTransparentColor() != colorFace)
            m_pImages->ChangeTransparentColor(colorFace);
        for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;)
        {
            CVrxPToolbarButton* pButton = m_buttons.GetNext(pos);
            const CRect rect = ScrolledRect(*pButton);
            // Buttons lie in list order from top to bottom, so every later one is below the
            // painted area too.
            if (rect.top >= rectItem.bottom)
                break;
            CRect rectMeet;
            if (!rectMeet.IntersectRect(&rect, &rectItem))
                continue;
            // Lock and disabled style are borrowed for this one drawing and put back after it,
            // because the buttons belong to the caller.
            const BOOL bOldLocked = pButton->locked;
            const UINT nOldStyle = pButton->style;
            pButton->locked = TRUE;
            if (!bEnabled)
                pButton->style |= CVrxPToolbarButton::styleDisabled;
            const BOOL bHighlighted = pButton == m_pSelected && bEnabled;
            if (bHighlighted)
            {
                CVrxPVisualManager::Instance()->PaintButtonFace(pDC, pButton, rect,
                                                                CVrxPVisualManager::stateHighlighted);
                CVrxPVisualManager::Instance()->PaintButtonFrame(pDC, pButton, rect,
                                                                 CVrxPVisualManager::stateHighlighted);
            }
            CRect rectImage = rect;
            // Half the padding goes on each side, so the image starts 3 pixels into its cell.
            rectImage.DeflateRect(cellPaddingX / 2, 0);
            pButton->Draw(pDC, rectImage, m_pImages, TRUE, FALSE, FALSE, FALSE, TRUE);
            pButton->locked = bOldLocked;
            pButton->style = nOldStyle;
        }
    }
    CRect rectFrame = rectItem;
    rectFrame.InflateRect(1, 1);
    CVrxPToolbarComboBoxButton comboButton;
    CVrxPVisualManager::Instance()->PaintComboBorder(pDC, rectFrame, !bEnabled, FALSE, FALSE, &comboButton);
}

void CVrxPImagePicker::SelectNeighbour(int nStep)
{
    if (m_buttons.IsEmpty())
        return;
    int nIndex = -1;
    for (int i = 0; i < GetCount(); i++)
        if (GetButton(i) == m_pSelected)
            nIndex = i;
    // With nothing selected, either direction starts at the first button.
    if (nIndex < 0)
    {
        Select(GetButton(0));
        return;
    }
    // The ends do not wrap: a step past the last button selects the last again, which only
    // repaints it.
    Select(GetButton(std::clamp(nIndex + nStep, 0, GetCount() - 1)));
}

void CVrxPImagePicker::OnLButtonDown(UINT, CPoint point)
{
    // The base class is not called, so the click does not press the picker like a push button.
    // Focus is taken here for the arrow keys to work afterwards.
    SetFocus();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr;)
    {
        CVrxPToolbarButton* pButton = m_buttons.GetNext(pos);
        if (ScrolledRect(*pButton).PtInRect(point))
        {
            Select(pButton);
            if (dragAllowed)
                DragButton(*pButton);
            return;
        }
    }
}

void CVrxPImagePicker::DragButton(CVrxPToolbarButton& button)
{
    COleDataSource source;
    // The call returns when the drag is over, so the local source lives long enough. The resulting
    // effect is ignored: even a move leaves the button in the list.
    if (button.PutOnDataSource(source))
        source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

// A control a listed button hosts takes that button's colours.
HBRUSH CVrxPImagePicker::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != nullptr && pWnd != nullptr;)
    {
        CVrxPToolbarButton* pButton = m_buttons.GetNext(pos);
        if (pButton->OwnsWindow(pWnd->m_hWnd))
        {
            // A button without a brush of its own falls through to the base class.
            if (HBRUSH hBrush = pButton->HostedControlColor(pDC, nCtlColor))
                return hBrush;
            break;
        }
    }
    return CButton::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CVrxPImagePicker::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_HOME:
        Select(GetButton(0));
        return;
    case VK_END:
        Select(GetButton(GetCount() - 1));
        return;
    case VK_LEFT:
    case VK_UP:
        SelectNeighbour(-1);
        return;
    case VK_RIGHT:
    case VK_DOWN:
        SelectNeighbour(1);
        return;
    default:
        CButton::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

UINT CVrxPImagePicker::OnGetDlgCode()
{
    // Without this the dialog would use the arrow keys to move the focus between controls.
    return DLGC_WANTARROWS;
}

void CVrxPImagePicker::ScrollTo(int nOffset)
{
    // Callers may pass any offset, such as a page above the top; the limits are applied here.
    nOffset = std::clamp(nOffset, 0, m_nScrollMaximum);
    if (nOffset == m_nScrollOffset)
        return;
    m_nScrollOffset = nOffset;
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.SetScrollPos(nOffset);
    CRect rect;
    GetClientRect(&rect);
    // The scroll bar's strip is left out, since only the cells move.
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 2;
    rect.DeflateRect(1, 1);
    InvalidateRect(&rect);
}

void CVrxPImagePicker::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nStep = ScrollStep();
    switch (nSBCode)
    {
    case SB_LINEUP:
        ScrollTo(m_nScrollOffset - nStep);
        break;
    case SB_LINEDOWN:
        ScrollTo(m_nScrollOffset + nStep);
        break;
    case SB_PAGEUP:
        ScrollTo(m_nScrollOffset - nStep * m_nRowsPerPage);
        break;
    case SB_PAGEDOWN:
        ScrollTo(m_nScrollOffset + nStep * m_nRowsPerPage);
        break;
    case SB_THUMBPOSITION:
        // Rounds to the nearest row: with a step of 27, position 85 gives (85 + 13) / 27 = 3 rows,
        // or 81.
        if (nStep > 0)
            ScrollTo((static_cast<int>(nPos) + nStep / 2) / nStep * nStep);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        ScrollTo(m_nScrollMaximum);
        break;
    // Thumb tracking lands here, so the list moves only once the thumb is released.
    default:
        break;
    }
}

BOOL CVrxPImagePicker::OnEraseBkgnd(CDC* pDC)
{
    // DrawItem paints only cells and border, so the space between them gets its colour here.
    CRect rect;
    GetClientRect(&rect);
    ::FillRect(pDC->GetSafeHdc(), &rect, ::GetSysColorBrush(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    return TRUE;
}

void CVrxPImagePicker::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    // Background, highlight and the buttons' disabled look all depend on the enabled state.
    RedrawWindow();
}

void CVrxPImagePicker::OnSysColorChange()
{
    CButton::OnSysColorChange();
    if (m_pImages == nullptr)
        return;
    // The reload comes before the repaint, in which DrawItem also matches the transparent colour
    // to the new face colour.
    m_pImages->ReloadImages();
    RedrawWindow();
}

void CVrxPImagePicker::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    Layout();
}
