// Measuring the buttons, wrapping them into rows and fitting the bar's
// window, its rebar band or its mini frame to them.

#include "toolbars/CVrxPToolBar.h"

#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "frames/CMiniFrameWnd.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/VrxPTextMeasureDC.h"
#include "toolbars/VrxPButtonList.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// The row's buttons move right by half the room left; the row is then done.
void CentreToolbarRow(std::vector<CVrxPToolbarButton*>& row, int nRoomLeft)
{
    // Half of 1 rounds down to 0, and a row wider than the client area has a negative room, so in
    // both cases the buttons stay where they were put. With 41 pixels left the row moves by 20.
    if (nRoomLeft / 2 > 0)
        for (CVrxPToolbarButton* pButton : row)
        {
            CRect rect = pButton->rect;
            rect.OffsetRect(nRoomLeft / 2, 0);
            pButton->MoveTo(rect);
        }
    // Emptied even when nothing moved: LayoutButtons fills the same vector with the next row, and
    // buttons left in it would be shifted again.
    row.clear();
}
} // namespace

// The size MeasureButtons hands to the button's own MeasureSize as its default. It reads
// m_sizeDefault, which MeasureButtons sets ahead of its measuring loop.
CSize CVrxPToolBar::MeasureButton(CDC&, const CVrxPToolbarButton&) const
{
    return m_sizeDefault;
}

// Scaling applies when large icons are on and the bar follows them. A list whose size already
// equals the bar's effective image size is returned as it is, or it would be enlarged a second
// time.
CSize CVrxPToolBar::EffectiveImageSize(const CVrxPToolbarImageList& images) const
{
    const CSize size = images.GetImageSize();
    // A large list's images are large already.
    if (!largeIcons || !m_bFollowsLargeIcons || size == GetEffectiveImageSize())
        return size;
    const CVrxPToolbarLayout::Extent scaled = CVrxPToolbarLayout::ScaleForLargeIcons({size.cx, size.cy});
    return CSize(scaled.cx, scaled.cy);
}

void CVrxPToolBar::ShowTextLabels(BOOL bOn)
{
    if (!AllowsTextLabels())
        return;
    // The flag alone changes nothing on screen: MeasureButtons copies it into the buttons'
    // textBelow during the recalculation that follows.
    m_bTextLabels = bOn != FALSE;
    RecalcBarLayout();
}

// The insets are offsets applied to a rectangle of zeros, and the callers count on right and
// bottom being negative. With 2 pixels on either side left is 2 and right is -2, so left - right
// gives the total of 4.
CRect CVrxPToolBar::BorderInsets(BOOL bHorizontal) const
{
    CRect insets(0, 0, 0, 0);
    ApplyBorderInsets(insets, bHorizontal);
    return insets;
}

// Builds one entry per button, hidden ones and separators included, so index i in the result is
// index i in m_buttons; LayoutButtons and MeasureButtonsExtent rely on that. It also refreshes
// textBelow, m_nButtonHeight and m_sizeDefault, so callers must read m_nButtonHeight after this
// call.
std::vector<VrxPLaidButton> CVrxPToolBar::MeasureButtons()
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        pButton->textBelow = m_bTextLabels && bHorizontal && !pButton->IsSeparator();
    }
    // The order matters: textBelow is settled before the label height is computed, and that before
    // the button height, which labels under the images can raise.
    ComputeTextLabelHeight();
    m_nButtonHeight = EffectiveButtonHeight();
    m_sizeDefault = CSize(EffectiveButtonWidth(), m_nButtonHeight);
    std::vector<VrxPLaidButton> laid;
    laid.reserve(static_cast<size_t>(ButtonCount()));
    const VrxPTextMeasureDC measure;
    CDC* pDC = measure.GetDC();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        const CSize size = pButton->MeasureSize(pDC, MeasureButton(*pDC, *pButton), bHorizontal);
        VrxPLaidButton button;
        button.separator = pButton->IsSeparator() != FALSE;
        button.visible = pButton->visible != FALSE;
        button.cx = size.cx;
        button.cy = size.cy;
        // A hosted control taller than the buttons makes its row taller;
        // labels under images already made it as tall as the tallest.
        if (button.visible && !button.separator && !pButton->textBelow)
            m_nButtonHeight = std::max(m_nButtonHeight, static_cast<int>(size.cy));
        laid.push_back(button);
    }
    // A second pass, because the row height is final only after the last button: with buttons of
    // 22 and a hosted control of 26, the buttons measured first become 26 too. On a vertical bar
    // the entries keep their own heights, as they stack along its length.
    for (VrxPLaidButton& button : laid)
        if (!button.separator && bHorizontal)
            button.cy = m_nButtonHeight;
    return laid;
}

