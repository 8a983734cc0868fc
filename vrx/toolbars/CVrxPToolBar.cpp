/*
 * Implements the toolbar window: its list of buttons, its creation and removal, the changes
 * between docked and floating, and the answers to the platform toolbar's queries. The bar owns the
 * buttons in m_buttons, the copies kept for a reset and the list of original items. The hot,
 * pressed, keyboard and selected indexes point into m_buttons, so each removal has to adjust them.
 * A customize button, when there is one, stays last in that list. The command-to-image map is
 * shared: AssignButtons fills it from one bar and reads it for others.
 */
#include "toolbars/CVrxPToolBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "windows/FrameworkMessages.h"
#include "toolbars/VrxPButtonList.h"

#include <algorithm>
#include <map>

IMPLEMENT_SERIAL(CVrxPToolBar, CVrxPBaseToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPToolBar, CVrxPBaseToolBar)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCCALCSIZE()
    ON_MESSAGE(WM_NCPAINT, OnNcPaintRegion)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_RBUTTONDOWN()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SHOWWINDOW()
    ON_WM_CONTEXTMENU()
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(TB_BUTTONCOUNT, OnButtonCount)
    ON_MESSAGE(TB_GETITEMRECT, OnGetItemRect)
    ON_MESSAGE(TB_GETBUTTON, OnGetButton)
    ON_MESSAGE(TB_GETBUTTONTEXTA, OnGetButtonText)
    ON_REGISTERED_MESSAGE(VrxTOOLBAR_RESETRPROMPT, OnResetPrompt)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
    ON_COMMAND(VrxPIdResetButton, OnResetButton)
    ON_COMMAND(VrxPIdCopyButtonImage, OnCopyButtonImage)
    ON_COMMAND(VrxPIdDeleteButton, OnDeleteButton)
    ON_COMMAND(VrxPIdButtonAppearance, OnButtonAppearanceCommand)
    ON_COMMAND(VrxPIdImageOnly, OnImageOnly)
    ON_COMMAND(VrxPIdTextOnly, OnTextOnly)
    ON_COMMAND(VrxPIdImageAndText, OnImageAndText)
    ON_COMMAND(VrxPIdStartGroup, OnStartGroup)
    ON_COMMAND(VrxPIdNewMenuButton, OnNewMenuButton)
END_MESSAGE_MAP()

BOOL CVrxPToolBar::AltDragEnabled = FALSE;
// Shared by all bars; popup menus read it too and start no tear-off while it is set.
BOOL CVrxPToolBar::customizeMode = FALSE;
// -1 stands for no colour set: ControlTextColor then gives the global bar text colour.
COLORREF CVrxPToolBar::hotTextColor = static_cast<COLORREF>(-1);

namespace
{
// Static inside the function, so that the map exists at its first use whatever order the files are
// initialised in.
std::map<UINT, int>& DefaultImages()
{
    static std::map<UINT, int> images;
    return images;
}

// An index into the list after the entry at nRemoved went.
int IndexAfterRemoval(int nIndex, int nRemoved)
{
    if (nIndex == nRemoved)
        return -1;
    return nIndex > nRemoved ? nIndex - 1 : nIndex;
}
} // namespace

COLORREF CVrxPToolBar::ControlTextColor()
{
    return hotTextColor != static_cast<COLORREF>(-1) ? hotTextColor : VrxPGlobals().colorBarText;
}
BOOL CVrxPToolBar::showTooltips = TRUE;
BOOL CVrxPToolBar::showShortcutKeys = TRUE;
BOOL CVrxPToolBar::largeIcons = FALSE;
int CVrxPToolBar::menuAnimation = 0;
BOOL CVrxPToolBar::menuShadows = TRUE;
BOOL CVrxPToolBar::showAllMenusAfterDelay = TRUE;
// Not owned; Unlist clears it when the bar it points to goes away.
CVrxPToolBar* CVrxPToolBar::hoveredBar = nullptr;
HHOOK CVrxPToolBar::hotTrackHook = NULL;
CVrxPToolbarImageList* CVrxPToolBar::userImages = nullptr;

