// The frame helper's part in the keys that pass through a frame: the open
// menu's keys, mnemonics, and keys a control on a toolbar is owed.

#include "docking/mdi/CVrxPFrameHelper.h"

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/preview/CVrxPPrintPreviewToolBar.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/VrxPLibrary.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
// The high bit tells whether the key is down at the moment of the call, not when the message was
// queued; masking drops the other bits.
BOOL IsDown(int nKey)
{
    return (::GetAsyncKeyState(nKey) & 0x8000) != 0;
}

// FromHandlePermanent makes no temporary object, so a match proves the window is still attached to
// this very bar.
BOOL HasPermanentWindow(CVrxPToolBar* pBar)
{
    return pBar != nullptr && pBar->GetSafeHwnd() != NULL && CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == pBar;
}

BOOL FocusIsIn(HWND hWnd)
{
    // Without the NULL tests a missing window would match a missing focus.
    const HWND hFocus = ::GetFocus();
    return hWnd != NULL && hFocus != NULL && (hFocus == hWnd || ::IsChild(hWnd, hFocus));
}

// A control on a toolbar button (a combo box, an edit) has the focus: its
// keys are its own, not accelerators.
BOOL HostedControlHasFocus()
{
    // GetNext moves pos on before the tests, so a skipped bar cannot stall the loop.
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
            continue;
        for (int i = 0; i < pBar->ButtonCount(); i++)
            if (FocusIsIn(pBar->ButtonAt(i)->HostedWindowHandle()))
                return TRUE;
    }
    return FALSE;
}
} // namespace

// TRUE means the key is used up. The order matters: an open popup comes first, then a minimised
// frame, customising, bound accelerators and last the Alt mnemonics. The flag is set to TRUE at
// once, so an early return never leaves it unset.
BOOL CVrxPFrameHelper::HandleMenuKey(UINT vk, BOOL* pProcessAccelerators)
{
    if (pProcessAccelerators != nullptr)
        *pProcessAccelerators = TRUE;
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup != nullptr && pPopup->GetSafeHwnd() != NULL)
    {
        if (FocusIsIn(pPopup->GetSafeHwnd()))
            return FALSE;
        // Such a popup keeps only the keys its own controls get: any other
        // key closes it and goes on to the window it was meant for.
        if (pPopup->HasFocusableControls())
        {
            pPopup->SendMessage(WM_CLOSE);
            return FALSE;
        }
        // The popup acts on the key first; passKeys on its bar then lets the key go on as well.
        pPopup->OnMenuKey(vk);
        return !pPopup->MenuBar()->passKeys;
    }
    if (frameWindow != nullptr && frameWindow->GetSafeHwnd() != NULL && frameWindow->IsIconic())
        return TRUE;
    if (CVrxPToolBar::customizeMode)
        return FALSE;
    const BOOL bHostedFocus = HostedControlHasFocus();
    const BOOL bCtrl = IsDown(VK_CONTROL);
    const BOOL bAlt = IsDown(VK_MENU);
    const BOOL bShift = IsDown(VK_SHIFT);
    if (!bHostedFocus && frameWindow != nullptr)
    {
        // Builds the modifier byte in the form of an accelerator table entry: Ctrl+Shift gives
        // FVIRTKEY 0x01, FCONTROL 0x08 and FSHIFT 0x04, together 0x0D.
        const BYTE fVirt = static_cast<BYTE>(FVIRTKEY | (bCtrl ? FCONTROL : 0) | (bAlt ? FALT : 0) |
                                             (bShift ? FSHIFT : 0));
        const WORD key = static_cast<WORD>(vk);
        // A key bound in the main frame or its active frame is left alone, so an accelerator on
        // Alt+F wins over a mnemonic F.
        if (CVrxPKeyboardManager::IsKeyBound(key, fVirt, frameWindow, FALSE) ||
            CVrxPKeyboardManager::IsKeyBound(key, fVirt, frameWindow->GetActiveFrame(), TRUE))
            return FALSE;
    }
    // Only Alt by itself asks for a mnemonic: AltGr arrives as Ctrl+Alt and has to go on typing
    // characters.
    if (bAlt && !bCtrl && !bShift && RouteMnemonicKey(vk))
        return TRUE;
    // No bar took the key, so it belongs to the hosted control; RouteFrameKey turns this into
    // keyUntranslated.
    if (bHostedFocus && pProcessAccelerators != nullptr)
        *pProcessAccelerators = FALSE;
    return FALSE;
}

