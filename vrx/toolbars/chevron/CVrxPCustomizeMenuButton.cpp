/*
 * Makes and runs the check-mark items with which a user shows, hides or adds a toolbar's buttons,
 * along with the reset and sibling-row items. The items share one static target bar, which has to
 * be set before they are filled or clicked. NewItemFor makes an item from a button and
 * BindToToolbarButton ties it to an index, which counts bar positions while onBar is set and
 * entries of the target's original list otherwise. HandleMenuItemClick changes the bar through
 * that index, corrects the indexes of the other items and has RelayoutTarget redraw the bar
 * beneath the open menus.
 */
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"

#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"

#include <memory>

IMPLEMENT_SERIAL(CVrxPCustomizeMenuButton, CVrxPToolbarMenuButton, 1)

CVrxPToolBar* CVrxPCustomizeMenuButton::target = nullptr;
// IsOnTargetAlready looks commands up here, so an original whose command is listed is not offered
// a second time.
std::set<UINT> CVrxPCustomizeMenuButton::presentCommands;

// The tooltip line of the command's string, else its first line, stands
// in for a button without text.
CString CVrxPCustomizeMenuButton::ItemText(const CVrxPToolbarButton& button)
{
    CString text = button.text;
    CString loaded;
    if (text.IsEmpty() && button.commandId != 0 && loaded.LoadString(button.commandId))
    {
        const int nNewline = loaded.Find('\n');
        // "Opens a file\nOpen" gives "Open"; a string without a newline is used whole.
        text = nNewline >= 0 ? loaded.Mid(nNewline + 1) : loaded;
    }
    const int nTab = text.Find('\t');
    // "Copy\tCtrl+C" gives "Copy"; ShowShortcut adds the shortcut again when the option is on.
    return nTab >= 0 ? text.Left(nTab) : text;
}

namespace
{
// A negative index or one past the end counts as "no separator", so callers may ask about the
// entry after the last. Command 0 is what marks a separator here.
BOOL IsSeparatorAt(const CObList& items, int nIndex)
{
    POSITION pos = nIndex < 0 ? NULL : items.FindIndex(nIndex);
    return pos != NULL && static_cast<const CVrxPToolbarButton*>(items.GetAt(pos))->commandId == 0;
}
} // namespace

CVrxPCustomizeMenuButton::CVrxPCustomizeMenuButton() : CVrxPCustomizeMenuButton(0, NULL, -1, nullptr, FALSE)
{
}

// Index -1 means not yet bound; BindToToolbarButton sets the real one.
CVrxPCustomizeMenuButton::CVrxPCustomizeMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText,
                                                   BOOL bUserImage)
    : CVrxPToolbarMenuButton(nID, hMenu, nImage, lpszText), boundIndex(-1), checked(FALSE), onBar(FALSE),
      separatorAfter(FALSE), enabled(TRUE), siblingRowsItem(FALSE)
{
    userImage = bUserImage;
    textShown = TRUE;
}

// The binding is copied with the look, so a copy acts on the same button of the target as its
// source.
void CVrxPCustomizeMenuButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarMenuButton::AssignFrom(other);
    if (const CVrxPCustomizeMenuButton* pItem = dynamic_cast<const CVrxPCustomizeMenuButton*>(&other))
    {
        boundIndex = pItem->boundIndex;
        checked = pItem->checked;
        onBar = pItem->onBar;
        separatorAfter = pItem->separatorAfter;
        enabled = pItem->enabled;
        siblingRowsItem = pItem->siblingRowsItem;
    }
}

void CVrxPCustomizeMenuButton::ForgetToolBar(const CVrxPToolBar* pBar)
{
    // Another bar's going must not clear the target. Without this call the static pointer would
    // outlive its bar, while a null target makes a click do nothing.
    if (target == pBar)
        target = nullptr;
}

