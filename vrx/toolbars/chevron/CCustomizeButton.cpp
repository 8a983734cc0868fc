/*
 * Turns the buttons a toolbar has no room for into a popup menu and carries a choice made there
 * back to the bar. AttachToParent records the toolbar that opening the popup, filling it and
 * running its commands depend on, and hiddenButtons supplies the entries. HandleClick judges a
 * press first, and OnClick then opens the popup or swallows the click. FillOptionsMenu notes in
 * m_itemSources which bar index an item stands for, and HandleChosenItem looks the chosen item up
 * there. OnPopupClosing leaves the position and time test that the next HandleClick reads.
 */
#include "toolbars/chevron/CCustomizeButton.h"

#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPLibrary.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPPopupMenuPlacement.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "toolbars/chevron/CVrxPToolbarOptionsPopup.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

IMPLEMENT_SERIAL(CCustomizeButton, CVrxPToolbarMenuButton, 1)

namespace
{
// The part of a command's string after its first line, up to the next.
CString TooltipOfCommand(UINT nCommand)
{
    CString text;
    // Command 0 is the "no command" value, so it is turned away before the resource lookup; a
    // command without a string gives an empty result too, and the caller then keeps the text it
    // has.
    if (nCommand == 0 || !text.LoadString(nCommand))
        return CString();
    const int nFirst = text.Find('\n');
    if (nFirst < 0)
        return CString();
    text = text.Mid(nFirst + 1);
    const int nSecond = text.Find('\n');
    // "Saves the file\nSave\nmore" gives "Save"; without a second newline the whole rest is the
    // tooltip.
    return nSecond >= 0 ? text.Left(nSecond) : text;
}

// An id without a string resource gives an empty string, not an error.
CString LoadedString(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}
} // namespace

// The serial macro's CreateObject needs a constructor without arguments; customise command 0 means
// the popup ends after the hidden buttons.
CCustomizeButton::CCustomizeButton() : CCustomizeButton(0, nullptr)
{
}

// A null label is stored as an empty one, which MeasureSize later replaces with the default text.
CCustomizeButton::CCustomizeButton(UINT nCustomizeCommand, LPCTSTR lpszLabel)
    : customizeCommand(nCustomizeCommand), label(lpszLabel != nullptr ? lpszLabel : ""), toolBar(nullptr),
      rightAlignedPopup(TRUE), lookShape(TRUE), inRebar(FALSE), extraExtent(0, 0), m_bClosedByPressHere(FALSE), m_dwClosedAt(0), m_bPressClosedPopup(FALSE)
{
}

// Copies settings, not ties to a bar: toolBar, hiddenButtons, m_itemSources and the press state
// stay as they are, since they describe the bar this chevron sits on. Another kind of button
// passes on its base part alone.
void CCustomizeButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarMenuButton::AssignFrom(other);
    if (const CCustomizeButton* pChevron = dynamic_cast<const CCustomizeButton*>(&other))
    {
        customizeCommand = pChevron->customizeCommand;
        label = pChevron->label;
        rightAlignedPopup = pChevron->rightAlignedPopup;
        lookShape = pChevron->lookShape;
        collapsed = pChevron->collapsed;
    }
}

void CCustomizeButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarMenuButton::AttachToParent(pParent);
    // Null when the parent is not a CVrxPToolBar, which is why the methods that use the bar test
    // it first.
    toolBar = dynamic_cast<CVrxPToolBar*>(pParent);
    textShown = FALSE;
    collapsed = FALSE;
    // The rebar is the bar's parent, so the grandparent is examined; the handle test comes first
    // because GetParent needs an existing window.
    inRebar = pParent != nullptr && pParent->GetSafeHwnd() != NULL &&
              dynamic_cast<CVrxPReBar*>(pParent->GetParent()) != nullptr;
}

int CCustomizeButton::GlyphScale() const
{
    return CVrxPToolBar::largeIcons ? 2 : 1;
}

CSize CCustomizeButton::MeasureSize(CDC*, CSize sizePlain, BOOL bHorizontal)
{
    if (collapsed)
        return CSize(0, 0);
    // Filled here, ahead of the floating test, so a floating bar has its label as well;
    // FillOptionsMenu and BuildAddRemoveMenu use it as the text of the customise command.
    if (label.IsEmpty())
        label = LoadedString(VrxPIdsToolbarOptions);
    if (toolBar != nullptr && toolBar->IsFloatingInMiniFrame())
        return CSize(0, 0);
    const int nMargin = CVrxPVisualManager::Instance()->QueryCustomizeButtonMargin();
    const int nGlyph = GlyphScale() * CVrxPMenuGlyphs::glyphSize;
    // With a margin of 2 and a scaled glyph of 9, say, the chevron takes 9 + 2 * 2 = 13 pixels
    // along the bar and the plain button size across it.
    return bHorizontal ? CSize(nGlyph + 2 * nMargin, sizePlain.cy) : CSize(sizePlain.cx, nGlyph + 2 * nMargin);
}

void CCustomizeButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*,
                            BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled)
{
    horizontal = bHorizontal;
    DrawBorder(pDC, rectButton, bHighlighted);
    const int nScale = GlyphScale();
    // The same sum as the length in MeasureSize, so a strip is as deep as the chevron is long and
    // both glyphs sit in square areas. A change to one formula has to be made in the other.
    const int nStrip = 2 * CVrxPVisualManager::Instance()->QueryCustomizeButtonMargin() +
                       nScale * CVrxPMenuGlyphs::glyphSize;
    const CSize sizeGlyph(nScale * CVrxPMenuGlyphs::glyphSize, nScale * CVrxPMenuGlyphs::glyphSize);
    const int nVariant = (style & styleDisabled) != 0 ? CVrxPMenuGlyphs::grey : CVrxPMenuGlyphs::black;
    // The customise glyph takes the bottom end on a horizontal bar and the left end on a vertical
    // one.
    if (customizeCommand > 0)
    {
        CRect rectStrip = rectButton;
        if (bHorizontal)
            rectStrip.top = rectStrip.bottom - nStrip;
        else
            rectStrip.right = rectStrip.left + nStrip;
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, bHorizontal ? CVrxPMenuGlyphs::arrowDown : CVrxPMenuGlyphs::arrowLeft,
                                           rectStrip, nVariant, sizeGlyph);
    }
    // The "more" glyph takes the opposite end, top or right, and shows just while buttons are
    // hidden, so the two glyphs can appear together.
    if (!hiddenButtons.empty())
    {
        CRect rectStrip = rectButton;
        if (bHorizontal)
            rectStrip.bottom = rectStrip.top + nStrip;
        else
            rectStrip.left = rectStrip.right - nStrip;
        CVrxPMenuGlyphs::DrawGlyphCentered(pDC, bHorizontal ? CVrxPMenuGlyphs::moreRight : CVrxPMenuGlyphs::moreDown,
                                           rectStrip, nVariant, sizeGlyph);
    }
    DrawHotFrame(pDC, rectButton, bCustomize, bHighlighted, bDrawBorder);
}

// A press on the chevron while its popup is open closes the popup before
// the bar sees the press (the menu's mouse hook); that click must not open
// it again.
BOOL CCustomizeButton::HandleClick(CWnd*, BOOL bDelayed)
{
    // The unsigned subtraction stays right when the tick count wraps to 0. A popup closed at tick
    // 10000 and a press at 10120 are 120 ms apart, under the limit of 500, so OnClick swallows the
    // click; a press at 10600 opens the popup again. A delayed click does not count as the closing
    // press.
    m_bPressClosedPopup = !bDelayed && m_bClosedByPressHere && ::GetTickCount() - m_dwClosedAt < pressCloseWindow;
    // The note serves one press: left set, it could swallow a later click as well.
    m_bClosedByPressHere = FALSE;
    return FALSE;
}

void CCustomizeButton::OnPopupClosing()
{
    CPoint point;
    ::GetCursorPos(&point);
    // Cleared before the early return, so a closing without a bar window leaves no old note
    // behind.
    m_bClosedByPressHere = FALSE;
    if (toolBar == nullptr || toolBar->GetSafeHwnd() == NULL)
        return;
    // The cursor comes in screen coordinates while rect is in the bar's client coordinates.
    toolBar->ScreenToClient(&point);
    m_bClosedByPressHere = rect.PtInRect(point);
    m_dwClosedAt = ::GetTickCount();
}

void CCustomizeButton::CloseDropDown()
{
    CVrxPToolbarMenuButton::CloseDropDown();
    // The base class knows nothing of extraExtent, so the chevron is invalidated here when a look
    // painted past its rectangle.
    if (extraExtent != CSize(0, 0) && toolBar != nullptr)
        toolBar->InvalidateButtonAt(toolBar->IndexOfButton(this));
}