// The first bar to take the key ends the search, the menu bar being asked before the toolbars.
// HandleMenuKey passes a virtual-key code and RouteMenuChar a character; for digits and capital
// letters the two are equal.
BOOL CVrxPFrameHelper::RouteMnemonicKey(UINT ch)
{
    const BOOL bPreview = barManager != nullptr && barManager->IsPrintPreview();
    if (!bPreview && menuBar != nullptr && menuBar->GetSafeHwnd() != NULL && menuBar->IsWindowVisible() &&
        menuBar->HandleMnemonicKey(ch))
        return TRUE;
    for (POSITION pos = VrxPAllToolBars().GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(VrxPAllToolBars().GetNext(pos));
        // The list is not limited to this frame, so bars under another top-level frame are passed
        // over. The menu bar has had its turn above, or is barred by the preview.
        if (!HasPermanentWindow(pBar) || pBar == menuBar || !pBar->IsWindowVisible() ||
            pBar->GetTopLevelFrame() != frameWindow)
            continue;
        if (bPreview && dynamic_cast<CVrxPPrintPreviewToolBar*>(pBar) == nullptr)
            continue;
        if (pBar->HandleMnemonicKey(ch))
            return TRUE;
    }
    return FALSE;
}

// nResult is written only when a bar took the character; on FALSE the caller still needs an answer
// of its own.
BOOL CVrxPFrameHelper::RouteMenuChar(WPARAM wParam, LRESULT& nResult)
{
    if (!RouteMnemonicKey(LOWORD(wParam)))
        return FALSE;
    nResult = static_cast<LRESULT>(0xFFFF0002u);
    return TRUE;
}

// Bit 30 of lParam is set when the key was already down, so repeats of a held F1 do not count.
// GetKeyState is negative while a key is held.
BOOL CVrxPFrameHelper::IsPlainF1KeyDown(const MSG* pMsg)
{
    // The state as the message was queued.
    return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && (pMsg->lParam & 0x40000000) == 0 &&
           ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0;
}

BOOL CVrxPFrameHelper::RouteMouseWheel(WPARAM wParam, LPARAM lParam)
{
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup != nullptr && pPopup->GetSafeHwnd() != NULL)
    {
        // An open popup uses up the wheel even when it has nothing to scroll; the ribbon sees it
        // only with no popup open.
        pPopup->ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return TRUE;
    }
    CVrxPRibbonBar* pRibbonBar = VisibleRibbonBar();
    return pRibbonBar != nullptr && pRibbonBar->SendMessage(WM_MOUSEWHEEL, wParam, lParam) != 0;
}