void CVrxPCustomizeMenuButton::BindToToolbarButton(int nIndex, BOOL bOnBar, BOOL bSeparatorAfter)
{
    boundIndex = nIndex;
    onBar = bOnBar;
    separatorAfter = bSeparatorAfter;
    // An index that is not on the bar belongs to the original list, and looking it up on the bar
    // would find an unrelated button.
    const CVrxPToolbarButton* pButton = target != nullptr && bOnBar ? target->ButtonAt(nIndex) : nullptr;
    // The check mark mirrors the button's visibility; an item for a button not on the bar starts
    // unchecked.
    if (nIndex != resetIndex && pButton != nullptr)
        checked = pButton->visible;
    else
    {
        checked = FALSE;
        // The reset item is disabled for a user-defined toolbar.
        if (nIndex == resetIndex && target != nullptr && target->IsUserDefinedToolbar())
            enabled = FALSE;
    }
    ShowShortcut();
    // Comes last, as it turns the checked and enabled values settled above into style bits.
    ShowState();
}

// The caller owns the new item until a popup bar accepts it, and binds it before use.
CVrxPCustomizeMenuButton* CVrxPCustomizeMenuButton::NewItemFor(const CVrxPToolbarButton& button, int nImage, BOOL bLocked)
{
    CVrxPCustomizeMenuButton* pItem = new CVrxPCustomizeMenuButton;
    // Both "no command" values, 0 and -1, become noCommand, which ShowShortcut in turn treats as
    // having no shortcut.
    pItem->commandId = button.commandId == 0 || button.commandId == static_cast<UINT>(-1) ? noCommand : button.commandId;
    pItem->userImage = button.userImage;
    pItem->locked = bLocked;
    pItem->AssignImage(nImage);
    // Read after AssignImage, since it depends on the image just given; a negative index hides the
    // picture.
    pItem->imageShown = pItem->GetEffectiveImage() >= 0;
    pItem->text = ItemText(button);
    return pItem;
}

// With the shortcut-keys option the item shows the shortcut of the command
// it stands for, as the menus do: text, tab, shortcut.
void CVrxPCustomizeMenuButton::ShowShortcut()
{
    const UINT nCommand = commandId == noCommand ? 0 : commandId;
    const int nTab = text.Find('\t');
    // An earlier shortcut is cut off first, so binding an item twice does not give
    // "Copy\tCtrl+C\tCtrl+C".
    if (nTab >= 0)
        text = text.Left(nTab);
    // Both ends of the range are included: 0xF1EF gets no shortcut, 0xF1F0 is looked up.
    if (!CVrxPToolBar::showShortcutKeys || nCommand == 0 || (nCommand >= 0xF000 && nCommand <= 0xF1EF))
        return;
    CString shortcut;
    if (CVrxPKeyboardManager::LookupFrameShortcutText(nCommand, shortcut, target->GetTopLevelFrame()))
        text += "\t" + shortcut;
}

CRect CVrxPCustomizeMenuButton::CheckBoxRect(const CRect& rectItem)
{
    const int nMargin = CVrxPVisualManager::Instance()->QueryMenuTextMargin();
    const int nLeft = rectItem.left + nMargin + 1;
    // With a margin of 3, images 16 wide and an item starting at 0, the column runs from 4 to 4 +
    // 3 + 16 + 2 = 25.
    return CRect(nLeft, rectItem.top, nLeft + nMargin + CVrxPToolBar::EffectiveMenuImageSize().cx + 2,
                 rectItem.bottom);
}

int CVrxPCustomizeMenuButton::ExtraItemWidth() const
{
    // The right edge of the check column for an item at 0 is the width the column adds, 25 in the
    // example above; the rows item has no such column.
    return siblingRowsItem ? 0 : CheckBoxRect(CRect()).right;
}

