/*
 * Sizes a bar, moves it within its dock row and remembers where it was docked and where it
 * floated. savedRect, in the parent's client coordinates, holds the size the bar wants, while its
 * window may be squeezed below that; the gap between the two limits how far the bar can grow back.
 * Creation and size updates refresh savedRect from the window's corner and the calculated size, so
 * they need a live window. The history keeps the floating place in screen coordinates and the
 * docked place in those of the dock site, and both travel through the archive.
 */
#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "files/CArchive.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPControlBar, CVrxPBaseControlBar)

CVrxPControlBar::CVrxPControlBar() : floatingFrameClass(RUNTIME_CLASS(CVrxPMiniFrameWnd))
{
    history.owner = this;
}

CVrxPControlBar::~CVrxPControlBar()
{
    // The derived part of the object is already gone here, so virtual calls made from now on reach
    // this class's versions and not a derived bar's.
    DestroyWindowOfDyingObject();
}

namespace
{
int Along(const CRect& rect, BOOL bHorizontal)
{
    return bHorizontal ? rect.Width() : rect.Height();
}
} // namespace

BOOL CVrxPControlBar::CanDockToSite(const CVrxPBaseControlBar* pSite) const
{
    // One common edge is enough. A null site, or an allowed set of 0, is refused.
    return pSite != nullptr && (pSite->GetAlignment() & GetAllowedDocking()) != 0;
}

CRect CVrxPControlBar::WindowRectInParent() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectWindow);
    return rectWindow;
}

// How far the window is squeezed below its saved length: saved 200 and window 150 give 50, while
// window 230 gives 0 and not -30. The two rectangles use different coordinates, which does no harm
// as only their lengths are compared.
int CVrxPControlBar::GetMissingLength() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const BOOL bHorizontal = IsAlignedHorizontally();
    return std::max(0, Along(savedRect, bHorizontal) - Along(rectWindow, bHorizontal));
}

// The answer may be negative: a window of 40 with a minimum of 60 gives -20. Callers must clamp
// it, as StretchBy does.
int CVrxPControlBar::GetSpareLength() const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const BOOL bHorizontal = IsAlignedHorizontally();
    const CSize minimum = GetMinimumSize();
    return Along(rectWindow, bHorizontal) - static_cast<int>(bHorizontal ? minimum.cx : minimum.cy);
}

// A bar already below its minimum gives nothing more.
int CVrxPControlBar::StretchBy(int nDelta)
{
    int nApplied = 0;
    if (nDelta > 0)
    {
        const int nMissing = GetMissingLength();
        if (nMissing == 0)
            return 0;
        // Growth ends at the saved length: with 50 missing, a request for 80 becomes 50.
        nApplied = std::min(nDelta, nMissing);
    }
    else if (nDelta < 0)
    {
        // Shrinking ends at the minimum: with 30 to spare, -50 becomes -30; with -20 to spare the
        // limit is 0 and the bar stays as it is.
        nApplied = std::max(nDelta, -std::max(0, GetSpareLength()));
    }
    if (nApplied == 0)
        return 0;
    OnBeforeStretch(nApplied);
    // Tested again because the hook may have changed the amount; 0 leaves the window alone and
    // skips OnAfterStretch.
    if (nApplied == 0)
        return 0;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The left or top edge stays and the far edge moves. savedRect is not written here, so a
    // squeezed bar still knows the length it may grow back to.
    if (IsAlignedHorizontally())
        rectWindow.right += nApplied;
    else
        rectWindow.bottom += nApplied;
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectWindow);
    MoveBarWindow(rectWindow, TRUE, NULL);
    OnAfterStretch(nApplied);
    // The amount really applied, which may be less than the one asked for, so the caller can tell
    // what is left over.
    return nApplied;
}

CSize CVrxPControlBar::ResizeToRect(const CRect& rectScreen, BOOL bNoMinimum)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectNew = rectScreen;
    if (!bNoMinimum)
    {
        const CSize minimum = GetMinimumSize();
        if (rectNew.Width() < minimum.cx)
        {
            // The edge that did not move is the one that holds. With a window from 100 to 200 and
            // a minimum of 60, a rectangle from 180 to 200 gets its left edge put back to 140; one
            // from 100 to 130 gets its right edge at 160.
            if (rectNew.left != rectWindow.left && rectNew.right == rectWindow.right)
                rectNew.left = rectWindow.right - minimum.cx;
            else
                rectNew.right = rectWindow.left + minimum.cx;
        }
        if (rectNew.Height() < minimum.cy)
        {
            if (rectNew.top != rectWindow.top && rectNew.bottom == rectWindow.bottom)
                rectNew.top = rectWindow.bottom - minimum.cy;
            else
                rectNew.bottom = rectWindow.top + minimum.cy;
        }
    }
    // Taken while both rectangles are still in screen coordinates; rectNew is turned into the
    // parent's only for the move.
    const CSize change(rectNew.Width() - rectWindow.Width(), rectNew.Height() - rectWindow.Height());
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&rectNew);
    MoveBarWindow(rectNew, TRUE, NULL);
    return change;
}