BOOL CCustomizeButton::OnClick(CWnd*)
{
    // One-shot: the flag is dropped with the click it cancels, and the next click opens the popup.
    if (m_bPressClosedPopup)
    {
        m_bPressClosedPopup = FALSE;
        return TRUE;
    }
    // A popup that is still set means the menu is open, and a second one would overwrite the
    // pointer to it.
    if (toolBar == nullptr || toolBar->GetSafeHwnd() == NULL || popup != nullptr)
        return TRUE;
    CRect rectScreen = rect;
    toolBar->ClientToScreen(&rectScreen);
    const BOOL bHorizontal = toolBar->IsAlignedHorizontally();
    // Right alignment is dropped on a mirrored (right-to-left) bar.
    const BOOL bRightAligned = rightAlignedPopup && (toolBar->GetExStyle() & WS_EX_LAYOUTRTL) == 0;
    CVrxPToolbarOptionsPopup* pPopup = new CVrxPToolbarOptionsPopup;
    pPopup->openingButton = this;
    pPopup->placementFlag = bRightAligned && bHorizontal;
    pPopup->dropDirection =
        bHorizontal ? CVrxPPopupMenuPlacement::directionBelow : CVrxPPopupMenuPlacement::directionRight;
    // Set before CreatePopup, so the button already counts as open while the popup is being made;
    // both values are taken back below if that fails.
    popup = pPopup;
    popupOpen = TRUE;
    CWnd* pReceiver = toolBar->GetOwnerForCommands();
    if (pReceiver == nullptr)
        pReceiver = toolBar->GetParent();
    // For a chevron at (500, 40)-(513, 62) on the screen, the popup's corner is (513, 62) when
    // right-aligned, (500, 62) when not, and (513, 40) beside a vertical bar.
    const int x = bHorizontal ? (pPopup->placementFlag ? rectScreen.right : rectScreen.left) : rectScreen.right;
    const int y = bHorizontal ? rectScreen.bottom : rectScreen.top;
    // A popup that could not open (customise mode) has deleted itself.
    if (!pPopup->CreatePopup(pReceiver, x, y, NULL, toolBar->IsLocked(), TRUE))
    {
        popup = nullptr;
        popupOpen = FALSE;
    }
    return TRUE;
}

BOOL CCustomizeButton::FillOptionsMenu(CVrxPPopupMenu* pPopup, HMENU* phBuilt)
{
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    *phBuilt = NULL;
    if (toolBar == nullptr || CVrxPToolBar::customizeMode || CVrxPToolBar::altCustomizing)
        return FALSE;
    pBar->DeleteAllButtons();
    // Cleared together with the items, because the list holds their addresses: a new item could
    // get the address of a deleted one and be taken for its hidden button.
    m_itemSources.clear();
    BOOL bAtStart = TRUE;
    for (size_t i = 0; i < hiddenButtons.size(); i++)
    {
        const CVrxPToolbarButton* pHidden = hiddenButtons[i];
        if (pHidden->IsSeparator() || pHidden->commandId == 0)
        {
            // A separator needs an item before it, a hidden entry after it and no separator
            // directly before it. Hidden entries separator, Cut, separator, separator, Paste,
            // separator become Cut, separator, Paste. bAtStart is tested first, as ButtonCount() -
            // 1 is a valid index once an item is in.
            if (!bAtStart && i + 1 < hiddenButtons.size() && !pBar->ButtonAt(pBar->ButtonCount() - 1)->IsSeparator())
                pBar->InsertSeparatorAt(-1);
            continue;
        }
        CVrxPToolbarMenuButton* pItem = nullptr;
        if (dynamic_cast<const CVrxPToolbarMenuButton*>(pHidden) != nullptr)
        {
            // Made through the runtime class, so a derived menu button stays its own kind in the
            // popup.
            pItem = static_cast<CVrxPToolbarMenuButton*>(pHidden->GetRuntimeClass()->CreateObject());
            pItem->AssignFrom(*pHidden);
        }
        else
        {
            // A plain button is wrapped in a menu button without a submenu; image -1 on a locked
            // bar leaves the item without a picture.
            pItem = new CVrxPToolbarMenuButton(pHidden->commandId, NULL, -1, pHidden->text);
            pItem->userImage = pHidden->userImage;
            pItem->AssignImage(toolBar->IsLocked() ? -1 : pHidden->GetEffectiveImage());
        }
        // A combo box button takes the tooltip line even when it has text; if the command has no
        // such line, the text stays as it was.
        if (pItem->text.IsEmpty() || dynamic_cast<const CVrxPToolbarComboBoxButton*>(pHidden) != nullptr)
        {
            const CString tip = TooltipOfCommand(pHidden->commandId);
            if (!tip.IsEmpty())
                pItem->text = tip;
        }
        pItem->textShown = TRUE;
        // A refused item (a forbidden command) leaves the popup as it was,
        // so a separator after it still has nothing to separate.
        if (pBar->InsertButtonAt(pItem) == -1)
        {
            // The popup bar did not take the refused item, so it is still ours to delete.
            delete pItem;
            continue;
        }
        bAtStart = FALSE;
        // Kept per item: leading separators are left out of the popup, so a
        // position in it says nothing about the hidden button it stands for.
        m_itemSources.emplace_back(pItem, toolBar->IndexOfButton(pHidden));
    }
    if (customizeCommand == 0)
        return TRUE;
    // Divides the hidden buttons from the customise part; with no item so far it would be a
    // leading separator.
    if (pBar->ButtonCount() > 0)
        pBar->InsertSeparatorAt(-1);
    if (toolBar->IsQuickCustomize())
    {
        *phBuilt = BuildAddRemoveMenu();
        if (toolBar->IsSiblingOnSameDockSite())
        {
            // The rows item acts on the shared target, not on a bar of its own, so the target is
            // set before the item can be clicked.
            CVrxPCustomizeMenuButton::SetTargetToolBar(toolBar);
            CVrxPCustomizeMenuButton* pRows = new CVrxPCustomizeMenuButton(
                CVrxPCustomizeMenuButton::noCommand, NULL, -1,
                LoadedString(toolBar->IsSiblingInSameRow() ? VrxPIdsButtonsOnTwoRows : VrxPIdsButtonsOnOneRow),
                FALSE);
            pRows->siblingRowsItem = TRUE;
            if (pBar->InsertButtonAt(pRows) == -1)
                delete pRows;
        }
        // The item shows the handle returned through phBuilt, so the caller may destroy the menu
        // only when the popup is done with it.
        CVrxPToolbarMenuButton* pAddRemove =
            new CVrxPToolbarMenuButton(0, *phBuilt, -1, LoadedString(VrxPIdsAddOrRemoveButtons));
        pAddRemove->textShown = TRUE;
        pAddRemove->attachedSubmenu = TRUE;
        pBar->InsertButtonAt(pAddRemove);
        // Every button of every bar is listed: no shortened menus below.
        pPopup->SuppressAnimationOnce();
        pPopup->lookHint = CVrxPPopupMenu::lookHintToolbarOptions;
    }
    else
    {
        CVrxPToolbarMenuButton* pCommand = new CVrxPToolbarMenuButton(customizeCommand, NULL, -1, label);
        pCommand->textShown = TRUE;
        pBar->InsertButtonAt(pCommand);
    }
    return TRUE;
}