// The index members use -1 for no button, the value DeleteAllButtons puts back.
CVrxPToolBar::CVrxPToolBar()
    : m_nResourceId(0), m_bLocked(FALSE), m_nFirstSharedImage(0), m_painter(this), m_bTextLabels(FALSE), m_bFollowsLargeIcons(TRUE),
      m_bOriginalsChanged(FALSE), m_nMruLength(CVrxPToolbarLayout::unlimited), m_nButtonHeight(0),
      m_bFloatingInMiniFrame(FALSE), m_nHot(-1), m_nPressed(-1), m_bTrackingLeave(FALSE), m_nKeyboard(-1),
      m_lastMouse(-1, -1), m_hSavedFocus(NULL), m_pCustomizeButton(nullptr),
      m_bQuickCustomize(FALSE), m_nSelected(-1), m_nDropIndex(-1), m_pDragged(nullptr), m_dragStart(-1, -1),
      m_bDragCopy(FALSE)
{
}

CVrxPToolBar::~CVrxPToolBar()
{
    // A bar deleted while its window lives never sees WM_DESTROY as a
    // toolbar: it must not stay listed for the looks and the hot tracking.
    Unlist();
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    // The three lists hold separate objects, copies and not shared pointers, so each deletes its
    // own.
    DeleteButtons(m_buttons);
    DeleteButtons(m_resetButtons);
    DeleteButtons(m_originalItems);
}

int CVrxPToolBar::DefaultImageOf(UINT nCommand)
{
    const auto found = DefaultImages().find(nCommand);
    return found == DefaultImages().end() ? -1 : found->second;
}

// Gives the image of an original item, or -1 for a separator or an index outside the list. An
// unlocked bar asks the shared map. A locked bar has no entries there, so the image is counted as
// AssignButtons numbers it: with ids 10, 0, 20 and a first image of 0, item 2 has one command
// before it and gets image 1.
int CVrxPToolBar::ResourceImageOf(int nOriginal) const
{
    POSITION pos = nOriginal < 0 ? NULL : m_originalItems.FindIndex(nOriginal);
    if (pos == NULL)
        return -1;
    const UINT nCommand = AsButton(m_originalItems.GetAt(pos))->commandId;
    if (nCommand == 0)
        return -1;
    if (!m_bLocked)
        return DefaultImageOf(nCommand);
    int nImage = m_nFirstSharedImage < 0 ? 0 : m_nFirstSharedImage;
    pos = m_originalItems.GetHeadPosition();
    for (int i = 0; i < nOriginal; i++)
        if (AsButton(m_originalItems.GetNext(pos))->commandId != 0)
            nImage++;
    return nImage;
}

// Until a call of AssignButtons with bRemap fills the map again, one without it finds no images
// and makes no command buttons.
void CVrxPToolBar::ForgetDefaultImages()
{
    DefaultImages().clear();
}