// Measures without moving anything, and the minimum counts in every case. For a window 100 wide
// with a minimum of 60, a rectangle 40 wide gives 60 - 100 = -40, not -60.
CSize CVrxPControlBar::GetSizeChange(const CRect& rectScreen) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CSize minimum = GetMinimumSize();
    return CSize(std::max(rectScreen.right, rectScreen.left + minimum.cx) - rectScreen.left - rectWindow.Width(),
                 std::max(rectScreen.bottom, rectScreen.top + minimum.cy) - rectScreen.top - rectWindow.Height());
}

void CVrxPControlBar::UpdateBarSize(BOOL bRelayout)
{
    if (m_hWnd == NULL)
        return;
    // A rebar's band sizes the bar it holds; a floating frame of the bar's
    // own kind sizes itself around it.
    CWnd* pParent = GetParent();
    if (dynamic_cast<CVrxPReBar*>(pParent) != nullptr ||
        (pParent != nullptr && floatingFrameClass != nullptr && pParent->IsKindOf(floatingFrameClass)))
        return;
    const CSize size = CalcBarSize(FALSE, IsAlignedHorizontally());
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectWindow.Size() != size)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Outside a dock site only the window is resized; savedRect keeps its old value.
    if (dockSite == nullptr)
        return;
    // Must come before the row is repositioned, so that GetMissingLength already measures against
    // the new size.
    RecomputeLayoutRect();
    if (!bRelayout)
        return;
    if (dockRow != nullptr)
        dockRow->RepositionBars(this);
    RequestHostLayout(NULL);
}

BOOL CVrxPControlBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const CRect& rectWindow, CWnd* pParentWnd,
                             UINT nID, DWORD dwBarFlags, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, dwStyle, rectWindow, pParentWnd, nID, dwBarFlags, pContext);
}

BOOL CVrxPControlBar::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, DWORD dwStyle, const CRect& rectWindow,
                               CWnd* pParentWnd, UINT nID, DWORD dwBarFlags, CCreateContext* pContext)
{
    CString className = lpszClassName != nullptr ? CString(lpszClassName) : VrxPMakeWindowClass("VrxPControlBar");
    // Set before the window exists, so that handlers running during its creation already find it.
    controlId = static_cast<int>(nID);
    if (!CreateBarWindow(dwExStyle, className, nullptr, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rectWindow,
                         pParentWnd, nID, dwBarFlags, pContext))
        return FALSE;
    CRect rectScreen = rectWindow;
    if (pParentWnd != nullptr)
        pParentWnd->ClientToScreen(&rectScreen);
    // The docked place stays empty until the bar docks: it is kept in the
    // dock bar's coordinates, which a screen rectangle is not.
    if (!rectScreen.IsRectEmpty())
        history.recentFloatRect = rectScreen;
    SetOwner(pParentWnd);
    // The saved size comes from CalcBarSize, not from the rectangle the caller gave.
    RecomputeLayoutRect();
    return TRUE;
}

void CVrxPControlBar::ApplyBorderInsets(CRect& rectClient, BOOL bHorizontal) const
{
    const DWORD dwStyle = GetBarStyle();
    // Each border bit costs one pixel on its side, but a floating bar or a tab gives up none.
    if ((dwStyle & styleFloating) == 0 && !IsInTabWindow())
    {
        if (dwStyle & borderLeft)
            rectClient.left += 1;
        if (dwStyle & borderTop)
            rectClient.top += 1;
        if (dwStyle & borderRight)
            rectClient.right -= 1;
        if (dwStyle & borderBottom)
            rectClient.bottom -= 1;
    }
    if (bHorizontal)
    {
        rectClient.DeflateRect(leftMargin, topMargin, rightMargin, bottomMargin);
    }
    else
    {
        // The margins are kept as for a horizontal bar and turn with it, so the left one stays at
        // the start of its length. Margins of 6, 2, 3, 1 (left, top, right, bottom) take 2 from
        // the left, 6 from the top, 1 from the right and 3 from the bottom.
        rectClient.DeflateRect(topMargin, leftMargin, bottomMargin, rightMargin);
    }
    if ((dwStyle & styleGripper) == 0 || (dwStyle & styleFloating) != 0)
        return;
    // The gripper lies at the top of a vertical bar and at the left of a horizontal one. In a
    // mirrored window client x counts from the right edge, so room taken from the right side of
    // the rectangle appears at the visual left.
    if (!bHorizontal)
        rectClient.top += gripperSize;
    else if (m_hWnd != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        rectClient.right -= gripperSize;
    else
        rectClient.left += gripperSize;
}

// Only stores the values; no layout follows, so they show at the next call of ApplyBorderInsets.
void CVrxPControlBar::SetBorderInsets(int nLeft, int nTop, int nRight, int nBottom)
{
    leftMargin = nLeft;
    topMargin = nTop;
    rightMargin = nRight;
    bottomMargin = nBottom;
}

void CVrxPControlBar::RecomputeLayoutRect()
{
    if (m_hWnd == NULL)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CSize size = CalcBarSize(FALSE, IsAlignedHorizontally());
    // The corner is the window's but the size is the wanted one, so a squeezed bar gets a
    // savedRect larger than its window.
    savedRect.SetRect(rectWindow.left, rectWindow.top, rectWindow.left + size.cx, rectWindow.top + size.cy);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&savedRect);
}