// Corrects just the thickness of a bar in a dock row: the height of a horizontal bar, the width of
// a vertical one. The length along the row keeps its current value.
void CVrxPToolBar::AdjustBarLayout()
{
    if (m_hWnd == NULL || dockRow == nullptr)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize size = CalcBarSize(FALSE, bHorizontal);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (bHorizontal && rectWindow.Height() != size.cy)
        SetWindowPos(nullptr, 0, 0, rectWindow.Width(), size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (!bHorizontal && rectWindow.Width() != size.cx)
        SetWindowPos(nullptr, 0, 0, size.cx, rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CSize CVrxPToolBar::CalcBarSize(BOOL bStretch, BOOL bHorizontal)
{
    // A length of -1 means that none is requested, so the mode, the bar's style and its floating
    // state decide.
    return ComputeLayoutSize((bStretch ? layoutStretch : 0) | (bHorizontal ? layoutHorizontal : 0), -1);
}

// Works on measured copies: the buttons' wrap flags and rectangles stay as they are until
// LayoutButtons applies a layout. The result includes the borders.
CSize CVrxPToolBar::ComputeLayoutSize(int nMode, int nLength)
{
    const BOOL bHorizontal = (nMode & layoutHorizontal) != 0;
    const CRect insets = BorderInsets(bHorizontal);
    // A chevron with no command and nothing hidden takes no room.
    const BOOL bCollapse = m_pCustomizeButton != nullptr && m_pCustomizeButton->customizeCommand == 0 &&
                           m_pCustomizeButton->hiddenButtons.empty();
    // Set for the measuring alone and taken back right after it, so that the flag does not carry
    // over into the measuring LayoutButtons does later.
    if (bCollapse)
        m_pCustomizeButton->collapsed = TRUE;
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    if (bCollapse)
        m_pCustomizeButton->collapsed = FALSE;
    // The measured list is moved into the layout and must not be used afterwards. m_nButtonHeight
    // is already the value MeasureButtons has just set.
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    const DWORD dwStyle = GetBarStyle();
    const int nUnlimited = CVrxPToolbarLayout::unlimited;
    if ((dwStyle & CBRS_SIZE_FIXED) != 0)
        layout.Wrap(nUnlimited);
    else
    {
        // Without the dynamic style this value stands, and nLength is ignored. With it, the tests
        // below go by priority: the last used width and the docking flags win over a requested
        // length.
        int nFit = bHorizontal ? nUnlimited : 0;
        if ((dwStyle & CBRS_SIZE_DYNAMIC) != 0)
        {
            if ((nMode & layoutMruWidth) != 0)
                nFit = m_nMruLength;
            else if ((nMode & layoutHorizontalDock) != 0)
                nFit = nUnlimited;
            else if ((nMode & layoutVerticalDock) != 0)
                nFit = 0;
            else if (nLength != -1)
                nFit = nLength + ((nMode & layoutLengthIsHeight) != 0 ? insets.bottom - insets.top
                                                                     : insets.right - insets.left);
            else if (IsFloatingInMiniFrame())
                nFit = m_nMruLength;
        }
        // nFit is the room for the buttons alone. A requested length includes the borders, and
        // right - left is negative, so adding it takes them off: 200 with insets of 2 and -2
        // leaves 196.
        layout.FitToLength(nFit, (nMode & layoutLengthIsHeight) != 0);
    }
    const CVrxPToolbarLayout::Extent extent = layout.MeasureExtent();
    // Stored without the borders, because layoutMruWidth feeds m_nMruLength back into nFit with no
    // insets taken off.
    if ((nMode & layoutCommit) != 0 && IsFloatingInMiniFrame() && (dwStyle & CBRS_SIZE_DYNAMIC) != 0 && bHorizontal)
        m_nMruLength = extent.cx;
    // Subtracting the negative right and bottom insets adds them: an extent of 196 by 22 with 2
    // pixels on every side becomes 200 by 26.
    CSize size(extent.cx + insets.left - insets.right, extent.cy + insets.top - insets.bottom);
    if ((nMode & layoutStretch) != 0)
    {
        if (bHorizontal)
            size.cx = std::max(static_cast<int>(size.cx), nUnlimited);
        else
            size.cy = std::max(static_cast<int>(size.cy), nUnlimited);
    }
    // A label changed since the last layout brings its new mnemonic.
    RebuildMnemonicMap();
    return size;
}

// Returns the extent of the buttons without borders, unlike ComputeLayoutSize. What becomes
// m_nMruLength is the length the rows really take, not the one asked for; a bar docked in a frame
// and not floating keeps its old value.
CSize CVrxPToolBar::SizeForLength(int nLength, BOOL bByHeight)
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    layout.FitToLength(nLength, bByHeight != FALSE);
    const CVrxPToolbarLayout::Extent extent = layout.MeasureExtent();
    if (!IsDockedInFrame() || m_bFloatingInMiniFrame)
        m_nMruLength = bHorizontal ? extent.cx : extent.cy;
    return CSize(extent.cx, extent.cy);
}

CSize CVrxPToolBar::MeasureButtonsExtent(BOOL bVertical)
{
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    // The breaks come from the buttons as the last layout left them and are not worked out again.
    // A vertical measurement drops them.
    for (size_t i = 0; i < measured.size(); i++)
        measured[i].wrap = !bVertical && ButtonAt(static_cast<int>(i))->wrap;
    const CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, !bVertical);
    const CVrxPToolbarLayout::Extent extent = layout.MeasureExtent();
    return CSize(extent.cx, extent.cy);
}

// Works out new row breaks, writes them into the buttons' wrap flags and returns the number of
// rows. A negative cxButton or cyButton stands for the bar's effective size. No button is moved
// here.
int CVrxPToolBar::WrapButtons(int nWidth, int nHeightLimit, CDC* pDC, int cxButton, int cyButton)
{
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize sizeDefault(cxButton < 0 ? EffectiveButtonWidth() : cxButton,
                            cyButton < 0 ? EffectiveButtonHeight() : cyButton);
    const BOOL bDocked = !IsFloatingInMiniFrame();
    // The loop below stops at the chevron, so a docked horizontal bar sets its width aside
    // beforehand: 300 with a chevron of 12 leaves 288.
    if (bDocked && bHorizontal && m_pCustomizeButton != nullptr)
        nWidth -= m_pCustomizeButton->MeasureSize(pDC, sizeDefault, bHorizontal).cx;
    std::vector<VrxPLaidButton> laid;
    std::vector<CVrxPToolbarButton*> wrapped;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton == m_pCustomizeButton)
            break;
        pButton->wrap = FALSE;
        const CSize size = pButton->MeasureSize(pDC, sizeDefault, bHorizontal);
        VrxPLaidButton button;
        button.separator = pButton->IsSeparator() != FALSE;
        button.visible = pButton->visible != FALSE;
        button.cx = size.cx;
        button.cy = size.cy;
        laid.push_back(button);
        wrapped.push_back(pButton);
    }
    CVrxPToolbarLayout layout(std::move(laid), sizeDefault.cx, sizeDefault.cy, bHorizontal != FALSE);
    const int nRows = layout.Wrap(nWidth, bDocked != FALSE, nHeightLimit);
    // Both lists were filled in step, so entry i of the layout belongs to wrapped[i]. The chevron
    // has no entry and keeps its flag.
    for (size_t i = 0; i < wrapped.size(); i++)
        wrapped[i]->wrap = layout.Buttons()[i].wrap;
    return nRows;
}

