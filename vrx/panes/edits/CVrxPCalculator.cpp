/*
 * Shows a calculator's state as toolbar buttons and turns clicks and key presses into calls on
 * m_arithmetic. RebuildButtons makes the display and the keys, and LayoutButtons must follow it
 * before they can be drawn. Keyboard input goes from PreTranslateMessage through ProcessKey to
 * HandleButtonCommand, which feeds the arithmetic and then refreshes the display. With ownerEdit
 * set the bar acts as a popup: it captures the mouse, closes on a press outside and hands its
 * result to the edit. Without one it stays open and "=" just shows the result.
 */
#include "panes/edits/CVrxPCalculator.h"

#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "panes/edits/CCalculatorButton.h"
#include "panes/edits/CCalculatorDisplay.h"
#include "panes/edits/CVrxPBrowseEdit.h"
#include "themes/CVrxPVisualManager.h"

#include <cctype>
#include <windowsx.h>

IMPLEMENT_SERIAL(CVrxPCalculator, CVrxPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CVrxPCalculator, CVrxPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace
{
using Calc = CVrxPCalculatorArithmetic;

// The border and gripper bits a fixed control goes without.
const DWORD fixedControlStyleMask = 0xFFBFF0FF;
const int defaultMargin = 3;
} // namespace

CVrxPCalculator::CVrxPCalculator() : CVrxPCalculator(0, 0, nullptr) {}

// No buttons exist yet: they are built in OnCreate, so Display() returns null until then, though
// the arithmetic already holds dValue.
CVrxPCalculator::CVrxPCalculator(double dValue, UINT nCommand, CVrxPBrowseEdit* pOwnerEdit)
    : commandId(nCommand), ownerEdit(pOwnerEdit), marginV(defaultMargin), marginH(defaultMargin),
      m_arithmetic(dValue), rows(gridSize), columns(gridSize)
{
    m_bLocked = TRUE;
}

CVrxPCalculator::~CVrxPCalculator()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CVrxPCalculator::CreateWithDefaultStyle(CWnd* pParent, DWORD dwStyle, UINT nID)
{
    // Emptied first, because messages that build and lay out the keys can arrive while the base is
    // still creating the window.
    displayRect.SetRectEmpty();
    return CVrxPPopupMenuBar::CreateWithDefaultStyle(pParent, dwStyle, nID);
}

BOOL CVrxPCalculator::CreateControl(CWnd* pParentDialog, const CRect& rect, UINT nID)
{
    FollowLargeIcons(FALSE);
    if (!CreateWithDefaultStyle(pParentDialog, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, nID))
        return FALSE;
    // The mask clears the bits 0x00400F00 and leaves the rest of the style as it was.
    SetBarStyle(GetBarStyle() & fixedControlStyleMask);
    MoveWindow(&rect);
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetOwner(pParentDialog);
    commandId = nID;
    // Its commands are the dialog's own, even inside a frame.
    commandsToFrame = FALSE;
    // Laid out explicitly, since MoveWindow sends no WM_SIZE when the size does not change.
    LayoutButtons();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

void CVrxPCalculator::SetExtraCommands(const std::vector<CString>& commands)
{
    // Before the window exists the labels are just stored, and OnCreate builds their keys.
    // OpenCalculator relies on this when it sets them ahead of CreatePopup.
    extraCommands = commands;
    if (m_hWnd == NULL)
        return;
    RebuildButtons();
    LayoutButtons();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPCalculator::TakeStateOf(const CVrxPCalculator& source)
{
    commandId = source.commandId;
    // Copied before the keys are rebuilt, so the new display item starts with the source's text.
    // UpdateDisplay covers the case where SetExtraCommands returned early for lack of a window.
    // The owner edit is not taken over, so "=" in the copy does not write to it.
    m_arithmetic = source.m_arithmetic;
    SetExtraCommands(source.extraCommands);
    UpdateDisplay();
}

BOOL CVrxPCalculator::InDialog() const
{
    CWnd* pParent = GetParent();
    char className[16] = {};
    // "#32770" is the window class of Windows dialogs. A longer class name is cut to fit the
    // buffer and still cannot match.
    return pParent != nullptr && ::GetClassNameA(pParent->GetSafeHwnd(), className, sizeof(className)) > 0 &&
           lstrcmpA(className, "#32770") == 0;
}

HGDIOBJ CVrxPCalculator::KeyFont() const
{
    // Neither font is the caller's to delete: one is a stock object, the other belongs to the
    // globals.
    if (InDialog())
        return ::GetStockObject(DEFAULT_GUI_FONT);
    return VrxPGlobals().fontRegular.GetSafeHandle();
}

void CVrxPCalculator::RebuildButtons()
{
    // Pointers got earlier from Display or KeyWithText are stale after this.
    DeleteAllButtons();
    const auto append = [this](CVrxPToolbarButton* pButton) {
        pButton->parent = this;
        m_buttons.AddTail(pButton);
    };
    const auto key = [&](LPCTSTR lpszText, int nCommand, int nKey, int nAlt, BOOL bKeyDown, BOOL bCtrl) {
        CCalculatorButton* pKey = new CCalculatorButton(lpszText, nCommand, nKey, nAlt, bKeyDown, bCtrl);
        pKey->calculator = this;
        append(pKey);
    };
    const auto digit = [&](int nDigit) {
        CCalculatorButton* pKey = new CCalculatorButton(nDigit);
        pKey->calculator = this;
        append(pKey);
    };
    // The display must be appended first, because Display looks for it at index 0.
    CCalculatorDisplay* pDisplay = new CCalculatorDisplay(m_arithmetic.DisplayText());
    pDisplay->calculator = this;
    pDisplay->memoryShown = m_arithmetic.MemoryShown();
    append(pDisplay);

    // The first flag tells virtual keys (TRUE) from characters (FALSE), the second asks for Ctrl.
    // Codes overlap without them: VK_DELETE and '.' are both 0x2E, and MR and 1/x both use R.
    key("<-", Calc::cmdBackspace, VK_BACK, 0, TRUE, FALSE);
    key("MC", Calc::cmdMemoryClear, 'L', 'l', TRUE, TRUE);
    key("MR", Calc::cmdMemoryRecall, 'R', 'r', TRUE, TRUE);
    key("M+", Calc::cmdMemoryAdd, 'P', 'p', TRUE, TRUE);
    key("C", Calc::cmdClear, VK_ESCAPE, 0, TRUE, FALSE);
    key("CE", Calc::cmdClearEntry, VK_DELETE, 0, TRUE, FALSE);
    digit(7);
    digit(8);
    digit(9);
    key("/", Calc::cmdDivide, '/', 0, FALSE, FALSE);
    key("*", Calc::cmdMultiply, '*', 0, FALSE, FALSE);
    digit(4);
    digit(5);
    digit(6);
    key("+/-", Calc::cmdChangeSign, VK_F9, 0, TRUE, FALSE);
    key("-", Calc::cmdSubtract, '-', 0, FALSE, FALSE);
    digit(1);
    digit(2);
    digit(3);
    key("Sqrt", Calc::cmdSquareRoot, '@', 0, FALSE, FALSE);
    key("+", Calc::cmdAdd, '+', 0, FALSE, FALSE);
    digit(0);
    key(".", Calc::cmdDecimalPoint, '.', ',', FALSE, FALSE);
    key("=", Calc::cmdEquals, VK_RETURN, 0, TRUE, FALSE);
    key("%", Calc::cmdPercent, '%', 0, FALSE, FALSE);
    key("1/x", Calc::cmdReciprocal, 'R', 'r', FALSE, FALSE);

    // Extra keys are numbered in label order: the first gets cmdFirstExtra, the next one more. The
    // shortcut is the lower-cased character after '&', so "&Tax" gives 't'; a label with no '&',
    // or with one at its end, gets 0.
    int nCommand = Calc::cmdFirstExtra;
    for (const CString& label : extraCommands)
    {
        const int nAmp = label.Find('&');
        int nKey = 0;
        if (nAmp >= 0 && nAmp + 1 < label.GetLength())
            nKey = static_cast<unsigned char>(::tolower(static_cast<unsigned char>(label[nAmp + 1])));
        CCalculatorButton* pKey = new CCalculatorButton(label, nCommand++, nKey, 0, FALSE, FALSE, TRUE);
        pKey->calculator = this;
        append(pKey);
    }
    if (extraCommands.empty())
        rows = columns = gridSize;
    else
    {
        columns = gridSize;
        // The count includes the display and the backspace key, which stand outside the grid; the
        // rounding absorbs them. Five extras make 32 buttons, 6.9 cut to 6 rows; a sixth makes 33,
        // 7.1 cut to 7 rows.
        rows = static_cast<int>(ButtonCount() * 0.2 + 0.5);
    }
}

CCalculatorDisplay* CVrxPCalculator::Display() const
{
    return ButtonCount() > 0 ? dynamic_cast<CCalculatorDisplay*>(ButtonAt(0)) : nullptr;
}

CCalculatorButton* CVrxPCalculator::KeyWithText(LPCTSTR lpszText) const
{
    // The first match wins, so a built-in key is found before an extra key with the same text.
    for (int i = 0; i < ButtonCount(); i++)
    {
        CCalculatorButton* pKey = dynamic_cast<CCalculatorButton*>(ButtonAt(i));
        if (pKey != nullptr && pKey->text == lpszText)
            return pKey;
    }
    return nullptr;
}

void CVrxPCalculator::UpdateDisplay()
{
    CCalculatorDisplay* pDisplay = Display();
    if (pDisplay == nullptr)
        return;
    pDisplay->text = m_arithmetic.DisplayText();
    pDisplay->memoryShown = m_arithmetic.MemoryShown();
    // Just the display's rectangle is repainted; the keys do not change with the value. Without a
    // window the item is still brought up to date.
    if (m_hWnd != NULL)
        RedrawWindow(&pDisplay->rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CVrxPCalculator::HandleButtonCommand(CVrxPToolbarButton* pButton)
{
    CCalculatorButton* pKey = dynamic_cast<CCalculatorButton*>(pButton);
    if (pKey == nullptr)
        return FALSE;
    // A negative digit marks a key that is not a digit, and its command decides what happens.
    if (pKey->digit >= 0)
        m_arithmetic.AddDigit(pKey->digit);
    else
        m_arithmetic.Press(pKey->command);
    // An error ends the handling here, even for "=" and the extra keys: the popup stays open with
    // the error on its display, and nothing reaches the edit.
    if (m_arithmetic.IsError())
    {
        UpdateDisplay();
        return TRUE;
    }
    if (pKey->command == Calc::cmdEquals && pKey->digit < 0 && ownerEdit != nullptr)
    {
        UpdateDisplay();
        HandBackResult();
        return TRUE;
    }
    if (pKey->command >= Calc::cmdFirstExtra)
    {
        // The display is refreshed before the handler runs, so the handler sees the calculator up
        // to date.
        UpdateDisplay();
        if (ownerEdit != nullptr)
            ownerEdit->OnCalculatorCommand(this, static_cast<UINT>(pKey->command));
        else
            OnUserCommand(static_cast<UINT>(pKey->command));
        return TRUE;
    }
    UpdateDisplay();
    return TRUE;
}

void CVrxPCalculator::HandBackResult()
{
    // Requires ownerEdit to be set, which HandleButtonCommand checks. The comparison is by text,
    // so an equal number spelled differently is still written and reported, while identical text
    // closes the popup without a notice to the owner.
    const CString result = m_arithmetic.NumberText();
    if (ownerEdit->GetSafeHwnd() != NULL)
    {
        CString current;
        ownerEdit->GetWindowText(current);
        if (current != result)
        {
            ownerEdit->SetWindowText(result);
            ownerEdit->OnAfterUpdate();
        }
    }
    ClosePopup();
}

// Posted: the popup and this calculator go with it.
void CVrxPCalculator::ClosePopup()
{
    // Sending the message instead could destroy this object while HandleButtonCommand and
    // PreTranslateMessage are still running on it. Callers make sure an edit owns the calculator;
    // for a fixed control the parent would be the dialog itself.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CLOSE);
}

BOOL CVrxPCalculator::ProcessKey(int nKey, BOOL bKeyDown)
{
    // In a popup Escape closes without writing anything back. With no owner edit it falls through
    // to the loop and reaches the "C" key.
    if (ownerEdit != nullptr && bKeyDown && nKey == VK_ESCAPE)
    {
        ClosePopup();
        return TRUE;
    }
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CCalculatorButton* pKey = dynamic_cast<CCalculatorButton*>(ButtonAt(i));
        if (pKey != nullptr && pKey->Matches(nKey, bKeyDown, bCtrl))
            return HandleButtonCommand(pKey);
    }
    return FALSE;
}

BOOL CVrxPCalculator::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == m_hWnd)
    {
        // A key-down that ran a key is swallowed before it is translated, so Enter does not arrive
        // a second time as a character. A key-down nobody answers goes on to the base, and a digit
        // can then come back as WM_CHAR.
        if (pMsg->message == WM_CHAR && ProcessKey(static_cast<int>(pMsg->wParam), FALSE))
            return TRUE;
        if (pMsg->message == WM_KEYDOWN && ProcessKey(static_cast<int>(pMsg->wParam), TRUE))
            return TRUE;
        if (ownerEdit != nullptr)
        {
            BOOL bOutside = FALSE;
            switch (pMsg->message)
            {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            {
                CRect client;
                GetClientRect(&client);
                // The capture taken in OnCreate brings presses from outside the window here too,
                // with coordinates relative to this client area. They can be negative, as x = -10
                // for a press ten pixels to the left, so the signed macros are needed.
                bOutside = !client.PtInRect(CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)));
                break;
            }
            case WM_CONTEXTMENU:
            case WM_SYSKEYDOWN:
                bOutside = TRUE;
                break;
            default:
                break;
            }
            if (bOutside)
            {
                ClosePopup();
                // The press or key that closes the popup is used up and goes no further.
                return TRUE;
            }
        }
    }
    return CVrxPPopupMenuBar::PreTranslateMessage(pMsg);
}