// Replaces the bar's whole content by the ids given, 0 being a separator. With bRemap the images
// are numbered in the order of the ids; without it each image comes from the shared map, and an id
// missing there gets no button.
BOOL CVrxPToolBar::AssignButtons(const UINT* pIds, int nCount, BOOL bRemap)
{
    // Taken out before DeleteAllButtons, which would delete it with the rest, and put back only
    // after the reset copies are made, so that they do not include it.
    CCustomizeButton* pChevron = DetachCustomizeButton();
    DeleteAllButtons();
    DeleteButtons(m_originalItems);
    if (pIds == nullptr)
    {
        for (int i = 0; i < nCount; i++)
            InsertSeparatorAt(-1);
        ReattachCustomizeButton(pChevron);
        return TRUE;
    }
    int nImage = m_nFirstSharedImage < 0 ? 0 : m_nFirstSharedImage;
    for (int i = 0; i < nCount; i++)
    {
        const UINT nID = pIds[i];
        // Recorded even when no button comes of the id: ResourceImageOf counts through this list
        // and needs the full order.
        m_originalItems.AddTail(new CVrxPToolbarButton(nID, -1));
        if (nID == 0)
        {
            InsertSeparatorAt(-1);
            continue;
        }
        if (bRemap)
        {
            // A locked bar keeps its numbers to itself; entered in the map, they would give other
            // bars the wrong pictures.
            if (InsertButtonCopy(CVrxPToolbarButton(nID, nImage, nullptr, FALSE, m_bLocked)) != -1 && !m_bLocked)
                DefaultImages()[nID] = nImage;
            // Images follow the ids and not the buttons made: if the second of three ids is
            // refused, the third still gets the image numbered 2.
            nImage++;
        }
        else if (DefaultImageOf(nID) >= 0)
            InsertButtonCopy(CVrxPToolbarButton(nID, DefaultImageOf(nID), nullptr, FALSE, m_bLocked));
    }
    if (m_hWnd != NULL)
    {
        OnButtonsReset();
        CWnd* pTarget = GetHostFrame();
        if (pTarget == nullptr)
            pTarget = GetParent();
        // Sent and not posted: the receiver may change the buttons before this returns, and the
        // reset copies below then include its changes.
        if (pTarget != nullptr)
            pTarget->SendMessage(VrxTOOLBAR_RESETTOOLBAR, m_nResourceId, 0);
    }
    CObList resetButtons;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        // Made through the runtime class so that a derived button stays what it is; copying it as
        // the base class would lose its own part.
        CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(pButton->GetRuntimeClass()->CreateObject());
        pCopy->AssignFrom(*pButton);
        resetButtons.AddTail(pCopy);
    }
    ReplaceResetButtons(resetButtons);
    ReattachCustomizeButton(pChevron);
    return TRUE;
}

BOOL CVrxPToolBar::CreateWithDefaultStyle(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    return CreateWithStyles(pParent, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

// Splits dwStyle by two masks, one part for the bar and one for the window. The gripper is added
// whatever the caller asked for.
BOOL CVrxPToolBar::CreateWithStyles(CWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID)
{
    dwStyle |= CBRS_GRIPPER;
    // The gripper and the first button need a pixel between them and the edge.
    rectBorders.left = std::max(1, static_cast<int>(rectBorders.left));
    rectBorders.top = std::max(1, static_cast<int>(rectBorders.top));
    SetBorderInsetsFromRect(rectBorders);
    DWORD dwBarStyle = dwStyle & barStyleMask;
    // Hides the standard toolbar while an embedded object is edited in place.
    if (nID == standardToolBarId)
        dwBarStyle |= CBRS_HIDE_INPLACE;
    // The id is a control id: the window is a child whatever the caller gave.
    const DWORD dwWindowStyle =
        ((dwStyle & windowStyleMask) | WS_CHILD | dwCtrlStyle | toolBarWindowStyle) & ~CCS_NOMOVEY;
    SetBarStyle(dwBarStyle);
    const CString windowClass = VrxPMakeWindowClass(windowClassPrefix);
    if (!CVrxPControlBar::CreateEx(0, windowClass, dwWindowStyle, CRect(0, 0, 0, 0), pParent, nID,
                                   flagFloat | flagDockable))
        return FALSE;
    // Set a second time so that the bar ends with this style whatever creation did to it. The
    // first call serves the handlers that already run inside CreateEx, OnCreate among them.
    SetBarStyle(dwBarStyle);
    return TRUE;
}

int CVrxPToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Listed only after the base class has succeeded, so a bar that failed there does not enter
    // the list.
    VrxPAllToolBars().AddTail(this);
    // Images are mirrored under a frame laid out right to left.
    if (VrxPFindOwnerFrame(this) != nullptr)
    {
        CFrameWnd* pTop = ResolveTopLevelFrame(this);
        if (pTop != nullptr)
            CVrxPToolbarImageList::SetRightToLeft((pTop->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    }
    // Buttons added before the window make their hosted windows now.
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
        AsButton(m_buttons.GetNext(pos))->AttachToParent(this);
    LoadBarCursors();
    CreateMarkPen();
    CreateBarToolTip();
    // Without OLE on this thread the bar simply takes no drops.
    m_dropTarget.RegisterOwner(this);
    RefreshWindowRegion(TRUE);
    return 0;
}

// The timer, the drop registration and the tip belong to the window, so they go while its handle
// is still valid, before the base class handles the message.
void CVrxPToolBar::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    Unlist();
    m_dropTarget.Revoke();
    ::KillTimer(m_hWnd, emulatedLeaveTimer);
    CVrxPControlBar::OnDestroy();
}

// Runs from OnDestroy and again from the destructor, so a second run must do no harm: the pointers
// are cleared only where they name this bar, and Find gives null once the bar is out of the list.
void CVrxPToolBar::Unlist()
{
    if (hoveredBar == this)
        hoveredBar = nullptr;
    if (selectedBar == this)
        selectedBar = nullptr;
    CVrxPCustomizeMenuButton::ForgetToolBar(this);
    CVrxPDropDownToolbarButton::ForgetSourceToolBar(this);
    CObList& all = VrxPAllToolBars();
    if (POSITION pos = all.Find(this))
        all.RemoveAt(pos);
    // A bar going away is no one's sibling any more.
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (pBar->m_pSibling == this)
            pBar->m_pSibling = nullptr;
    }
}

// Bits other than the four sides are dropped before the base class sees them.
void CVrxPToolBar::AllowDocking(DWORD dwAlignment)
{
    CVrxPControlBar::AllowDocking(dwAlignment & CBRS_ALIGN_ANY);
}

BOOL CVrxPToolBar::OnAfterReparent(CWnd* pOldParent)
{
    // The new parent alone decides whether the bar counts as floating, and the base class runs
    // with the flag already up to date.
    m_bFloatingInMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(GetParent()) != nullptr;
    return CVrxPControlBar::OnAfterReparent(pOldParent);
}

void CVrxPToolBar::OnAfterDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod)
{
    m_bFloatingInMiniFrame = FALSE;
    CVrxPControlBar::OnAfterDock(pTarget, pRect, nMethod);
}

