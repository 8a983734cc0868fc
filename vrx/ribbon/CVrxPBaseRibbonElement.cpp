/*
 * Supplies the default behaviour of one ribbon item: it keeps its own flags and texts, answers
 * searches about itself, and paints through whichever window shows it. The base answers suit a
 * plain single item, so a search yields the element or null, and many hooks do nothing until
 * overridden. AttachPopupMenu ties a menu and the element to each other, and ClosePopup unties
 * them before dismissing the menu. A command goes from FireCommand, through the source element, to
 * the parent of its owner window. Host window, category and panel menu bar are plain pointers set
 * from outside, and each lookup tries them in its own order.
 */
#include "ribbon/CVrxPBaseRibbonElement.h"

#include "controls/CListBox.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonQuickAccessToolbar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCommandState.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNAMIC(CVrxPBaseRibbonElement, CObject)

CVrxPBaseRibbonElement::CVrxPBaseRibbonElement()
    : m_nGroupLocation(groupNone),
      m_nID(0),
      m_dwData(0),
      m_bMenuItemMode(FALSE),
      m_pCategory(nullptr),
      m_pParentElement(nullptr),
      m_pPanelMenuBar(nullptr),
      m_pHostWnd(nullptr),
      m_bCompact(FALSE),
      m_bQuickAccess(FALSE),
      m_bHighlighted(FALSE),
      m_bFocused(FALSE),
      m_bPressed(FALSE),
      m_bDisabled(FALSE),
      m_bChecked(FALSE),
      m_bDroppedDown(FALSE),
      m_pSource(nullptr),
      m_nLayoutRow(rowUnplaced),
      m_bUpdateGuard(FALSE),
      m_pPopupMenu(nullptr),
      m_nTextIndent(0),
      m_bShownInGroup(FALSE)
{
    // An empty rectangle marks an element that has no place yet, and Redraw ignores such an
    // element.
    m_rect.SetRectEmpty();
}

CVrxPBaseRibbonElement::~CVrxPBaseRibbonElement()
{
    // The menu can outlive the element, so its link back is cut first. ClosePopup alone is not
    // enough, because it returns with the link intact while the menu still reports a result.
    if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd()))
    {
        m_pPopupMenu->AttachRibbonElement(nullptr);
    }
    // Inside a destructor this call binds to the version in this class, not to an override in a
    // derived kind.
    ClosePopup();
}

void CVrxPBaseRibbonElement::AssignCommandId(UINT nID)
{
    m_nID = nID;
}

// Null is stored as an empty text; the tooltip and description setters follow the same rule.
void CVrxPBaseRibbonElement::AssignLabel(LPCTSTR lpszText)
{
    m_strLabel = lpszText != nullptr ? lpszText : _T("");
}

void CVrxPBaseRibbonElement::SetMenuItemMode(BOOL bMenuItem)
{
    m_bMenuItemMode = bMenuItem;
}

// Appends the shortcut in brackets, so the tip "Save" with the key text "Ctrl+S" becomes "Save
// (Ctrl+S)". An open popup suppresses the tip altogether, while a missing window or frame only
// costs it the key.
CString CVrxPBaseRibbonElement::ComposeTooltip() const
{
    if (m_bDroppedDown)
    {
        return CString();
    }
    CString strTip = m_strTooltip;
    CWnd* pShowing = m_pHostWnd;
    if (pShowing == nullptr && m_pCategory != nullptr)
    {
        pShowing = m_pCategory->GetRibbonBar();
    }
    CFrameWnd* pOwnerFrame = pShowing != nullptr ? VrxPFindOwnerFrame(pShowing) : nullptr;
    if (pOwnerFrame == nullptr)
    {
        return strTip;
    }
    // The override replaces only the top-level frame. An owner frame must still have been found
    // for the lookup to get this far.
    CFrameWnd* pFrame = VrxPTopLevelFrameOverride != nullptr ? VrxPTopLevelFrameOverride : pOwnerFrame->GetTopLevelFrame();
    if (pFrame == nullptr)
    {
        return strTip;
    }
    CString strKey;
    BOOL bFound = CVrxPKeyboardManager::LookupShortcutText(m_nID, strKey, pFrame, TRUE);
    // The top-level frame's keys win; the active frame is asked only when they hold nothing for
    // this id.
    if (!bFound)
    {
        CFrameWnd* pActive = pFrame->GetActiveFrame();
        bFound = pActive != nullptr && CVrxPKeyboardManager::LookupShortcutText(m_nID, strKey, pActive, FALSE);
    }
    if (bFound)
    {
        strTip += _T(" (") + strKey + _T(")");
    }
    return strTip;
}