// Sets the wanted size by hand at the window's present corner. The window itself is not resized,
// and it must exist.
void CVrxPControlBar::SetLayoutRectSize(int cx, int cy)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    savedRect.SetRect(rectWindow.left, rectWindow.top, rectWindow.left + cx, rectWindow.top + cy);
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&savedRect);
}

void CVrxPControlBar::OffsetSavedRect(int dx, int dy)
{
    CWnd* pParent = GetParent();
    // Client x grows to the left in a mirrored parent, so for a horizontal bar a dx of 5 shifts
    // savedRect by -5.
    if (pParent != nullptr && (pParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0 && IsAlignedHorizontally())
        dx = -dx;
    savedRect.OffsetRect(dx, dy);
}

CRect CVrxPControlBar::GetSavedRectScreen() const
{
    CRect rectScreen = savedRect;
    if (CWnd* pParent = GetParent())
        pParent->ClientToScreen(&rectScreen);
    return rectScreen;
}

void CVrxPControlBar::SyncLayoutRect()
{
    // A bar in a row refreshes its own rectangle; a floating one leaves the work to its floating
    // frame, unless it is a tab, which is passed over.
    if (dockRow != nullptr)
        RecomputeLayoutRect();
    else if (CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent(); pMiniFrame != nullptr && !IsInTabWindow())
        pMiniFrame->LayoutHostedBar();
}

BOOL CVrxPControlBar::IsPointBefore(CPoint point, BOOL bScreen) const
{
    if (dockSite == nullptr)
        return TRUE;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Without bScreen the point is in the dock site's client coordinates, so the window's
    // rectangle is brought there before they are compared.
    if (!bScreen)
        dockSite->ScreenToClient(&rectWindow);
    // The site's direction decides, not the bar's. A point exactly on the near edge does not count
    // as before it.
    return dockSite->IsAlignedHorizontally() ? point.x < rectWindow.left : point.y < rectWindow.top;
}

void CVrxPControlBar::MoveAcross(DWORD dwAlignment, int nDelta)
{
    // Rows at the left or right edge lie side by side, so moving across them changes x; at the top
    // or bottom it changes y.
    const BOOL bSideways = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0;
    const int dx = bSideways ? nDelta : 0;
    const int dy = bSideways ? 0 : nDelta;
    const CRect rectWindow = WindowRectInParent();
    // savedRect and the window shift together; moving only one would leave the bar's layout place
    // behind its window. The zero sizes below are ignored because of SWP_NOSIZE.
    OffsetSavedRect(dx, dy);
    PositionBar(nullptr, rectWindow.left + dx, rectWindow.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                NULL);
}

void CVrxPControlBar::RememberDockedRect()
{
    if (m_hWnd == NULL)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Relative to the dock site, or else the host frame, the place stays valid when the frame
    // moves on the screen. With neither, screen coordinates are kept.
    CWnd* pReference = dockSite != nullptr ? static_cast<CWnd*>(dockSite) : static_cast<CWnd*>(GetHostFrame());
    if (pReference != nullptr && pReference->GetSafeHwnd() != NULL)
        pReference->ScreenToClient(&rectWindow);
    history.recentDockedRect = rectWindow;
}

void CVrxPControlBar::SerializeRecentPlace(CArchive& ar)
{
    CRect& rectFloat = history.recentFloatRect;
    if (ar.IsStoring())
    {
        // The order is the archive format: four numbers for the floating place, four for the
        // docked one, then the floating flag. The nine reads below must match it.
        ar << int(rectFloat.left) << int(rectFloat.top) << int(rectFloat.right) << int(rectFloat.bottom);
        const CRect& rectDocked = history.recentDockedRect;
        ar << int(rectDocked.left) << int(rectDocked.top) << int(rectDocked.right) << int(rectDocked.bottom);
        ar << restoredFloating;
        return;
    }
    // Read into a local array first, so a read that throws halfway leaves the members untouched.
    int values[9] = {};
    for (int& nValue : values)
        ar >> nValue;
    rectFloat.SetRect(values[0], values[1], values[2], values[3]);
    // Kept apart from the history, whose docked place RememberDockedRect overwrites later.
    restoredDockedRect.SetRect(values[4], values[5], values[6], values[7]);
    history.recentDockedRect = restoredDockedRect;
    restoredFloating = values[8];
}

void CVrxPControlBar::CopyStateFrom(const CVrxPBaseControlBar& bar)
{
    CVrxPBaseControlBar::CopyStateFrom(bar);
    const CVrxPControlBar* pOther = dynamic_cast<const CVrxPControlBar*>(&bar);
    // The base state has been copied by now, even when the source is not a control bar.
    if (pOther == nullptr)
        return;
    firstInGroup = pOther->firstInGroup;
    lastInGroup = pOther->lastInGroup;
    activeInGroup = pOther->activeInGroup;
    // Asked through the getter, so the copy gets the minimum the other bar answers with.
    minimumSize = pOther->GetMinimumSize();
    history = pOther->history;
    restoredDockedRect = pOther->restoredDockedRect;
    restoredFloating = pOther->restoredFloating;
}

void CVrxPControlBar::GetBarCaption(CString& text) const
{
    text.Empty();
    if (m_hWnd != NULL)
        GetWindowText(text);
}

BOOL CVrxPControlBar::IsInTabWindow() const
{
    CWnd* pParent = GetParent();
    // For a wrapped bar the wrapper must sit in a tab window, whoever owns that window.
    if (CVrxPDockingCBWrapper* pWrapper = dynamic_cast<CVrxPDockingCBWrapper*>(pParent))
        return dynamic_cast<CVrxPBaseTabWnd*>(pWrapper->GetParent()) != nullptr;
    if (dynamic_cast<CVrxPBaseTabWnd*>(pParent) == nullptr)
        return FALSE;
    CWnd* pOwner = pParent->GetParent();
    // A tabbed toolbar counts here but not in GetParentTabbedBar, so TRUE does not promise that a
    // tabbed bar will be found.
    return dynamic_cast<CVrxPBaseTabbedBar*>(pOwner) != nullptr || dynamic_cast<CVrxPTabbedToolbar*>(pOwner) != nullptr;
}

void CVrxPControlBar::OnNcDestroy()
{
    // The frame must let the bar go before the base handler runs, because that one parts the
    // object from its window and the parent chain can no longer be climbed.
    CVrxPMiniFrameWnd::RegisterFloatingBar(this, FALSE);
    CVrxPMiniFrameWnd* pMiniFrame = FindMiniFrameParent();
    // A pane of a frame of several is held by the frame's tree whether or
    // not it stands for the frame.
    if (pMiniFrame != nullptr && (GetParent() == pMiniFrame || pMiniFrame->HostedControlBar() == this ||
                                  pMiniFrame->HostedBar() == this))
        pMiniFrame->RemoveHostedBar(this, FALSE, FALSE);
    CVrxPBaseControlBar::OnNcDestroy();
}

void CVrxPControlBar::OnContextMenu(CWnd*, CPoint point)
{
    // An open popup menu or customize mode swallows the click, and no menu appears.
    if (CVrxPPopupMenu::ActivePopup() != nullptr || CVrxPToolBar::customizeMode)
        return;
    if (ShowWindowPositionMenu(point.x, point.y))
        return;
    // The frame found here is only asked for its consent; the menu itself comes from the manager
    // of the host frame.
    CFrameWnd* pFrame = GetHostFrame();
    if (pFrame == nullptr)
        pFrame = VrxPTopLevelFrameOverride;
    if (pFrame == nullptr)
        pFrame = GetTopLevelFrame();
    if (pFrame != nullptr)
        ShowBarContextMenu(pFrame, point.x, point.y);
}

void CVrxPControlBar::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CVrxPBaseControlBar::OnStyleChanged(nStyleType, lpStyleStruct);
    // The exclusive or leaves only the bits that flipped. The index is tested too, since the same
    // bit means something else among the ordinary styles.
    const BOOL bMirrorChanged =
        nStyleType == GWL_EXSTYLE && ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL) != 0;
    // savedRect is applied again because its x coordinates now count from the other side; a
    // vertical or undocked bar is left where it is.
    if (bMirrorChanged && dockSite != nullptr && IsAlignedHorizontally())
        PositionBar(nullptr, savedRect.left, savedRect.top, savedRect.Width(), savedRect.Height(), SWP_NOZORDER,
                    NULL);
}