// The floating bar wraps at its recent floating length, and its frame fits
// it.
void CVrxPToolBar::OnBecameFloating()
{
    CVrxPControlBar::OnBecameFloating();
    // The flag and the style come before the layout, which has to be worked out for a floating
    // bar.
    m_bFloatingInMiniFrame = TRUE;
    barStyle |= styleFloating;
    RecalcBarLayout();
}

// The dock bar left behind is painted again where the bar lay.
BOOL CVrxPToolBar::FloatBar(const CRect& rectScreen, int nMethod, BOOL bShow)
{
    // Noted before the bar floats, as afterwards it no longer leads to the dock bar it left.
    CVrxPDockBar* pOldSite = GetDockSite();
    if (!CVrxPControlBar::FloatBar(rectScreen, nMethod, bShow))
        return FALSE;
    if (m_bFloatingInMiniFrame)
        RecalcBarLayout();
    if (pOldSite != nullptr && pOldSite->GetSafeHwnd() != NULL)
        pOldSite->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_ALLCHILDREN);
    return TRUE;
}

// The length runs along the bar: it is the width of a horizontal bar and the height of a vertical
// one.
CSize CVrxPToolBar::GetMinimumSize() const
{
    return IsAlignedHorizontally() ? CSize(minimumLength, minimumThickness) : CSize(minimumThickness, minimumLength);
}

// Null for an index outside the list. Each call walks the list from its head, so a loop over all
// buttons is better done by position, as ButtonIndexAtPoint does it.
CVrxPToolbarButton* CVrxPToolBar::ButtonAt(int nIndex) const
{
    POSITION pos = nIndex < 0 ? NULL : m_buttons.FindIndex(nIndex);
    return pos == NULL ? nullptr : AsButton(m_buttons.GetAt(pos));
}