CString CVrxPBaseRibbonElement::Description() const
{
    return m_strDescription;
}

void CVrxPBaseRibbonElement::AssignTooltip(LPCTSTR lpszText)
{
    m_strTooltip = lpszText != nullptr ? lpszText : _T("");
}

void CVrxPBaseRibbonElement::AssignDescription(LPCTSTR lpszText)
{
    m_strDescription = lpszText != nullptr ? lpszText : _T("");
}

BOOL CVrxPBaseRibbonElement::HighlightedFlag() const
{
    return m_bHighlighted;
}

BOOL CVrxPBaseRibbonElement::FocusedFlag() const
{
    return m_bFocused;
}

BOOL CVrxPBaseRibbonElement::PressedFlag() const
{
    return m_bPressed;
}

BOOL CVrxPBaseRibbonElement::DisabledFlag() const
{
    return m_bDisabled;
}

BOOL CVrxPBaseRibbonElement::CheckedFlag() const
{
    return m_bChecked;
}

BOOL CVrxPBaseRibbonElement::PopupOpenFlag() const
{
    return m_bDroppedDown;
}

CSize CVrxPBaseRibbonElement::CurrentSize(CDC* pDC)
{
    return m_bCompact ? CompactSize(pDC) : RegularSize(pDC);
}

// A kind that does not override this takes the same room whether compact or not.
CSize CVrxPBaseRibbonElement::CompactSize(CDC* pDC)
{
    return RegularSize(pDC);
}

CSize CVrxPBaseRibbonElement::QueryImageSize(int) const
{
    return CSize(0, 0);
}

BOOL CVrxPBaseRibbonElement::BreaksColumn() const
{
    return FALSE;
}

BOOL CVrxPBaseRibbonElement::CanFocus() const
{
    return TRUE;
}

void CVrxPBaseRibbonElement::PaintImage(CDC*, BOOL, CRect)
{
}

// An empty tooltip counts as not loaded. Loading also replaces the description, and a resource
// string without a tooltip part is read again on each call.
void CVrxPBaseRibbonElement::EnsureTexts(CDC*)
{
    if (m_strTooltip.IsEmpty())
    {
        LoadTextsFromResource();
    }
}

void CVrxPBaseRibbonElement::OnShownChanged(BOOL)
{
}

// The point is not compared with m_rect, so a caller that needs a real hit test must check the
// rectangle itself.
CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::ElementAtPoint(CPoint)
{
    return this;
}

void CVrxPBaseRibbonElement::SetHostWindow(CWnd* pWnd)
{
    m_pHostWnd = pWnd;
}

BOOL CVrxPBaseRibbonElement::OpensPopup() const
{
    return FALSE;
}

void CVrxPBaseRibbonElement::OpenPopup()
{
}

BOOL CVrxPBaseRibbonElement::HasValidId() const
{
    return !IsNoCommand(m_nID) && !CVrxPCommandUsage::IsReservedCommandId(m_nID);
}

BOOL CVrxPBaseRibbonElement::WantsFullHeight() const
{
    return FALSE;
}

UINT CVrxPBaseRibbonElement::CommandId() const
{
    return m_nID;
}

BOOL CVrxPBaseRibbonElement::ExtraQueryA() const
{
    return FALSE;
}