// A hosted control whose button went into the chevron (or whose chevron
// has nothing to show) must not stay on the bar where the button was.
void CVrxPToolBar::MarkButtonsWithoutRoom()
{
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        BOOL bHidden = FALSE;
        // Reads what LayoutCustomizeButton left behind, the chevron's rectangle and its hidden
        // list, so it must run after it. On a bar without a chevron bHidden stays FALSE, and
        // controls hidden earlier are shown again.
        if (m_pCustomizeButton != nullptr)
        {
            const std::vector<CVrxPToolbarButton*>& hidden = m_pCustomizeButton->hiddenButtons;
            bHidden = pButton == m_pCustomizeButton ? m_pCustomizeButton->rect.IsRectEmpty()
                                                     : std::find(hidden.begin(), hidden.end(), pButton) != hidden.end();
        }
        if (bHidden == pButton->hiddenForLackOfRoom)
            continue;
        pButton->hiddenForLackOfRoom = bHidden;
        pButton->ShowHostedControl(!bHidden);
    }
}

int CVrxPToolBar::WrapLength(const CRect& rectClient) const
{
    // The buttons start at firstPosition, so that much of the client width is not available to a
    // row.
    return m_bFloatingInMiniFrame ? rectClient.Width() - firstPosition : CVrxPToolbarLayout::unlimited;
}