void CVrxPCustomizeMenuButton::DrawAsMenuItem(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted,
                                              BOOL bGreyDisabled, BOOL bNoHighlight)
{
    if (siblingRowsItem)
    {
        CVrxPToolbarMenuButton::DrawAsMenuItem(pDC, rect, bCustomize, bHighlighted, bGreyDisabled, bNoHighlight);
        return;
    }
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    // The style is changed below to steer the look and the base class, and put back at the end, so
    // painting leaves the item's state alone.
    const DWORD dwStyle = style;
    const BOOL bHot = bHighlighted && enabled;
    // The checked bit is set for the highlight only on a hot item; a disabled item is not drawn
    // hot at all.
    style &= ~(styleChecked | styleDisabled);
    if (!enabled)
        style |= styleDisabled;
    else if (checked && bHot)
        style |= styleChecked;
    if (bHot)
    {
        CRect rectHighlight(rect.left + 2, rect.top, rect.right - 1, rect.bottom - 1);
        // A look without a full-width highlight leaves the left columns bare: with a margin of 3
        // and images 16 wide, the highlight of an item at 0 starts at 2 + 5 * 3 + 2 * 16 = 49. The
        // reset item keeps the wide one.
        if (!pLook->UsesFullWidthMenuHighlight() && boundIndex != resetIndex)
            rectHighlight.left +=
                5 * pLook->QueryMenuTextMargin() + 2 * CVrxPToolBar::EffectiveMenuImageSize().cx;
        COLORREF colorText = 0;
        pLook->PaintMenuItemHighlight(pDC, this, rectHighlight, &colorText);
    }
    const CRect rectCheck = CheckBoxRect(rect);
    // Painted after the highlight, which would otherwise cover the check mark.
    DrawCheckBox(pDC, rectCheck, bHot);
    // The item's own part shows no check: the column left of it has it.
    style &= ~styleChecked;
    const CRect rectItem(rectCheck.right, rect.top, rect.right, rect.bottom - 1);
    // The final TRUE keeps the base class from painting a second highlight over the one above.
    CVrxPToolbarMenuButton::DrawAsMenuItem(pDC, rectItem, bCustomize, bHot, bGreyDisabled, TRUE);
    style = dwStyle;
}

BOOL CVrxPCustomizeMenuButton::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted)
{
    // An unchecked item paints nothing, not even an empty box.
    if (!checked)
        return FALSE;
    rect.top++;
    rect.right--;
    rect.bottom--;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    if (!pLook->SuppressesCheckedImageFrame())
    {
        // The caller has cleared the checked bit unless the item is hot, so it is set while the
        // look paints the frame and then restored.
        const DWORD dwStyle = style;
        style |= styleChecked;
        pLook->PaintButtonFrame(pDC, this, rect, CVrxPVisualManager::statePressed);
        style = dwStyle;
    }
    pLook->PaintMenuCheckMark(pDC, this, rect, bHighlighted, FALSE);
    return TRUE;
}

// The style bits are derived from checked and enabled, so this has to follow a change to either.
void CVrxPCustomizeMenuButton::ShowState()
{
    style &= ~(styleChecked | styleDisabled);
    if (checked)
        style |= styleChecked;
    if (!enabled)
        style |= styleDisabled;
}

void CVrxPCustomizeMenuButton::FillQuickCustomizeMenu(CVrxPPopupMenu* pPopup)
{
    if (target == nullptr || pPopup == nullptr)
        return;
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    const CObList& originals = target->OriginalItems();
    int nOriginal = 0;
    // nOriginal also advances past skipped entries, so it stays the entry's index in the original
    // list, which the item is bound to.
    for (POSITION pos = originals.GetHeadPosition(); pos != NULL; nOriginal++)
    {
        const CVrxPToolbarButton* pOriginal = static_cast<const CVrxPToolbarButton*>(originals.GetNext(pos));
        if (pOriginal->commandId == 0 || dynamic_cast<const CCustomizeButton*>(pOriginal) != nullptr ||
            IsOnTargetAlready(*pOriginal))
            continue;
        // The original's own image index is the command's at the time the
        // list was made, which means nothing in a locked bar's strip.
        const BOOL bLocked = target->IsLocked();
        const int nImage =
            bLocked && !pOriginal->userImage ? target->ResourceImageOf(nOriginal) : pOriginal->GetEffectiveImage();
        CVrxPCustomizeMenuButton* pItem = NewItemFor(*pOriginal, nImage, bLocked);
        pItem->BindToToolbarButton(nOriginal, FALSE, IsSeparatorAt(originals, nOriginal + 1));
        // The item goes to its original position if the popup bar takes it there, otherwise to the
        // end; refused twice, it is deleted here.
        if (pBar->InsertButtonAt(pItem, nOriginal) == -1 && pBar->InsertButtonAt(pItem) == -1)
            delete pItem;
    }
}