BOOL CVrxPBaseRibbonElement::ExtraQueryB() const
{
    return FALSE;
}

// Moves only the bottom edge: with top 10 and nHeight 66 the bottom becomes 76. A compact element,
// or one whose CanStretch refuses, keeps its rectangle and answers FALSE.
BOOL CVrxPBaseRibbonElement::StretchToHeight(CDC*, int nHeight)
{
    if (!CanStretch() || m_bCompact)
    {
        return FALSE;
    }
    m_rect.bottom = m_rect.top + nHeight;
    return TRUE;
}

BOOL CVrxPBaseRibbonElement::PaintSmallImage(CDC* pDC, CRect rect)
{
    PaintImage(pDC, TRUE, rect);
    return TRUE;
}

void CVrxPBaseRibbonElement::AttachToCategory(CVrxPRibbonCategory* pCategory)
{
    m_pCategory = pCategory;
}

// Copies identity, texts and the links to category and group. Rectangle, host window, popup,
// source link and flags such as pressed or checked stay the copy's own. The copy does not act for
// the other element until LinkToOriginal is called.
void CVrxPBaseRibbonElement::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    m_nID = other.m_nID;
    m_dwData = other.m_dwData;
    m_bMenuItemMode = other.m_bMenuItemMode;
    m_strLabel = other.m_strLabel;
    m_pCategory = other.m_pCategory;
    m_pParentElement = other.m_pParentElement;
    m_strTooltip = other.m_strTooltip;
    m_strDescription = other.m_strDescription;
    m_bQuickAccess = other.m_bQuickAccess;
    m_nContextColor = other.m_nContextColor;
}

void CVrxPBaseRibbonElement::SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar)
{
    m_pPanelMenuBar = pMenuBar;
}

// Links to the end of the source chain: when B already points to A, linking C to B stores A in C.
// FireCommand depends on this, as it follows a single link. Never pass this element or one of its
// own copies, since the link would lead back here and the next walk would not end. The source must
// outlive the link, which nothing here clears for it.
void CVrxPBaseRibbonElement::LinkToOriginal(CVrxPBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
    {
        m_pSource = nullptr;
        return;
    }
    CVrxPBaseRibbonElement* pRoot = pElement;
    while (pRoot->m_pSource != nullptr)
    {
        pRoot = pRoot->m_pSource;
    }
    m_pSource = pRoot;
}

int CVrxPBaseRibbonElement::AddToCommandList(CListBox* pList, BOOL)
{
    if (IsNoCommand(m_nID) || (m_nID >= firstRecentFileId && m_nID <= lastRecentFileId))
    {
        return -1;
    }
    // Reads the texts afresh, replacing any assigned tooltip and description; the label stands in
    // if no tooltip results.
    LoadTextsFromResource();
    const CString strText =
        CVrxPToolbarButton::TextWithoutMnemonics(m_strTooltip.IsEmpty() ? m_strLabel : m_strTooltip);
    int nIndex = static_cast<int>(pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText))));
    // The index comes from the list box because a sorted list may insert anywhere. The item holds
    // a bare pointer, so the element must outlive its entry.
    pList->SendMessage(LB_SETITEMDATA, nIndex, reinterpret_cast<LPARAM>(this));
    return nIndex;
}

void CVrxPBaseRibbonElement::DrawInList(CDC*, const CString&, int, CRect, BOOL)
{
}

void CVrxPBaseRibbonElement::MeasureLabel(CDC*)
{
}

void CVrxPBaseRibbonElement::ResetTextSizes()
{
}

BOOL CVrxPBaseRibbonElement::CanStretch() const
{
    return TRUE;
}

BOOL CVrxPBaseRibbonElement::FitsColumnLayout() const
{
    return TRUE;
}

