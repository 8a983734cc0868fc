// The keyboard on the bar: the focus, the highlighted button, mnemonics and
// moving from menu to menu.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/VrxPButtonList.h"

namespace
{
// Popups opened from the keyboard show at once; the user's animation
// option (the system's kind included) comes back afterwards.
class MenuAnimationPause
{
public:
    MenuAnimationPause() : m_nOption(CVrxPToolBar::menuAnimation) { CVrxPToolBar::menuAnimation = 0; }
    ~MenuAnimationPause() { CVrxPToolBar::menuAnimation = m_nOption; }
    MenuAnimationPause(const MenuAnimationPause&) = delete;
    MenuAnimationPause& operator=(const MenuAnimationPause&) = delete;

private:
    const int m_nOption;
};
} // namespace

// A bar that is a page of a tab window has the keys while its tab window,
// or the window holding that, has them.
BOOL CVrxPToolBar::HasKeyboardForHighlight() const
{
    const HWND hFocus = ::GetFocus();
    if (hFocus == NULL)
        return FALSE;
    if (hFocus == m_hWnd)
        return TRUE;
    CWnd* pTabs = GetParent();
    if (dynamic_cast<CVrxPTabWnd*>(pTabs) == nullptr)
        return FALSE;
    const CWnd* pHolder = pTabs->GetParent();
    return hFocus == pTabs->GetSafeHwnd() || (pHolder != nullptr && hFocus == pHolder->GetSafeHwnd());
}

// The window that gave the bar the focus gets it back afterwards, unless
// it is another toolbar or inside one.
void CVrxPToolBar::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPControlBar::OnSetFocus(pOldWnd);
    // A tab window's bar is one of its pages, not a passing stop.
    if (!restoresFocus || dynamic_cast<CVrxPBaseTabWnd*>(GetParent()) != nullptr)
        return;
    for (CWnd* pWnd = pOldWnd; pWnd != nullptr; pWnd = pWnd->GetParent())
        if (dynamic_cast<CVrxPToolBar*>(pWnd) != nullptr)
            return;
    m_hSavedFocus = pOldWnd != nullptr ? pOldWnd->GetSafeHwnd() : NULL;
}

void CVrxPToolBar::RestoreSavedFocus()
{
    const HWND hSaved = m_hSavedFocus;
    m_hSavedFocus = NULL;
    if (hSaved != NULL && ::IsWindow(hSaved))
        ::SetFocus(hSaved);
}

// With a menu of the bar open, the highlight carries the menu along: the
// open one closes and a newly highlighted menu button opens.
void CVrxPToolBar::SetHighlightedIndex(int nIndex)
{
    if (nIndex == m_nKeyboard)
        nIndex = -1;
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    if (pOpen != nullptr && pOpen->CapturesKeyboard())
        return;
    // Without a menu open the hot button simply follows.
    if (!customizeMode && pOpen == nullptr)
    {
        m_nKeyboard = ButtonAt(nIndex) != nullptr ? nIndex : -1;
        SetHotIndex(m_nKeyboard);
        if (m_hWnd != NULL)
            UpdateWindow();
        return;
    }
    if (ButtonAt(nIndex) == nullptr)
    {
        m_nKeyboard = -1;
        if (customizeMode && !altCustomizing && pOpen != nullptr)
            pOpen->CloseDropDown();
        return;
    }
    m_nKeyboard = nIndex;
    if (nIndex == nOpen)
    {
        if (customizeMode)
            pOpen->CloseDropDown();
    }
    else
        OpenHighlightedMenu(nIndex, pOpen);
    if (m_nKeyboard == m_nHot || ButtonAt(m_nKeyboard) == nullptr)
        return;
    SetHotIndex(m_nKeyboard);
    if (m_hWnd != NULL)
        UpdateWindow();
}

void CVrxPToolBar::OpenHighlightedMenu(int nIndex, CVrxPToolbarMenuButton* pOpen)
{
    if (pOpen != nullptr)
    {
        if (!customizeMode)
            SetHotIndex(-1);
        pOpen->CloseDropDown();
    }
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
    if (pMenuButton != nullptr &&
        !(customizeMode && dynamic_cast<CVrxPToolbarSystemMenuButton*>(pMenuButton) != nullptr))
    {
        // One menu replacing another shows at once.
        if (pOpen != nullptr)
        {
            const MenuAnimationPause pause;
            pMenuButton->HandleClick(this, TRUE);
        }
        else
            pMenuButton->HandleClick(this, TRUE);
    }
    if (customizeMode && m_nDropIndex < 0)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
        SelectButton(pButton != nullptr && !pButton->IsSeparator() ? nIndex : -1);
    }
}

BOOL CVrxPToolBar::HighlightButton(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr)
    {
        m_nKeyboard = -1;
        SetHotIndex(-1);
        return TRUE;
    }
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_buttons.GetNext(pos) == pButton)
        {
            if (nIndex != m_nKeyboard)
                SetHighlightedIndex(nIndex);
            return TRUE;
        }
    return FALSE;
}

void CVrxPToolBar::ClearHighlight()
{
    DropHighlight();
    RestoreSavedFocus();
}