BOOL CVrxPCustomizeMenuButton::IsOnTargetAlready(const CVrxPToolbarButton& original)
{
    if (presentCommands.count(original.commandId) != 0)
        return TRUE;
    if (const CVrxPDropDownToolbarButton* pDropDown = dynamic_cast<const CVrxPDropDownToolbarButton*>(&original))
    {
        // A drop-down button counts as present when its source bar holds one of the present
        // commands.
        const CVrxPToolBar* pSource = pDropDown->SourceToolBar();
        for (UINT nCommand : presentCommands)
            if (pSource != nullptr && pSource->IndexOfCommand(nCommand) >= 0)
                return TRUE;
        return FALSE;
    }
    const CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<const CVrxPToolbarMenuButton*>(&original);
    if (pMenuButton == nullptr)
        return FALSE;
    // One present command among the direct sub-items is enough; submenus further down are not
    // searched.
    for (POSITION pos = pMenuButton->SubItems().GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pItem = static_cast<const CVrxPToolbarButton*>(pMenuButton->SubItems().GetNext(pos));
        if (presentCommands.count(pItem->commandId) != 0)
            return TRUE;
    }
    return FALSE;
}

// The bar under the open menus changes: the first popup steps aside while
// the bar lays out and repaints, and the shades then take the new picture.
void CVrxPCustomizeMenuButton::RelayoutTarget(CVrxPPopupMenuBar* pBar)
{
    CVrxPPopupMenu* pTop = pBar->Popup() != nullptr ? pBar->Popup()->TopOfChain() : nullptr;
    // Remembered, because a popup that was hidden or has no window must not be shown at the end.
    const BOOL bHide = pTop != nullptr && pTop->GetSafeHwnd() != NULL && pTop->IsWindowVisible();
    if (bHide)
        pTop->ShowWindow(SW_HIDE);
    target->RecalcBarLayout();
    target->UpdateBarSize(TRUE);
    const UINT nRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME;
    // The parent is repainted too, since a bar that shrinks uncovers part of it.
    if (CWnd* pParent = target->GetParent())
        pParent->RedrawWindow(nullptr, nullptr, nRedraw);
    if (const CCustomizeButton* pChevron = target->GetCustomizeButton())
    {
        CRect rectChevron = pChevron->InvalidationRect();
        // A look may paint the chevron past its right and bottom edges, so the repaint reaches
        // there: right edge 300 and an extra 4 make 304, plus the margin.
        rectChevron.right += pChevron->extraExtent.cx + CVrxPToolBar::chevronRepaintMargin;
        rectChevron.bottom += pChevron->extraExtent.cy + CVrxPToolBar::chevronRepaintMargin;
        target->RedrawWindow(&rectChevron, nullptr, nRedraw);
    }
    pBar->Invalidate();
    if (!bHide)
        return;
    // Shown without activation, so the focus stays where it was; the shades are renewed afterwards
    // because the picture beneath them has changed.
    pTop->ShowWindow(SW_SHOWNOACTIVATE);
    CVrxPPopupMenu::RepaintShadesOfOpenChain(nullptr);
}

// Keeps the items on their buttons after an insertion: with a button inserted at 5, index 4 stays,
// 5 becomes 6 and 7 becomes 8. Items not on the bar are left out, as their index counts the
// original list.
void CVrxPCustomizeMenuButton::ShiftBoundIndexes(CVrxPPopupMenuBar* pBar, const CVrxPCustomizeMenuButton* pExcept,
                                                 int nInserted)
{
    for (int i = 0; i < pBar->ButtonCount(); i++)
    {
        CVrxPCustomizeMenuButton* pItem = dynamic_cast<CVrxPCustomizeMenuButton*>(pBar->ButtonAt(i));
        if (pItem != nullptr && pItem != pExcept && pItem->onBar && pItem->boundIndex != resetIndex &&
            pItem->boundIndex >= nInserted)
            pItem->boundIndex++;
    }
}