// Whatever holds the mouse is asked first, then the key goes by message. m_bAltAlone carries over
// between calls: a fresh Alt press sets it, another key press clears it, and a system key release
// reads and clears it.
CVrxPFrameHelper::KeyRoute CVrxPFrameHelper::RouteFrameKey(const MSG* pMsg)
{
    // A floating frame dragged by its caption holds the mouse: the keys of
    // its drag are its own.
    if (auto* pDragged = dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(::GetCapture()));
        pDragged != nullptr && pDragged->TranslateDragKey(*pMsg))
        return keyTaken;
    // So does a bar dragged by the mouse: Esc ends its drag.
    if (auto* pBar = dynamic_cast<CVrxPControlBar*>(CWnd::FromHandlePermanent(::GetCapture()));
        pBar != nullptr && pBar->IsDragging() && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        pBar->SendMessage(WM_CHAR, VK_ESCAPE, pMsg->lParam);
        return keyTaken;
    }
    const UINT vk = static_cast<UINT>(pMsg->wParam);
    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
        if (vk == VK_MENU)
        {
            // Alt pressed anew closes an open menu, as it does a system
            // menu; held down it only repeats.
            if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
            {
                if ((pMsg->lParam & 0x40000000) == 0)
                    pPopup->SendMessage(WM_CLOSE);
                // Otherwise releasing this same Alt would go on to enter the menu bar.
                m_bAltAlone = FALSE;
                return keyTaken;
            }
            // Alt down then up leaves the flag set and enters the menu bar; with F pressed in
            // between, the flag is cleared and the release does nothing. Repeats must not set it
            // again.
            if ((pMsg->lParam & 0x40000000) == 0)
                m_bAltAlone = TRUE;
            return keyGoesOn;
        }
        m_bAltAlone = FALSE;
        // F10 acts on its release, under WM_SYSKEYUP, so its press is not offered to the menus.
        return vk != VK_F10 && HandleMenuKey(vk) ? keyTaken : keyGoesOn;
    case WM_KEYDOWN:
    {
        m_bAltAlone = FALSE;
        // Tested before HandleMenuKey, which would let an open popup use up F1.
        if (IsPlainF1KeyDown(pMsg))
            return keyGoesOn;
        BOOL bAccelerators = TRUE;
        if (HandleMenuKey(vk, &bAccelerators))
            return keyTaken;
        if (vk != VK_ESCAPE)
            return bAccelerators ? keyGoesOn : keyUntranslated;
        // These steps don't exclude each other: one Escape can leave full screen and cancel a
        // docking drag, and still goes on unless a slider holds the mouse.
        if (fullScreen.IsActive() && frameWindow != nullptr)
            fullScreen.LeaveFullScreen(frameWindow);
        if (barManager != nullptr && barManager->IsSmartDockingGuideShown())
            barManager->GetSmartDockingGuide()->CancelDrag();
        CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(CWnd::FromHandlePermanent(::GetCapture()));
        if (pSlider == nullptr)
            return keyGoesOn;
        pSlider->SendMessage(WM_CANCELMODE);
        return keyTaken;
    }
    case WM_SYSKEYUP:
    {
        // Shift+F10 is the context menu key, so F10 counts only without Shift or Ctrl.
        const BOOL bF10 = vk == VK_F10 && ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_SHIFT) >= 0;
        const BOOL bAlt = vk == VK_MENU && m_bAltAlone;
        m_bAltAlone = FALSE;
        if ((bF10 || bAlt) && menuBar != nullptr && menuBar->GetSafeHwnd() != NULL && menuBar->IsWindowVisible())
        {
            // The same key leads in and out: a menu bar that has the focus hands it back to the
            // frame.
            if (::GetFocus() == menuBar->GetSafeHwnd())
                frameWindow->SetFocus();
            else
                menuBar->EnterKeyboardMode();
            return keyTaken;
        }
        // An open menu has the keyboard: a released key is no one else's.
        return CVrxPPopupMenu::ActivePopup() != nullptr ? keyTaken : keyGoesOn;
    }
    default:
        return keyGoesOn;
    }
}

BOOL CVrxPFrameHelper::DropsCommand(WPARAM wParam)
{
    // A high word of 1 marks a WM_COMMAND from an accelerator. It is counted as a use, then Escape
    // is played to an open menu; if that is taken, the command is dropped.
    if (HIWORD(wParam) == 1)
    {
        CVrxPToolBar::RecordCommandUse(LOWORD(wParam));
        if (HandleMenuKey(VK_ESCAPE))
            return TRUE;
    }
    // While customising, commands from every source are dropped.
    return CVrxPToolBar::customizeMode;
}