// Unlike AttachPopupMenu with null, this leaves the pressed and highlighted flags alone and does
// not redraw.
void CVrxPBaseRibbonElement::ClosePopup()
{
    if (m_pPopupMenu == nullptr)
    {
        return;
    }
    if (::IsWindow(m_pPopupMenu->GetSafeHwnd()))
    {
        // A command chosen in it is still on its way.
        if (m_pPopupMenu->MenuBarResult())
        {
            return;
        }
        // Both links are cut before Dismiss, so a call that comes back here during the dismissal
        // finds no popup and returns at once.
        CVrxPPopupMenu* pPopup = m_pPopupMenu;
        m_pPopupMenu = nullptr;
        pPopup->AttachRibbonElement(nullptr);
        pPopup->Dismiss();
        m_bDroppedDown = FALSE;
        return;
    }
    // Without a window there is nothing to dismiss, so only the pointer is dropped.
    m_pPopupMenu = nullptr;
}

CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::ElementWithId(UINT nID)
{
    return nID == m_nID ? this : nullptr;
}

CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::ElementWithData(DWORD_PTR dwData)
{
    return dwData == m_dwData ? this : nullptr;
}

BOOL CVrxPBaseRibbonElement::AddToQuickAccessToolbar(CVrxPRibbonQuickAccessToolbar* pToolbar)
{
    pToolbar->InsertElementCopy(this);
    return TRUE;
}

// Splits the command's string resource: the description stands before the first line break, the
// tooltip between the first and second, and the rest is ignored. A string without a break is all
// description. Both texts are emptied first, so an id without a string leaves them blank.
void CVrxPBaseRibbonElement::LoadTextsFromResource()
{
    m_strTooltip.Empty();
    m_strDescription.Empty();
    CString strText;
    if (IsNoCommand(m_nID) || !strText.LoadString(m_nID) || strText.IsEmpty())
    {
        return;
    }
    int nBreak = strText.Find(_T('\n'));
    if (nBreak < 0)
    {
        m_strDescription = strText;
        return;
    }
    m_strDescription = strText.Left(nBreak);
    int nNext = strText.Find(_T('\n'), nBreak + 1);
    // For "Saves it\nSave\nX", nBreak is 8 and nNext is 13, so Mid(9, 4) gives "Save".
    m_strTooltip = nNext < 0 ? strText.Mid(nBreak + 1) : strText.Mid(nBreak + 1, nNext - nBreak - 1);
}

// A live panel menu bar is preferred to the host window here, while FindHostWindow prefers the
// host, so the two choices are not interchangeable. The category's ribbon bar is used only when
// neither is available.
void CVrxPBaseRibbonElement::Redraw()
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CWnd* pWnd = m_pHostWnd;
    if (m_pPanelMenuBar != nullptr && ::IsWindow(m_pPanelMenuBar->GetSafeHwnd()))
    {
        pWnd = m_pPanelMenuBar;
    }
    else if (pWnd == nullptr && m_pCategory != nullptr)
    {
        pWnd = m_pCategory->GetRibbonBar();
    }
    if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
    {
        // RDW_UPDATENOW paints before the call returns, so callers must change the state flags
        // first.
        pWnd->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::FindPressed()
{
    return m_bPressed ? this : nullptr;
}

CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::FindDroppedDown()
{
    return m_bDroppedDown ? this : nullptr;
}

CVrxPBaseRibbonElement* CVrxPBaseRibbonElement::FindHighlighted()
{
    return m_bHighlighted ? this : nullptr;
}

// Closes popups left open around the element, working outwards from its panel to the ribbon bar
// and then the category.
void CVrxPBaseRibbonElement::OnPress(CPoint)
{
    CVrxPRibbonPanel* pPanel = FindContainingPanel();
    if (pPanel != nullptr)
    {
        if (CVrxPBaseRibbonElement* pOpen = pPanel->FindDroppedDown())
        {
            pOpen->ClosePopup();
        }
    }
    // In a panel menu the search ends at the panel, leaving popups of the ribbon bar and category
    // alone.
    if (m_pPanelMenuBar != nullptr)
    {
        return;
    }
    if (m_pHostWnd != nullptr && m_pHostWnd->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)))
    {
        CVrxPRibbonBar* pBar = static_cast<CVrxPRibbonBar*>(m_pHostWnd);
        if (CVrxPBaseRibbonElement* pOpen = pBar->DroppedDownElement())
        {
            pOpen->ClosePopup();
        }
    }
    if (m_pCategory != nullptr)
    {
        if (CVrxPBaseRibbonElement* pOpen = m_pCategory->FindDroppedDown())
        {
            pOpen->ClosePopup();
        }
    }
}

