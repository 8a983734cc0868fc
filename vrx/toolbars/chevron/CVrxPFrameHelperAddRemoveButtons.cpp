// The frame helper fills the "&Add or Remove Buttons" list of a toolbar's
// options menu when it opens: the chevron only leaves a placeholder for
// each toolbar, since the frame decides what else the list offers.

#include "docking/mdi/CVrxPFrameHelper.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/chevron/CCustomizeButton.h"
#include "toolbars/chevron/CVrxPCustomizeMenuButton.h"
#include "toolbars/chevron/CVrxPToolbarOptionsPopup.h"

namespace
{
// The toolbar the list is for: the placeholder's toolbar, else the
// chevron's own; from a floating frame's caption menu, the frame's bar.
CVrxPToolBar* ListedToolBar(CVrxPPopupMenu& popup, CVrxPPopupMenu& options)
{
    // With an opening button, only a chevron leads to a toolbar: any other kind of button gives
    // null, and the caller then leaves the popup as it is.
    if (options.openingButton != nullptr)
    {
        CCustomizeButton* pChevron = dynamic_cast<CCustomizeButton*>(options.openingButton);
        if (pChevron == nullptr)
            return nullptr;
        CVrxPToolBar* pPlaceholder = CVrxPToolbarOptionsPopup::PlaceholderToolBar(popup.MenuHandle());
        return pPlaceholder != nullptr ? pPlaceholder : pChevron->toolBar;
    }
    CWnd* pOwner = options.GetOwner();
    if (pOwner == nullptr)
        pOwner = options.GetParent();
    CVrxPMiniFrameWnd* pFloating = dynamic_cast<CVrxPMiniFrameWnd*>(pOwner);
    return pFloating != nullptr ? dynamic_cast<CVrxPToolBar*>(pFloating->GetHostedBar()) : nullptr;
}
} // namespace

// The test climbs two levels. The popup's owner must have been opened by an item whose text
// contains the add-or-remove string, and the owner of that popup must carry the options mark. An
// owner without an opening button passes the text test, so the mark alone decides.
BOOL CVrxPFrameHelper::IsAddRemoveButtonsPopup(CVrxPPopupMenu* pPopup) const
{
    CVrxPPopupMenu* pOwner = pPopup != nullptr ? pPopup->FindOwnerPopup() : nullptr;
    if (pOwner == nullptr)
        return FALSE;
    CString addOrRemove;
    addOrRemove.LoadString(VrxPIdsAddOrRemoveButtons);
    const BOOL bUnderAddOrRemove =
        pOwner->openingButton == nullptr || pOwner->openingButton->text.Find(addOrRemove) >= 0;
    const CVrxPPopupMenu* pOptions = pOwner->FindOwnerPopup();
    return bUnderAddOrRemove && pOptions != nullptr && pOptions->toolbarOptionsMark;
}

void CVrxPFrameHelper::FillAddRemoveButtonsMenu(CVrxPPopupMenu* pPopup)
{
    CVrxPPopupMenu* pOwner = pPopup != nullptr ? pPopup->FindOwnerPopup() : nullptr;
    CVrxPPopupMenu* pOptions = pOwner != nullptr ? pOwner->FindOwnerPopup() : nullptr;
    if (pOptions == nullptr)
        return;
    // The target is settled before anything is deleted, so a popup without one keeps the items it
    // has.
    CVrxPToolBar* pTarget = ListedToolBar(*pPopup, *pOptions);
    if (pTarget == nullptr)
        return;
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    pBar->DeleteAllButtons();
    // A locked bar's items show images of its own strip.
    pBar->relatedToolbar = pTarget;
    // The target and the command set are static and shared by the items, so both are set up before
    // the frame is asked for its items. A command left from another toolbar would make a missing
    // original item look present.
    CVrxPCustomizeMenuButton::SetTargetToolBar(pTarget);
    CVrxPCustomizeMenuButton::presentCommands.clear();
    int nListed = 0;
    for (int i = 0; i < pTarget->ButtonCount(); i++)
    {
        // The bound index is the position on the bar, not in the list: with a button, a separator
        // and a second button, the second is bound to 2 although it is the second item listed.
        const CVrxPToolbarButton* pButton = pTarget->ButtonAt(i);
        if (pButton == pTarget->GetCustomizeButton() || pButton->IsSeparator())
            continue;
        CVrxPCustomizeMenuButton::presentCommands.insert(pButton->commandId);
        CVrxPCustomizeMenuButton* pItem =
            CVrxPCustomizeMenuButton::NewItemFor(*pButton, pButton->GetEffectiveImage(), pTarget->IsLocked());
        pItem->BindToToolbarButton(i, TRUE, FALSE);
        // A refused insertion returns -1 and leaves the item with this function, which must delete
        // it.
        if (pBar->InsertButtonAt(pItem) == -1)
            delete pItem;
        else
            nListed++;
    }
    // Without the mark, popups two levels below this one fail the test in IsAddRemoveButtonsPopup.
    pPopup->toolbarOptionsMark = FALSE;
    // The frame's items land between the buttons and the reset item. Its answer is not needed, as
    // the reset item follows either way; nListed counts only the target's own buttons, so the
    // frame's items alone bring no separator.
    DispatchFillCustomizeMenu(pPopup, pTarget->GetResourceId());
    if (nListed > 0)
        pBar->InsertSeparatorAt(-1);
    CString resetText;
    resetText.LoadString(CVrxPCustomizeMenuButton::resetIndex);
    CVrxPCustomizeMenuButton* pReset =
        new CVrxPCustomizeMenuButton(CVrxPCustomizeMenuButton::noCommand, NULL, -1, resetText, FALSE);
    pReset->BindToToolbarButton(CVrxPCustomizeMenuButton::resetIndex, FALSE, FALSE);
    if (pBar->InsertButtonAt(pReset) == -1)
        delete pReset;
}

BOOL CVrxPFrameHelper::DispatchFillCustomizeMenu(CVrxPPopupMenu* pPopup, UINT nToolbarId)
{
    // A frame window that is not a CVrxPFrameSlots adds nothing and the result is FALSE.
    CVrxPFrameSlots* pFrame = dynamic_cast<CVrxPFrameSlots*>(frameWindow);
    return pFrame != nullptr && pFrame->FillCustomizeMenu(pPopup, nToolbarId);
}