HMENU CCustomizeButton::BuildAddRemoveMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    CObList& all = VrxPAllToolBars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        // A bar outside a dock row has no row to compare, and then it alone is listed.
        const BOOL bSameRow = toolBar->GetDockBarRow() != nullptr
                                  ? pBar->GetDockBarRow() == toolBar->GetDockBarRow()
                                  : pBar == toolBar;
        if (!bSameRow || pBar->GetSafeHwnd() == NULL || !pBar->IsWindowVisible() ||
            pBar->GetCustomizeButton() == nullptr)
            continue;
        CString name;
        pBar->GetWindowText(name);
        name.Trim();
        if (name.IsEmpty())
            name = LoadedString(VrxPIdsUntitled);
        CString placeholder;
        // A bar with control id 0xE820 gets the text "59424".
        placeholder.Format("%d", pBar->GetDlgCtrlID());
        // Attached to hMenu as a submenu, so DestroyMenu on the outer handle frees it too.
        HMENU hBarMenu = ::CreatePopupMenu();
        ::AppendMenu(hBarMenu, MF_STRING, placeholderCommand, placeholder);
        ::AppendMenu(hMenu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(hBarMenu), name);
    }
    ::AppendMenu(hMenu, MF_STRING, customizeCommand, label);
    return hMenu;
}

BOOL CCustomizeButton::HandleChosenItem(CVrxPPopupMenuBar*, CVrxPToolbarButton* pItem)
{
    if (toolBar == nullptr)
        return FALSE;
    // The sibling rows item rearranged the bars as it was clicked.
    const auto* pRows = dynamic_cast<const CVrxPCustomizeMenuButton*>(pItem);
    if (pRows != nullptr && pRows->siblingRowsItem)
        return TRUE;
    // Stays -1 for an item that was not made from a hidden button.
    int nIndex = -1;
    for (const auto& source : m_itemSources)
        if (source.first == pItem)
            nIndex = source.second;
    CVrxPToolbarButton* pButton = toolBar->ButtonAt(nIndex);
    // The bar may have changed since the popup was filled, so the button at the noted index must
    // still carry the item's command; otherwise nothing is run.
    if (pButton == nullptr || pButton->commandId != pItem->commandId)
        return FALSE;
    const UINT nCommand = pButton->commandId;
    // Handlers are tried in turn, and the first to accept ends the search: the bar, the button
    // itself, a user tool, then the owner window. Commands 0 and -1 stop here, before they could
    // be recorded or posted.
    if (toolBar->HandleButtonCommand(pButton) || nCommand == 0 || nCommand == static_cast<UINT>(-1))
        return TRUE;
    CVrxPToolBar::RecordCommandUse(nCommand);
    if (pButton->HandleClickRelease())
        return TRUE;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools != nullptr && pTools->LaunchTool(nCommand))
        return TRUE;
    // Posted, not sent, so the command runs after this call has returned.
    if (CWnd* pOwner = toolBar->GetOwnerForCommands())
        pOwner->PostMessage(WM_COMMAND, nCommand, 0);
    return TRUE;
}