void CVrxPCalculator::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList*,
                                    BOOL bHighlighted, BOOL)
{
    // An empty rectangle means the button has no place in the layout.
    if (pButton == nullptr || pButton->rect.IsRectEmpty())
        return;
    CDC& dc = *pDC;
    // The font is selected here for both drawing methods, which also measure and draw with it, and
    // the old one is put back afterwards.
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), KeyFont());
    if (CCalculatorDisplay* pDisplay = dynamic_cast<CCalculatorDisplay*>(pButton))
        DrawDisplay(dc, *pDisplay);
    else if (CCalculatorButton* pKey = dynamic_cast<CCalculatorButton*>(pButton))
        DrawKey(dc, *pKey, bHighlighted, FALSE);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

void CVrxPCalculator::DrawKey(CDC& dc, CCalculatorButton& key, BOOL bHot, BOOL bPressed)
{
    // Pressed wins over hot, and no state is shown while customizing. DrawOneButton passes FALSE
    // for bPressed, so there the pressed look comes from the key's own style bits.
    int nState = 0;
    if (!customizeMode)
    {
        if (bPressed || (key.style & (CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::stylePressed)) != 0)
            nState = CVrxPVisualManager::statePressed;
        else if (bHot)
            nState = CVrxPVisualManager::stateHighlighted;
    }
    // FALSE from the visual manager means there is no text left to draw here.
    if (!CVrxPVisualManager::Instance()->PaintCalculatorButton(&dc, key.rect, nullptr, nState, key.command, this))
        return;
    dc.SetTextColor(key.TextColor());
    dc.SetBkMode(TRANSPARENT);
    CRect rect = key.rect;
    dc.DrawText(key.text, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void CVrxPCalculator::DrawDisplay(CDC& dc, CCalculatorDisplay& display)
{
    if (!CVrxPVisualManager::Instance()->PaintCalculatorDisplay(&dc, display.rect, &display.text, display.memoryShown,
                                                                this))
        return;
    CRect rect = display.rect;
    rect.DeflateRect(4, 2);
    dc.SetTextColor(VrxPGlobals().colorWindowText);
    dc.SetBkMode(TRANSPARENT);
    CRect rectText = rect;
    if (display.memoryShown)
    {
        CRect rectMark = rect;
        dc.DrawText("M", &rectMark, DT_SINGLELINE | DT_LEFT | DT_TOP);
        // The number gives up the width of the "M", so a long one is cut off there instead of
        // running over the mark. A display from 0 to 150 deflates to 4 to 146; a mark 10 wide
        // leaves 14 to 146.
        rectText.left += dc.GetTextExtent("M").cx;
    }
    dc.DrawText(display.text, &rectText, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
}

int CVrxPCalculator::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Clicked or typed at, the bar keeps the focus it has.
    restoresFocus = FALSE;
    RebuildButtons();
    // The capture lets PreTranslateMessage see presses outside the popup and close it. A fixed
    // calculator must not take it, or the rest of the dialog would get no clicks.
    if (ownerEdit != nullptr)
        SetCapture();
    return 0;
}

void CVrxPCalculator::OnDestroy()
{
    // The link is cleared before the edit is told, so anything the edit sets off, such as the
    // change of focus, finds no owner here. It is already null when CloseCalculator started the
    // closing.
    CVrxPBrowseEdit* pEdit = ownerEdit;
    ownerEdit = nullptr;
    if (pEdit != nullptr)
        pEdit->OnCalculatorClosed();
    CVrxPPopupMenuBar::OnDestroy();
}

void CVrxPCalculator::OnSize(UINT nType, int cx, int cy)
{
    // Goes straight to the toolbar's handler, past the popup menu bar's. The whole bar is
    // invalidated because a new size can move every key.
    CVrxPToolBar::OnSize(nType, cx, cy);
    LayoutButtons();
    Invalidate();
}

// The keys paint as a toolbar's buttons, not as a menu's rows.
void CVrxPCalculator::OnPaint()
{
    CVrxPBaseControlBar::OnPaint();
}

void CVrxPCalculator::PaintItems(CDC& dc)
{
    PaintBar(&dc);
}

// The keyboard stays with the calculator after a key is clicked.
void CVrxPCalculator::OnSetFocus(CWnd* pOldWnd)
{
    CVrxPToolBar::OnSetFocus(pOldWnd);
    // Must come after the base handler, which may have saved a window there to give the focus back
    // to.
    m_hSavedFocus = NULL;
}

void CVrxPCalculator::OnMouseMove(UINT nFlags, CPoint point)
{
    CVrxPToolBar::OnMouseMove(nFlags, point);
}

// A toolbar keeps the lit button of a focused bar for its keys; an edit's
// calculator has the focus all along, so the key the mouse left goes dark.
void CVrxPCalculator::OnMouseLeave()
{
    // The toolbar case is left to the base when no edit owns the bar, the focus is elsewhere, no
    // key is lit or a key is held down.
    if (ownerEdit == nullptr || IsHotTrackHookInstalled() || ::GetFocus() != m_hWnd || m_nHot < 0 ||
        m_nPressed >= 0 || KeepsHighlightWithoutFocus())
    {
        CVrxPPopupMenuBar::OnMouseLeave();
        return;
    }
    // The leave message ends the tracking that was asked for, so the next mouse move has to ask
    // again. The impossible last position makes that move count as a new one.
    m_bTrackingLeave = FALSE;
    m_lastMouse = CPoint(-1, -1);
    SetHotIndex(-1);
    m_nKeyboard = -1;
    UpdateWindow();
    SendIdlePrompt();
}

void CVrxPCalculator::OnLButtonDown(UINT nFlags, CPoint point)
{
    // PreTranslateMessage handles just the messages addressed to this window, so typing works
    // after a click only if the focus is here.
    SetFocus();
    CVrxPToolBar::OnLButtonDown(nFlags, point);
}

void CVrxPCalculator::OnLButtonUp(UINT nFlags, CPoint point)
{
    CVrxPToolBar::OnLButtonUp(nFlags, point);
}

void CVrxPCalculator::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Windows sends a double click in place of the second press; without this, clicking 5 twice
    // quickly would enter a single 5.
    OnLButtonDown(nFlags, point);
}

// The keys have no commands to update.
LRESULT CVrxPCalculator::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    return 0;
}

void CVrxPCalculator::Serialize(CArchive& ar)
{
    CVrxPToolBar::Serialize(ar);
    if (ar.IsLoading())
    {
        // After loading, the buttons are made afresh, so that each key points at this calculator
        // and the display shows its own arithmetic. This method adds nothing of the calculation to
        // the archive.
        RebuildButtons();
        LayoutButtons();
    }
}