// Places the buttons in the client area as it is now, so the window must have its new size first.
// The chevron, the hosted controls and the tooltips follow the buttons, because they depend on
// where these ended up.
void CVrxPToolBar::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    const BOOL bHorizontal = IsAlignedHorizontally();
    CRect rectClient;
    GetClientRect(&rectClient);
    std::vector<VrxPLaidButton> measured = MeasureButtons();
    CVrxPToolbarLayout layout(std::move(measured), EffectiveButtonWidth(), m_nButtonHeight, bHorizontal != FALSE);
    if (bHorizontal)
        layout.FitToLength(WrapLength(rectClient), false);
    int nPosition = firstPosition;
    int nRowTop = 0;
    BOOL bRowStart = TRUE;
    // A floating bar with text labels centres each row it finishes.
    const BOOL bCentreRows = bHorizontal && m_bTextLabels && IsFloatingInMiniFrame();
    std::vector<CVrxPToolbarButton*> row;
    int i = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; i++)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        const VrxPLaidButton& laid = layout.Buttons()[static_cast<size_t>(i)];
        pButton->wrap = bHorizontal && laid.wrap;
        if (!laid.visible)
        {
            // If the hidden button is the last entry, no later one will finish the row, so the row
            // is centred here.
            pButton->MoveTo(CRect());
            if (bCentreRows && pos == NULL)
                CentreToolbarRow(row, rectClient.Width() - (nPosition - firstPosition) - firstPosition);
            continue;
        }
        // A separator that starts a row takes no room.
        const BOOL bHidden = laid.separator && bRowStart;
        if (bHorizontal)
        {
            const int nWidth = bHidden ? 0 : laid.cx;
            pButton->MoveTo(CRect(rectClient.left + nPosition, rectClient.top + nRowTop,
                                  rectClient.left + nPosition + nWidth, rectClient.top + nRowTop + m_nButtonHeight));
            nPosition += nWidth;
        }
        else
        {
            const int nHeight = bHidden ? 0 : laid.cy;
            pButton->MoveTo(CRect(rectClient.left, rectClient.top + nPosition, rectClient.right,
                                  rectClient.top + nPosition + nHeight));
            nPosition += nHeight;
        }
        // A separator clears this too: of two separators at the start of a row the first takes no
        // room and the second has its full width.
        bRowStart = FALSE;
        if (bCentreRows)
            row.push_back(pButton);
        // nPosition is the row's right end, and firstPosition cancels out: a client width of 300
        // and a row ending at 240 leave 60, a shift of 30. This must come before the wrap below
        // resets nPosition.
        if (bCentreRows && (pButton->wrap || pos == NULL))
            CentreToolbarRow(row, rectClient.Width() - (nPosition - firstPosition) - firstPosition);
        if (pButton->wrap)
        {
            nPosition = firstPosition;
            nRowTop += m_nButtonHeight + CVrxPToolbarLayout::rowGap;
            bRowStart = TRUE;
        }
    }
    LayoutCustomizeButton(rectClient, bHorizontal);
    MarkButtonsWithoutRoom();
    RebuildTooltipTools();
    Invalidate();
}