// The bar owns the button only when this succeeds. On -1, for a bad index or a command not
// allowed, it stays with the caller, which must delete it as InsertButtonCopy does. An nIndex of
// -1 means the end.
int CVrxPToolBar::InsertButtonAt(CVrxPToolbarButton* pButton, int nIndex)
{
    if (nIndex < -1 || nIndex > ButtonCount() || !CommandAllowed(pButton->commandId))
        return -1;
    pButton->AttachToParent(this);
    // The end lies before the customize button: with 4 entries, the last being that button, both
    // -1 and 4 become 3.
    if ((nIndex == -1 || nIndex == ButtonCount()) && m_pCustomizeButton != nullptr)
        nIndex = ButtonCount() - 1;
    if (nIndex == -1 || nIndex == ButtonCount())
    {
        m_buttons.AddTail(pButton);
        nIndex = ButtonCount() - 1;
    }
    else
        m_buttons.InsertBefore(m_buttons.FindIndex(nIndex), pButton);
    // The map is made from the buttons, so it is built again after each change of the list.
    RebuildMnemonicMap();
    return nIndex;
}

// The caller keeps its button; the bar gets a new one of the same runtime class.
int CVrxPToolBar::InsertButtonCopy(const CVrxPToolbarButton& button, int nIndex)
{
    CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    pCopy->AssignFrom(button);
    const int nInserted = InsertButtonAt(pCopy, nIndex);
    if (nInserted == -1)
        delete pCopy;
    return nInserted;
}

int CVrxPToolBar::InsertSeparatorAt(int nIndex)
{
    // A bar does not start with a separator, so index 0 and an empty bar are refused.
    if (ButtonCount() == 0 || nIndex == 0)
        return -1;
    CVrxPToolbarButton* pSeparator = new CVrxPToolbarButton;
    pSeparator->style = CVrxPToolbarButton::styleSeparator;
    // A separator has no image; the field holds its width instead.
    pSeparator->imageIndex = separatorWidth;
    const int nInserted = InsertButtonAt(pSeparator, nIndex);
    if (nInserted == -1)
        delete pSeparator;
    return nInserted;
}

// The index must exist, as it is not tested here; RemoveButtonAt checks it. The mnemonic map is
// left to the caller, which rebuilds it once after several deletions.
void CVrxPToolBar::DeleteEntry(int nIndex)
{
    POSITION pos = m_buttons.FindIndex(nIndex);
    delete m_buttons.GetAt(pos);
    m_buttons.RemoveAt(pos);
    // With entry 3 removed, an index of 5 becomes 4, one of 3 becomes -1 and one of 2 stays.
    m_nPressed = IndexAfterRemoval(m_nPressed, nIndex);
    m_nHot = IndexAfterRemoval(m_nHot, nIndex);
    m_nKeyboard = IndexAfterRemoval(m_nKeyboard, nIndex);
    m_nSelected = IndexAfterRemoval(m_nSelected, nIndex);
}

// A bar neither ends with a separator nor shows two in a row.
BOOL CVrxPToolBar::RemoveButtonAt(int nIndex)
{
    // The customize button cannot be removed here, and the last ordinary entry is the one before
    // it.
    const int nChevron = m_pCustomizeButton != nullptr ? 1 : 0;
    if (nIndex < 0 || nIndex >= ButtonCount() - nChevron)
        return FALSE;
    DeleteEntry(nIndex);
    // Removing B from A, separator, B leaves the separator last, so it goes too. Entry 0 is not
    // touched by this loop.
    for (int nLast = ButtonCount() - 1 - nChevron; nLast > 0 && ButtonAt(nLast)->IsSeparator(); nLast--)
        DeleteEntry(nLast);
    // Removing B from A, separator, B, separator, C brings the two separators together at nIndex -
    // 1 and nIndex; the second goes.
    if (nIndex > 0 && nIndex < ButtonCount() && ButtonAt(nIndex - 1)->IsSeparator() && ButtonAt(nIndex)->IsSeparator())
        DeleteEntry(nIndex);
    RebuildMnemonicMap();
    return TRUE;
}