void CVrxPBaseRibbonElement::OnRelease(CPoint)
{
}

void CVrxPBaseRibbonElement::OnPointerMove(CPoint)
{
}

void CVrxPBaseRibbonElement::OnDoubleClick(CPoint)
{
}

void CVrxPBaseRibbonElement::ExtraNotify()
{
}

// Ids 0xF1F0 to 0xFEFF are still asked about, but 0xF1EF and 0xFF00 are not. As an unsigned value
// -1 lies above the last bound, so both ids that IsNoCommand names are skipped.
BOOL CVrxPBaseRibbonElement::IsSkippedByUpdate(UINT nID)
{
    return nID == 0 || (nID >= firstSystemCommandId && nID <= lastSystemCommandId) || nID > lastUpdatedCommandId;
}

BOOL CVrxPBaseRibbonElement::UpdateCommandState(CVrxPRibbonCommandState* pState, CCmdTarget* pTarget,
                                                BOOL bDisableIfNoHandler)
{
    if (IsSkippedByUpdate(m_nID))
    {
        return m_nID;
    }
    // The state refers to this element only while DoUpdate runs, so no pointer to it is left
    // behind when the same state object serves another element.
    pState->element = this;
    pState->m_nID = m_nID;
    BOOL bResult = pState->DoUpdate(pTarget, bDisableIfNoHandler);
    pState->element = nullptr;
    return bResult;
}

BOOL CVrxPBaseRibbonElement::ForwardedQuery(DWORD, DWORD, DWORD, DWORD)
{
    return FALSE;
}

BOOL CVrxPBaseRibbonElement::SubstituteById(UINT, CVrxPBaseRibbonElement*)
{
    return FALSE;
}

void CVrxPBaseRibbonElement::CollectById(UINT nID, CVrxPRibbonElementArray& elements)
{
    if (nID == m_nID)
    {
        elements.Add(this);
    }
}

// An id shared by several elements is added once, at the price of a list search for each element.
void CVrxPBaseRibbonElement::CollectCommandIds(CList<UINT, UINT>& ids)
{
    if (!IsNoCommand(m_nID) && ids.Find(m_nID) == nullptr)
    {
        ids.AddTail(m_nID);
    }
}

void CVrxPBaseRibbonElement::OnEnableChanged(BOOL)
{
}

void CVrxPBaseRibbonElement::OnCheckChanged(BOOL)
{
}

CWnd* CVrxPBaseRibbonElement::FindHostWindow() const
{
    if (m_pHostWnd != nullptr)
    {
        return m_pHostWnd;
    }
    if (m_pPanelMenuBar != nullptr)
    {
        return m_pPanelMenuBar;
    }
    return m_pCategory != nullptr ? m_pCategory->GetRibbonBar() : nullptr;
}

// The ribbon bar comes before the panel menu here, and the menu answers with its owner instead of
// itself. FireCommand sends to the parent of this window, so changing the order changes who
// receives commands.
CWnd* CVrxPBaseRibbonElement::FindOwnerWindow() const
{
    if (m_pHostWnd != nullptr)
    {
        return m_pHostWnd;
    }
    if (m_pCategory != nullptr && m_pCategory->GetRibbonBar() != nullptr)
    {
        return m_pCategory->GetRibbonBar();
    }
    return m_pPanelMenuBar != nullptr ? m_pPanelMenuBar->GetOwnerWindow() : nullptr;
}