// The window or its rebar band is sized first, since LayoutButtons reads the client rectangle.
// LayoutButtons is then called outright, because an unchanged size brings no size message.
void CVrxPToolBar::RecalcBarLayout()
{
    if (m_hWnd == NULL)
        return;
    if (GetParent() != nullptr && dynamic_cast<CVrxPReBar*>(GetParent()) != nullptr)
        FitRebarBand(*GetParent());
    else
        ResizeToLayout();
    LayoutButtons();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

// In a rebar the band, not the bar, decides the window's size: the band
// learns the bar's least and ideal sizes.
void CVrxPToolBar::FitRebarBand(CWnd& rebar)
{
    const LRESULT nBands = rebar.SendMessage(RB_GETBANDCOUNT);
    for (LRESULT i = 0; i < nBands; i++)
    {
        // The band's child sizes are read before they are written, because RBBIM_CHILDSIZE covers
        // more fields than the two set below; the others go back unchanged.
        REBARBANDINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (rebar.SendMessage(RB_GETBANDINFO, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)) == 0 ||
            info.hwndChild != m_hWnd)
            continue;
        const int nLabelRowHeight = ComputeTextLabelHeight();
        const CSize size = CalcBarSize(FALSE, TRUE);
        info.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        info.cxMinChild = static_cast<UINT>(buttonSize.cx);
        info.cyMinChild = static_cast<UINT>(std::max(static_cast<int>(size.cy), nLabelRowHeight));
        // Without the floor of 0 a negative width would turn into a huge unsigned one.
        info.cxIdeal = static_cast<UINT>(std::max(0, static_cast<int>(size.cx)));
        rebar.SendMessage(RB_SETBANDINFO, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
        return;
    }
}

// The rebar moving the bar may follow a change of its buttons it has not
// heard of; the band's answer must not start another round.
void CVrxPToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CVrxPControlBar::OnWindowPosChanging(lpwndpos);
    if (m_bFittingRebarBand || GetParent() == nullptr || dynamic_cast<CVrxPReBar*>(GetParent()) == nullptr)
        return;
    m_bFittingRebarBand = TRUE;
    RecalcBarLayout();
    m_bFittingRebarBand = FALSE;
}

void CVrxPToolBar::OnSize(UINT nType, int cx, int cy)
{
    ApplyWindowRegion(TRUE);
    CVrxPControlBar::OnSize(nType, cx, cy);
    // A size change in the middle of a stretch ends it before LayoutButtons gives the stretched
    // button a new rectangle.
    if (customizeMode && !m_bLocked && m_pStretched != nullptr)
        EndStretch(CPoint(), FALSE);
    LayoutButtons();
    FitMiniFrameSystemMenu();
}

// A framework mini frame holding the bar offers no sizing, minimising or
// maximising, and no closing of a bar that cannot be closed.
void CVrxPToolBar::FitMiniFrameSystemMenu()
{
    CWnd* pParent = GetParent();
    if (dynamic_cast<CMiniFrameWnd*>(pParent) == nullptr || (pParent->GetStyle() & WS_SYSMENU) == 0)
        return;
    // FALSE asks for the window's own copy of the menu, so other windows keep their commands.
    // OnSize comes here again and again; a command already deleted is simply not found.
    HMENU hSystemMenu = ::GetSystemMenu(pParent->GetSafeHwnd(), FALSE);
    if (hSystemMenu == NULL)
        return;
    for (UINT nCommand : {static_cast<UINT>(SC_SIZE), static_cast<UINT>(SC_MINIMIZE), static_cast<UINT>(SC_MAXIMIZE)})
        ::DeleteMenu(hSystemMenu, nCommand, MF_BYCOMMAND);
    if (!CanBeClosed())
        ::EnableMenuItem(hSystemMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

// A bar that grew is drawn again whole, frame and hosted windows too; the
// chevron at its end moved.
void CVrxPToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CVrxPControlBar::OnWindowPosChanged(lpwndpos);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Width and height are tested apart, so a bar that became wider but lower counts as grown.
    // m_sizeLast is updated after the test, or no growth would show.
    const BOOL bGrew = rectWindow.Width() > m_sizeLast.cx || rectWindow.Height() > m_sizeLast.cy;
    m_sizeLast = rectWindow.Size();
    if (bGrew || dynamic_cast<CVrxPReBar*>(GetParent()) != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // The chevron is the last entry in m_buttons.
    if (m_pCustomizeButton != nullptr)
        InvalidateButtonAt(ButtonCount() - 1);
}

void CVrxPToolBar::RefreshLayoutNow()
{
    if (m_hWnd == NULL)
        return;
    if (IsFloatingInMiniFrame())
        RecalcBarLayout();
    else
        UpdateBarSize(TRUE);
}
