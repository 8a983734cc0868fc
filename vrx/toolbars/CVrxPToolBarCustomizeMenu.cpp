// CVrxPToolBar in customise mode: the context menu of the selected button
// and its commands (reset, copy image, delete, appearance, image or text,
// start group, new menu).

#include "toolbars/CVrxPToolBar.h"

#include "app/ResourceChain.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/appearance/CVrxPButtonLookDialog.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"

#include <memory>

namespace
{
// A menu asked for from the keyboard opens this far into the bar.
constexpr int kKeyboardMenuOffset = 5;

BOOL HasImage(const CVrxPToolbarButton& button)
{
    return button.GetEffectiveImage() >= 0;
}
} // namespace

// In customise mode a locked bar only beeps. Outside it the frame's bar menu opens; the button
// menu belongs to customise mode.
void CVrxPToolBar::OnContextMenu(CWnd*, CPoint point)
{
    if (customizeMode && m_bLocked)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    if (IsDragging())
        return;
    m_nKeyboard = -1;
    if (!customizeMode)
    {
        ShowBarContextMenu(GetTopLevelFrame(), point.x, point.y);
        return;
    }
    ShowCustomizeMenu(point);
}

// Selects the button under the pointer and opens its menu. The commands come back to this bar as
// messages, and their handlers find the button through m_nSelected, so the selection must still
// name it when they run.
void CVrxPToolBar::ShowCustomizeMenu(CPoint pointScreen)
{
    SetFocus();
    // Windows sends -1, -1 when the menu is asked for from the keyboard. The current selection
    // then stands, and the menu opens near the bar's corner.
    const BOOL bFromKeyboard = pointScreen.x == -1 && pointScreen.y == -1;
    if (bFromKeyboard)
    {
        pointScreen = CPoint(kKeyboardMenuOffset, kKeyboardMenuOffset);
        ClientToScreen(&pointScreen);
    }
    else
    {
        CPoint pointClient = pointScreen;
        ScreenToClient(&pointClient);
        if (selectedBar != this)
        {
            CVrxPToolBar* pOld = selectedBar;
            selectedBar = this;
            if (pOld != nullptr)
                pOld->SelectButton(-1);
        }
        SelectButton(ButtonIndexAtPoint(pointClient));
    }
    CVrxPToolbarButton* pButton = ButtonAt(m_nSelected);
    if (pButton == nullptr)
        return;
    if (!pButton->AllowsEditing())
    {
        SelectButton(-1);
        return;
    }
    if (!pButton->IsDraggable())
        return;
    CMenu menu;
    if (!menu.LoadMenu(VrxPIdrCustomizeMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    if (pButton->locked)
        pPopup->EnableMenuItem(VrxPIdResetButton, MF_BYCOMMAND | MF_GRAYED);
    if (!PrepareCustomizeMenu(pButton, pPopup))
        return;
    // A hidden entry before the button rules the group command out: OnStartGroup would insert a
    // separator behind something the user does not see.
    const CVrxPToolbarButton* pPrevious = ButtonAt(m_nSelected - 1);
    if (pPrevious != nullptr && !pPrevious->visible)
        pPopup->EnableMenuItem(VrxPIdStartGroup, MF_BYCOMMAND | MF_GRAYED);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pointScreen.x, pointScreen.y, this);
}

// A button that adjusts the menu itself skips the standard settings below. For the others,
// commands that cannot apply are greyed and the current state is checked.
BOOL CVrxPToolBar::PrepareCustomizeMenu(CVrxPToolbarButton* pButton, CMenu* pMenu)
{
    if (pButton->AdjustCustomizeMenu(pMenu))
        return TRUE;
    const UINT nGrayed = MF_BYCOMMAND | MF_GRAYED;
    if (!pButton->imageShown || !HasImage(*pButton))
        pMenu->EnableMenuItem(VrxPIdCopyButtonImage, nGrayed);
    if (pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
        pMenu->EnableMenuItem(VrxPIdResetButton, nGrayed);
    const BOOL bTextBelow = pButton->textBelow && IsAlignedHorizontally();
    // Text with an image checks image and text, text without one checks text only. With no text
    // the check stays at image only, whatever imageShown says.
    UINT nChecked = VrxPIdImageOnly;
    if (pButton->textShown || bTextBelow)
        nChecked = pButton->imageShown ? VrxPIdImageAndText : VrxPIdTextOnly;
    pMenu->CheckMenuItem(nChecked, MF_BYCOMMAND | MF_CHECKED);
    if (bTextBelow)
        pMenu->EnableMenuItem(VrxPIdImageOnly, nGrayed);
    if (ShowsButtonAsMenuItem(pButton))
    {
        for (UINT nID : {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText})
            pMenu->EnableMenuItem(nID, nGrayed);
        // This changes the button itself, not just the menu: its text is on from here.
        pButton->textShown = TRUE;
    }
    const int nIndex = IndexOfButton(pButton);
    const CVrxPToolbarButton* pPrevious = ButtonAt(nIndex - 1);
    if (nIndex == 0)
        pMenu->EnableMenuItem(VrxPIdStartGroup, nGrayed);
    else if (pPrevious != nullptr && pPrevious->IsSeparator())
        pMenu->CheckMenuItem(VrxPIdStartGroup, MF_BYCOMMAND | MF_CHECKED);
    return TRUE;
}

// Compares addresses and does not look into pButton, so the pointer may name a button that is
// already gone; DragButton and HandleDrop count on that. Gives -1 when the button is not on the
// bar.
int CVrxPToolBar::IndexOfButton(const CVrxPToolbarButton* pButton) const
{
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_buttons.GetNext(pos) == pButton)
            return nIndex;
    return -1;
}

// Takes the part between the first and second newline of the command's string: "Opens a
// file\nOpen\nMore" gives "Open". With no newline, or nothing after it, the button keeps its text
// and the result is FALSE.
BOOL CVrxPToolBar::LoadButtonTextFromResource(CVrxPToolbarButton& button) const
{
    if (button.commandId == 0 || button.commandId == static_cast<UINT>(-1))
        return FALSE;
    CString text;
    if (!text.LoadString(button.commandId))
        return FALSE;
    const int nNewline = text.Find('\n');
    if (nNewline < 0)
        return FALSE;
    text = text.Mid(nNewline + 1);
    const int nNext = text.Find('\n');
    if (nNext >= 0)
        text = text.Left(nNext);
    if (text.IsEmpty())
        return FALSE;
    button.text = text;
    return TRUE;
}

BOOL CVrxPToolBar::OnButtonAppearance(CVrxPToolbarButton* pButton)
{
    CVrxPButtonLookDialog dialog(pButton, UserImageList(), this, 0, ShowsButtonAsMenuItem(pButton));
    return dialog.DoModal() == IDOK;
}

void CVrxPToolBar::AfterButtonEdit()
{
    RecalcBarLayout();
    RedrawWindow(nullptr, nullptr, fullRedraw);
}

// Brings back the command's default image and its text from the resources, and forgets the user's
// image for it. Buttons of user tools are left as they are.
void CVrxPToolBar::OnResetButton()
{
    CVrxPToolbarButton* pButton = ButtonAt(m_nSelected);
    if (pButton == nullptr || CVrxPUserToolsManager::ToolForCommand(pButton->commandId) != nullptr)
        return;
    const int nDefault = DefaultImageOf(pButton->commandId);
    if (nDefault >= 0)
    {
        pButton->userImage = FALSE;
        pButton->AssignImage(nDefault);
    }
    // The image comes first, then the text: without a default image the button shows its text, so
    // that it does not end up blank.
    pButton->ChooseShownParts(nDefault >= 0, ShowsButtonAsMenuItem(pButton) || nDefault < 0);
    LoadButtonTextFromResource(*pButton);
    CVrxPCommandManager::Get().ForgetUserImage(pButton->commandId);
    AfterButtonEdit();
}

void CVrxPToolBar::OnCopyButtonImage()
{
    const CVrxPToolbarButton* pButton = ButtonAt(m_nSelected);
    if (pButton == nullptr)
        return;
    // A user tool supplies its own icon, so the bar's image lists are not asked.
    if (CVrxPUserTool* pTool = CVrxPUserToolsManager::ToolForCommand(pButton->commandId))
    {
        pTool->PutIconOnClipboard();
        return;
    }
    CVrxPToolbarImageList* pImages = ImagesFor(*pButton);
    if (pImages == nullptr || !HasImage(*pButton))
        return;
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    pImages->PutImageOnClipboard(pButton->GetEffectiveImage());
    ::SetCursor(hOldCursor);
}

void CVrxPToolBar::OnDeleteButton()
{
    if (m_nSelected < 0)
        return;
    RemoveButtonAt(m_nSelected);
    // After the removal the old index may name the button that moved into the gap, so the
    // selection is dropped.
    SelectButton(-1);
    RefreshLayoutNow();
}

void CVrxPToolBar::OnButtonAppearanceCommand()
{
    CVrxPToolbarButton* pButton = ButtonAt(m_nSelected);
    if (pButton == nullptr)
        return;
    if (pButton->text.IsEmpty())
        LoadButtonTextFromResource(*pButton);
    if (!OnButtonAppearance(pButton))
        return;
    RecalcBarLayout();
    UpdateBarSize(TRUE);
    RedrawWindow(nullptr, nullptr, fullRedraw);
}

// Changes what the selected button shows. If an image is wanted and there is none, the appearance
// dialog asks for one; cancelling it puts the old parts back and returns FALSE, so the callers do
// not resize the bar.
BOOL CVrxPToolBar::ShowButtonAs(BOOL bText, BOOL bImage)
{
    CVrxPToolbarButton* pButton = ButtonAt(m_nSelected);
    if (pButton == nullptr)
        return FALSE;
    const BOOL bOldText = pButton->textShown;
    const BOOL bOldImage = pButton->imageShown;
    pButton->ChooseShownParts(bImage, bText);
    if (bImage && !HasImage(*pButton) && !OnButtonAppearance(pButton))
    {
        pButton->ChooseShownParts(bOldImage, bOldText);
        return FALSE;
    }
    // With no text on the button or in the resources the request falls back to the image alone,
    // and still counts as done.
    if (bText && pButton->text.IsEmpty() && !LoadButtonTextFromResource(*pButton))
    {
        ::MessageBeep(static_cast<UINT>(-1));
        pButton->ChooseShownParts(TRUE, FALSE);
    }
    AfterButtonEdit();
    return TRUE;
}

// A bar sized by no frame (one in a dialog) follows the button's new width.
void CVrxPToolBar::OnImageOnly()
{
    if (ShowButtonAs(FALSE, TRUE))
        UpdateBarSize(TRUE);
}

void CVrxPToolBar::OnTextOnly()
{
    if (ShowButtonAs(TRUE, FALSE))
        UpdateBarSize(TRUE);
}

void CVrxPToolBar::OnImageAndText()
{
    ShowButtonAs(TRUE, TRUE);
}

// Works as a toggle: a visible separator before the button is removed, otherwise one is inserted.
// Turning away index 0 and no selection guarantees that an entry stands before the button.
void CVrxPToolBar::OnStartGroup()
{
    if (m_nSelected <= 0)
        return;
    const CVrxPToolbarButton* pPrevious = ButtonAt(m_nSelected - 1);
    if (pPrevious->IsSeparator() && pPrevious->visible)
        RemoveButtonAt(m_nSelected - 1);
    else
    {
        const int nButton = m_nSelected;
        if (InsertSeparatorAt(nButton) < 0)
            return;
        // The separator took the button's index, so the selection moves along with the button: 3
        // becomes 4.
        m_nSelected = nButton + 1;
    }
    AfterButtonEdit();
}

void CVrxPToolBar::OnNewMenuButton()
{
    // The smart pointer owns the button until InsertButtonAt has accepted it, so a cancelled
    // dialog or a refused insertion frees it. From the release on it belongs to the bar.
    auto pMenuButton = std::make_unique<CVrxPToolbarMenuButton>(0, nullptr, -1);
    pMenuButton->textShown = TRUE;
    if (!OnButtonAppearance(pMenuButton.get()))
        return;
    const int nIndex = InsertButtonAt(pMenuButton.get(), m_nSelected < 0 ? -1 : m_nSelected);
    if (nIndex < 0)
        return;
    CVrxPToolbarButton* pInserted = pMenuButton.release();
    m_nSelected = nIndex;
    AfterButtonEdit();
    // Its empty menu opens, for commands to be dragged into it.
    pInserted->HandleClick(this, FALSE);
}