// Returns FALSE for the sibling-rows and reset items, and TRUE in the other cases, including
// clicks that change nothing.
BOOL CVrxPCustomizeMenuButton::HandleMenuItemClick(CVrxPPopupMenuBar* pBar)
{
    if (!enabled)
        return TRUE;
    const int nItem = pBar->IndexOfButton(this);
    if (pBar->GetHotIndex() != nItem)
        pBar->SetHotItem(nItem);
    // The menu can outlast its bar: the target may have been forgotten or its window destroyed.
    if (target == nullptr || target->GetSafeHwnd() == NULL)
        return TRUE;
    if (siblingRowsItem)
    {
        if (target->IsSiblingInSameRow())
            target->SplitSiblingRow();
        else
            target->JoinSiblingRow();
        return FALSE;
    }
    if (boundIndex == resetIndex)
    {
        // Posted, so the prompt comes up after this click has been dealt with.
        target->PostMessage(VrxTOOLBAR_RESETRPROMPT, 0, 0);
        return FALSE;
    }
    if (onBar)
    {
        CVrxPToolbarButton* pButton = target->ButtonAt(boundIndex);
        // The chevron itself must stay on the bar, so it cannot be switched off here.
        if (pButton == nullptr || pButton == target->GetCustomizeButton())
            return TRUE;
        pButton->visible = !pButton->visible;
        checked = pButton->visible;
        // The separator behind the button follows it: hiding Cut in Cut, separator, Paste hides
        // the separator too, and showing Cut brings both back.
        CVrxPToolbarButton* pNext = target->ButtonAt(boundIndex + 1);
        if (pNext != nullptr && pNext->IsSeparator())
            pNext->visible = pButton->visible;
    }
    else
    {
        const CObList& originals = target->OriginalItems();
        POSITION pos = boundIndex < 0 ? NULL : originals.FindIndex(boundIndex);
        if (pos == NULL)
            return TRUE;
        const CVrxPToolbarButton* pOriginal = static_cast<const CVrxPToolbarButton*>(originals.GetAt(pos));
        // A copy of the original keeps its kind, text and user image.
        const std::unique_ptr<CVrxPToolbarButton> pButton(
            static_cast<CVrxPToolbarButton*>(pOriginal->GetRuntimeClass()->CreateObject()));
        // The new object has the original's class but default contents until this copy; image and
        // lock state are then adjusted to the target.
        pButton->AssignFrom(*pOriginal);
        // The original's own image index is the command's at the time the
        // list was made, which means nothing in a locked bar's strip.
        const int nImage = target->ResourceImageOf(boundIndex);
        // A user image keeps its own index, and a negative resource index leaves the copied one in
        // place.
        if (!pButton->userImage && nImage >= 0)
            pButton->imageIndex = nImage;
        pButton->locked = target->IsLocked();
        // Tried at the button's place in the original list first, then at the end; if both are
        // refused, the item stays unbound from the bar and can be clicked again.
        int nInserted = target->InsertButtonCopy(*pButton, boundIndex);
        if (nInserted == -1)
            nInserted = target->InsertButtonCopy(*pButton, -1);
        if (nInserted == -1)
            return TRUE;
        // Done before this item takes its new index, which is already the right one and must not
        // be moved.
        ShiftBoundIndexes(pBar, this, nInserted);
        boundIndex = nInserted;
        // The group the button closed in the resource is closed again.
        const CVrxPToolbarButton* pNext = target->ButtonAt(nInserted + 1);
        // A separator is added if the original list had one here and the next button is neither
        // the chevron nor a separator. With the button inserted at 3, the separator goes to 4, and
        // an item bound to 3 before the click ends at 5 after both shifts.
        if (separatorAfter && pNext != nullptr && pNext != target->GetCustomizeButton() && !pNext->IsSeparator() &&
            target->InsertSeparatorAt(nInserted + 1) != -1)
            ShiftBoundIndexes(pBar, this, nInserted + 1);
        // From now on the index is a bar position, and the next click toggles visibility instead
        // of inserting again.
        onBar = TRUE;
        checked = TRUE;
    }
    // Comes before the relayout, which repaints this menu and so needs the new check state.
    ShowState();
    RelayoutTarget(pBar);
    return TRUE;
}