void CVrxPToolBar::DropHighlight()
{
    if (HotButton() == nullptr)
        return;
    m_nKeyboard = -1;
    SetHotIndex(-1);
    if (m_hWnd != NULL)
        UpdateWindow();
    SendPrompt(idleMessageId);
}

// The focus went where the user put it: the highlight goes, and the window
// the bar took the focus from is not given it back over the user's choice.
// A popup of this bar keeps the highlight on its button.
void CVrxPToolBar::OnKillFocus(CWnd* pNewWnd)
{
    CVrxPControlBar::OnKillFocus(pNewWnd);
    if (customizeMode)
        return;
    const CVrxPPopupMenu* pPopup = dynamic_cast<const CVrxPPopupMenu*>(pNewWnd);
    if (pPopup != nullptr && pPopup->OpeningToolbar() == this)
        return;
    m_hSavedFocus = NULL;
    DropHighlight();
}

void CVrxPToolBar::RebuildMnemonicMap()
{
    m_mnemonics.clear();
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = AsButton(m_buttons.GetNext(pos));
        if (pButton->IsSeparator() || !pButton->textShown)
            continue;
        const int nAmpersand = pButton->text.Find('&');
        if (nAmpersand < 0 || nAmpersand + 1 >= pButton->text.GetLength())
            continue;
        const UINT nKey = CVrxPKeyboardManager::UpperCaseKey(static_cast<BYTE>(pButton->text[nAmpersand + 1]));
        m_mnemonics.emplace(nKey, pButton);
    }
}

BOOL CVrxPToolBar::HandleMnemonicKey(UINT nChar)
{
    if (!CVrxPKeyboardManager::ProducesCharacter(nChar))
        return FALSE;
    const auto found = m_mnemonics.find(CVrxPKeyboardManager::UpperCaseKey(nChar));
    if (found == m_mnemonics.end())
        return FALSE;
    {
        const MenuAnimationPause pause;
        if (DropDownByKeyboard(found->second))
            return TRUE;
    }
    return ExecuteByKeyboard(found->second);
}

BOOL CVrxPToolBar::DropDownByKeyboard(CVrxPToolbarButton* pButton)
{
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pButton);
    if (pMenuButton == nullptr || !pMenuButton->HandleClick(this, TRUE))
        return FALSE;
    if (pMenuButton->IsPopupOpen() && pMenuButton->popup != nullptr)
        pMenuButton->popup->OnMenuKey(VK_HOME);
    HighlightButton(pButton);
    return TRUE;
}

CVrxPToolbarMenuButton* CVrxPToolBar::FindOpenMenuButton(int* pIndex) const
{
    int nIndex = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL; nIndex++)
    {
        CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(AsButton(m_buttons.GetNext(pos)));
        if (pMenuButton != nullptr && pMenuButton->IsPopupOpen())
        {
            if (pIndex != nullptr)
                *pIndex = nIndex;
            return pMenuButton;
        }
    }
    if (pIndex != nullptr)
        *pIndex = -1;
    return nullptr;
}

void CVrxPToolBar::HighlightPrevious()
{
    MoveOpenMenu(-1);
}

void CVrxPToolBar::HighlightNext()
{
    MoveOpenMenu(1);
}

void CVrxPToolBar::MoveOpenMenu(int nStep)
{
    int nOpen = -1;
    CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    if (pOpen == nullptr || pOpen->CapturesKeyboard())
        return;
    const int nCount = ButtonCount();
    for (int nTried = 1; nTried < nCount; nTried++)
    {
        const int nIndex = ((nOpen + nStep * nTried) % nCount + nCount) % nCount;
        CVrxPToolbarMenuButton* pNext = dynamic_cast<CVrxPToolbarMenuButton*>(ButtonAt(nIndex));
        if (pNext == nullptr || (pNext->style & CVrxPToolbarButton::styleDisabled) != 0)
            continue;
        const MenuAnimationPause pause;
        SetHighlightedIndex(nIndex);
        if (pNext->IsPopupOpen() && pNext->popup != nullptr)
            pNext->popup->OnMenuKey(VK_HOME);
        return;
    }
}

BOOL CVrxPToolBar::ExecuteByKeyboard(CVrxPToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
        return FALSE;
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget == nullptr)
        return FALSE;
    RequestMenuSound(CVrxPMenuSound::command);
    RecordCommandUse(pButton->commandId);
    pTarget->PostMessage(WM_COMMAND, pButton->commandId, 0);
    return TRUE;
}

// Escape leaves keyboard mode, giving the focus back, while no menu of the
// bar is open.
BOOL CVrxPToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pStretched != nullptr)
    {
        EndStretch(CPoint(), FALSE);
        return TRUE;
    }
    // Esc while the bar or its floating frame is dragged is the drag's.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && pMsg->hwnd == m_hWnd && !IsInDragMode())
    {
        ClearHighlight();
        return TRUE;
    }
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL && CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
        m_pToolTip->RelayEvent(pMsg);
    return CVrxPControlBar::PreTranslateMessage(pMsg);
}