// The customize button lies in the same list and is deleted with it, so its pointer must be
// cleared. AssignButtons detaches the button first to keep it.
void CVrxPToolBar::DeleteAllButtons()
{
    DeleteButtons(m_buttons);
    m_pCustomizeButton = nullptr;
    m_nHot = m_nPressed = m_nKeyboard = m_nSelected = -1;
    m_mnemonics.clear();
}

// A negative nStart searches from the first button. To find the next match, pass the last index
// plus one.
int CVrxPToolBar::IndexOfCommand(UINT nID, int nStart) const
{
    for (int i = nStart < 0 ? 0 : nStart; i < ButtonCount(); i++)
        if (ButtonAt(i)->commandId == nID)
            return i;
    return -1;
}

// Hidden buttons and separators are not hit but are still counted, so the result is an index that
// ButtonAt takes.
int CVrxPToolBar::ButtonIndexAtPoint(CPoint point) const
{
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
    {
        const CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->visible && !pButton->IsSeparator() && pButton->rect.PtInRect(point))
            return nIndex;
    }
    return -1;
}

LRESULT CVrxPToolBar::OnButtonCount(WPARAM, LPARAM)
{
    return ButtonCount();
}

// FALSE for an index outside the list or a null pointer, with nothing written.
LRESULT CVrxPToolBar::OnGetItemRect(WPARAM wParam, LPARAM lParam)
{
    const CVrxPToolbarButton* pButton = ButtonAt(static_cast<int>(wParam));
    if (pButton == nullptr || lParam == 0)
        return FALSE;
    *reinterpret_cast<RECT*>(lParam) = pButton->rect;
    return TRUE;
}

LRESULT CVrxPToolBar::OnGetButton(WPARAM wParam, LPARAM lParam)
{
    const CVrxPToolbarButton* pButton = ButtonAt(static_cast<int>(wParam));
    if (pButton == nullptr || lParam == 0)
        return FALSE;
    TBBUTTON* pInfo = reinterpret_cast<TBBUTTON*>(lParam);
    *pInfo = TBBUTTON();
    pInfo->idCommand = static_cast<int>(pButton->commandId);
    // The button's style keeps the platform's state in its high word and the platform's style in
    // its low byte: 0x00010002 gives state 1 and style 2.
    pInfo->fsState = static_cast<BYTE>(pButton->style >> 16);
    pInfo->fsStyle = static_cast<BYTE>(pButton->style & 0xFF);
    return TRUE;
}

// Without a buffer only the length is answered, as the platform's toolbar
// does: the caller asks first, then gives a buffer that long plus one.
LRESULT CVrxPToolBar::OnGetButtonText(WPARAM wParam, LPARAM lParam)
{
    // wParam is a command id here, not an index as in the two queries above; the first button with
    // that command answers.
    const int nIndex = IndexOfCommand(static_cast<UINT>(wParam));
    if (nIndex < 0)
        return -1;
    const CString& text = ButtonAt(nIndex)->text;
    if (lParam != 0)
        memcpy(reinterpret_cast<char*>(lParam), static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

void CVrxPToolBar::ChangeButtonStyle(int nIndex, UINT nStyle)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr || pButton->style == nStyle)
        return;
    // A disabled button cannot stay pressed.
    if ((nStyle & CVrxPToolbarButton::styleDisabled) != 0)
        nStyle &= ~CVrxPToolbarButton::stylePressed;
    // Read now, because ApplyStyle replaces the style it is taken from.
    const BOOL bWasPressed = (pButton->style & CVrxPToolbarButton::stylePressed) != 0;
    // A button hosting a window enables or disables it with its style.
    pButton->ApplyStyle(nStyle);
    // A button that was pressed and stays pressed is not repainted.
    if (!bWasPressed || (nStyle & CVrxPToolbarButton::stylePressed) == 0)
        InvalidateButtonAt(nIndex);
}