CVrxPRibbonPanel* CVrxPBaseRibbonElement::FindContainingPanel() const
{
    // A group's elements are found through the group.
    const CVrxPBaseRibbonElement* pSought = m_pParentElement != nullptr ? m_pParentElement : this;
    // A menu with a category lets that category search its panels; one without answers with its
    // own panel.
    if (m_pPanelMenuBar != nullptr)
    {
        if (CVrxPRibbonCategory* pCategory = m_pPanelMenuBar->GetCategory())
        {
            return pCategory->FindPanelOf(pSought);
        }
        return m_pPanelMenuBar->GetPanel();
    }
    return m_pCategory != nullptr ? m_pCategory->FindPanelOf(pSought) : nullptr;
}

BOOL CVrxPBaseRibbonElement::IsShownInPanelMenu() const
{
    return m_pPanelMenuBar != nullptr && m_pPanelMenuBar->GetPanel() != nullptr &&
           m_pPanelMenuBar->GetPanel()->IsMenuMode();
}

// Null is the closing half: it also clears pressed and highlighted, but does not cut the old
// menu's link back, which ClosePopup does.
void CVrxPBaseRibbonElement::AttachPopupMenu(CVrxPPopupMenu* pPopup)
{
    m_pPopupMenu = pPopup;
    if (pPopup != nullptr)
    {
        pPopup->AttachRibbonElement(this);
    }
    BOOL bWasDroppedDown = m_bDroppedDown;
    m_bDroppedDown = pPopup != nullptr;
    if (pPopup == nullptr)
    {
        m_bPressed = FALSE;
        m_bHighlighted = FALSE;
    }
    // Replacing one open menu by another keeps the flag set and causes no redraw.
    if (bWasDroppedDown != m_bDroppedDown)
    {
        Redraw();
    }
    // The popup this element sits in takes the menu's keys again.
    if (pPopup == nullptr && m_pPanelMenuBar != nullptr && ::IsWindow(m_pPanelMenuBar->GetSafeHwnd()))
    {
        CVrxPPopupMenu::ReactivatePopup(m_pPanelMenuBar->Popup());
    }
}

// A copy uses its source's id, window and flags, not its own. TRUE means the message was handed
// over, not that a handler took it.
BOOL CVrxPBaseRibbonElement::FireCommand(BOOL bPost)
{
    CVrxPBaseRibbonElement* pActing = m_pSource != nullptr ? m_pSource : this;
    UINT nID = pActing->CommandId();
    if (IsNoCommand(nID))
    {
        return FALSE;
    }
    CWnd* pWnd = pActing->FindOwnerWindow();
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
    {
        return FALSE;
    }
    CWnd* pTarget = pWnd->GetParent();
    if (pTarget == nullptr)
    {
        return FALSE;
    }
    // State is reset and painted before sending, because SendMessage runs the handler inside this
    // call and the handler could destroy the element. Nothing after the send may touch it.
    pActing->m_bFocused = FALSE;
    pActing->m_bPressed = FALSE;
    pActing->m_bHighlighted = FALSE;
    pActing->Redraw();
    if (bPost)
    {
        pTarget->PostMessage(WM_COMMAND, nID, 0);
    }
    else
    {
        pTarget->SendMessage(WM_COMMAND, nID, 0);
    }
    return TRUE;
}

// WM_CLOSE is sent, not posted, so the popup may be gone on return and this element with it. The
// flag and redraw therefore come first.
void CVrxPBaseRibbonElement::CloseOwningMenu()
{
    m_bDroppedDown = FALSE;
    Redraw();
    if (m_pPanelMenuBar != nullptr && ::IsWindow(m_pPanelMenuBar->GetSafeHwnd()))
    {
        if (CWnd* pPopup = m_pPanelMenuBar->GetParent())
        {
            pPopup->SendMessage(WM_CLOSE);
        }
    }
}