// Returns the button even when there is no window to repaint, so null means only that the index is
// outside the list.
CVrxPToolbarButton* CVrxPToolBar::InvalidateButtonAt(int nIndex)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr || m_hWnd == NULL)
        return pButton;
    CRect rect = pButton->InvalidationRect();
    if (pButton == m_pCustomizeButton)
    {
        // The chevron's marks reach past its rectangle; with padding its
        // frame is drawn outside it too.
        rect.right += chevronRepaintMargin;
        rect.bottom += chevronRepaintMargin;
        const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
        if (padding != CSize(0, 0))
        {
            // RDW_FRAME has the non-client area painted too where this rectangle touches it.
            CRect rectFramed = pButton->rect;
            rectFramed.InflateRect(padding.cx, padding.cy);
            RedrawWindow(&rectFramed, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    InvalidateRect(&rect);
    return pButton;
}

// Only the text changes: nothing is laid out or repainted here, so the caller has to do that. A
// null text clears it.
BOOL CVrxPToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr)
        return FALSE;
    pButton->text = lpszText != nullptr ? lpszText : "";
    return TRUE;
}

CString CVrxPToolBar::ButtonTextAt(int nIndex) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    return pButton != nullptr ? pButton->text : CString();
}

// A null text with bShowText set loads the text from the resources; without bShowText the text
// passed is ignored and the old one stays. Like SetButtonText, this neither lays out nor repaints.
void CVrxPToolBar::SetButtonCaption(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pButton == nullptr)
        return;
    if (bShowText)
    {
        if (lpszText != nullptr)
            pButton->text = lpszText;
        else
            LoadButtonTextFromResource(*pButton);
    }
    pButton->textShown = bShowText;
    pButton->imageShown = bShowImage;
}

const std::map<UINT, int>& CVrxPToolBar::DefaultImageMap()
{
    return DefaultImages();
}

UINT CVrxPToolBar::ButtonStyleAt(int nIndex) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    return pButton != nullptr ? pButton->style : 0;
}

void CVrxPToolBar::ButtonRectAt(int nIndex, RECT* pRect) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    *pRect = pButton != nullptr ? pButton->rect : CRect();
}

// An index outside the list gives an empty rectangle, as in ButtonRectAt.
void CVrxPToolBar::ButtonInvalidRectAt(int nIndex, RECT* pRect) const
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    *pRect = pButton != nullptr ? pButton->InvalidationRect() : CRect();
}

// Normally the button's own rectangle. With bWrapGap, a button that has wrap set gives instead the
// strip below it, as wide as the client area: a button ending at 22 gives 22 to 22 + rowGap.
void CVrxPToolBar::ButtonFullRect(const CVrxPToolbarButton* pButton, RECT* pRect, BOOL bWrapGap) const
{
    *pRect = pButton->rect;
    if (!bWrapGap || !pButton->wrap || m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    *pRect = CRect(rectClient.left, pButton->rect.bottom, rectClient.right,
                   pButton->rect.bottom + CVrxPToolbarLayout::rowGap);
}

// The pointers are borrowed: each button stays with its bar, so the list holds good only until a
// bar changes its buttons. What buttons held before is dropped without being deleted.
int CVrxPToolBar::CollectButtonsByCommand(UINT nCommand, CObList& buttons)
{
    buttons.RemoveAll();
    // 0 is the id that AssignButtons takes for a separator, so it names no command to look for.
    if (nCommand == 0)
        return 0;
    CObList& all = AllToolbars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolBar* pBar = static_cast<const CVrxPToolBar*>(all.GetNext(pos));
        for (POSITION posButton = pBar->m_buttons.GetHeadPosition(); posButton != NULL;)
        {
            CVrxPToolbarButton* pButton = AsButton(pBar->m_buttons.GetNext(posButton));
            if (pButton == nullptr)
                break;
            if (pButton->commandId == nCommand)
                buttons.AddTail(pButton);
        }
    }
    return static_cast<int>(buttons.GetCount());
}

CObList& CVrxPToolBar::AllToolbars()
{
    return VrxPAllToolBars();
}
