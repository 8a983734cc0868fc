/*
 * Runs the caption panel around a list window that a derived class supplies. LayoutCaption is the
 * one place that measures the caption, lines up its buttons and puts the list below; creation, a
 * new font, a new button and a resize all go through it. A button press or its key arrives at
 * OnCaptionButton as an index, which m_codes turns into a command on the selected row. New rows
 * and renames both end in OnRowEditDone, where m_bNewRowPending tells them apart, and the derived
 * class hears of the outcome through the OnRow hooks.
 */
#include "toolbars/customize/CVrxPListEditorBase.h"

#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPButton.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPListEditorBase, CStatic)

BEGIN_MESSAGE_MAP(CVrxPListEditorBase, CStatic)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace
{
// Visible child push button, owner-drawn.
const DWORD kButtonStyle = 0x5000000B;
// The caption text stands this far in from either side.
const int kCaptionTextInset = 5;
} // namespace

CVrxPListEditorBase::CVrxPListEditorBase()
    : m_buttonSize(0, 0), m_nStandardButtons(0), m_bNewRowPending(FALSE), m_hOwnFont(NULL), m_nBrowseMode(0),
      m_bUseWindowText(TRUE)
{
}

CVrxPListEditorBase::~CVrxPListEditorBase()
{
    // The panel owns its button objects, which AddCaptionButton allocates.
    for (CVrxPButton* pButton : m_buttons)
        delete pButton;
    if (m_hOwnFont != NULL)
        ::DeleteObject(m_hOwnFont);
}

// GetKeyState returns a negative value while a key is down. The result uses the ACCEL flag values,
// so it can be compared with the modifiers given to AddCaptionButton.
UINT CVrxPListEditorBase::ModifierState()
{
    UINT nModifiers = 0;
    if (::GetKeyState(VK_CONTROL) < 0)
        nModifiers |= FCONTROL;
    if (::GetKeyState(VK_MENU) < 0)
        nModifiers |= FALT;
    if (::GetKeyState(VK_SHIFT) < 0)
        nModifiers |= FSHIFT;
    return nModifiers;
}

// The control keeps a copy of the font: the caller may delete its own
// once it has set it.
LRESULT CVrxPListEditorBase::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    Default();
    if (m_hOwnFont != NULL)
        ::DeleteObject(m_hOwnFont);
    m_hOwnFont = NULL;
    LOGFONTA logFont;
    const HFONT hGiven = reinterpret_cast<HFONT>(wParam);
    // Without a given font the copy stays null, and Font() then falls back to the parent's.
    if (hGiven != NULL && ::GetObjectA(hGiven, sizeof(logFont), &logFont) == sizeof(logFont))
        m_hOwnFont = ::CreateFontIndirectA(&logFont);
    // This also sends the new font to the list, which was last given the copy deleted above.
    LayoutCaption();
    if (LOWORD(lParam) != 0)
    {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CVrxPListEditorBase::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hOwnFont);
}

// A text of its own sets the caption apart from the window's; none gives
// the caption back to the window's text.
LRESULT CVrxPListEditorBase::OnSetText(WPARAM, LPARAM lParam)
{
    const LPCTSTR lpszText = reinterpret_cast<LPCTSTR>(lParam);
    // An empty text still counts as a text of its own and leaves the caption blank; only a null
    // pointer switches back.
    m_bUseWindowText = lpszText == nullptr;
    m_captionText = lpszText != nullptr ? lpszText : "";
    const LRESULT result = Default();
    RedrawWindow(&m_rectCaption, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return result;
}

CString CVrxPListEditorBase::CaptionText() const
{
    if (!m_bUseWindowText)
        return m_captionText;
    CString text;
    if (m_hWnd != NULL)
        GetWindowText(text);
    return text;
}

int CVrxPListEditorBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Keeps the caption's painting from running over the buttons that lie on it.
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (CreateListWindow() != nullptr)
        LayoutCaption();
    return 0;
}

// A control that existed before this object was attached to it, such as one from a dialog
// template, gets no WM_CREATE through this class, so the list is made here as well.
void CVrxPListEditorBase::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (CreateListWindow() != nullptr)
        LayoutCaption();
}

HFONT CVrxPListEditorBase::Font() const
{
    // The message is answered by OnGetFont, so this yields the owned copy, then the parent's font,
    // and null when neither has one. Callers that draw put DEFAULT_GUI_FONT in its place.
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (hFont == NULL && GetParent() != nullptr)
        hFont = reinterpret_cast<HFONT>(GetParent()->SendMessage(WM_GETFONT));
    return hFont;
}

BOOL CVrxPListEditorBase::AddCaptionButton(UINT nBitmapId, LPCTSTR lpszTooltip, UINT nKey, UINT nModifiers,
                                           int nCode)
{
    if (m_hWnd == NULL)
        return FALSE;
    CVrxPButton* pButton = new CVrxPButton;
    // Ids start at 2 because the derived list editor uses 1 for its list and tells notifications
    // apart by id.
    const UINT nId = static_cast<UINT>(m_buttons.size()) + 2;
    if (!pButton->Create("", kButtonStyle, CRect(0, 0, 0, 0), this, nId))
    {
        delete pButton;
        return FALSE;
    }
    pButton->borderStyle = CVrxPButton::borderFlat;
    pButton->drawFocus = FALSE;
    pButton->greyWhenDisabled = greyButtons;
    pButton->LoadImagesFromResources(nBitmapId);
    if (lpszTooltip != nullptr)
    {
        CString tip = lpszTooltip;
        if (nKey != 0)
        {
            ACCEL entry = {static_cast<BYTE>(nModifiers | FVIRTKEY), static_cast<WORD>(nKey), 0};
            CString shortcut;
            CVrxPAccelFormatter(&entry).BuildText(shortcut);
            tip += " (" + shortcut + ")";
        }
        pButton->AssignTooltipText(tip);
    }
    const CSize size = pButton->MeasureContent();
    // The first button's size holds for all of them, so the caption's buttons come out equally
    // wide.
    if (m_buttons.empty())
        m_buttonSize = size;
    m_buttons.push_back(pButton);
    // m_keys runs parallel to m_buttons, with 0 for a button without a key. Modifiers sit in the
    // high word: Alt+Up is FALT 0x10 and VK_UP 0x26, stored as 0x00100026.
    m_keys.push_back(nKey != 0 ? (nModifiers << 16) | nKey : 0);
    // The button is already in the list, so its index is the size less one. A button without a
    // code is left to an override of OnCaptionButton.
    if (nCode != 0)
        m_codes[static_cast<int>(m_buttons.size()) - 1] = nCode;
    LayoutCaption();
    return TRUE;
}

BOOL CVrxPListEditorBase::AddStandardButtons(UINT nMask)
{
    struct Standard
    {
        UINT nBit;
        UINT nTooltip;
        UINT nKey;
        UINT nModifiers;
        int nCode;
        UINT nBitmapHighColor;
        UINT nBitmap;
    };
    // The table's order, not the mask's, decides the order in the caption.
    static const Standard standards[] = {
        {buttonNew, VrxPIdsListNew, VK_INSERT, 0, codeNew, VrxPIdbListNewHighColor, VrxPIdbListNew},
        {buttonDelete, VrxPIdsListDelete, VK_DELETE, 0, codeDelete, VrxPIdbListDeleteHighColor, VrxPIdbListDelete},
        {buttonMoveUp, VrxPIdsListMoveUp, VK_UP, FALT, codeMoveUp, VrxPIdbListMoveUpHighColor, VrxPIdbListMoveUp},
        {buttonMoveDown, VrxPIdsListMoveDown, VK_DOWN, FALT, codeMoveDown, VrxPIdbListMoveDownHighColor,
         VrxPIdbListMoveDown},
    };
    const BOOL bHighColor = VrxPGlobals().CanShowHighColorImages();
    for (const Standard& standard : standards)
    {
        if ((nMask & standard.nBit) == 0)
            continue;
        CString tip;
        tip.LoadString(standard.nTooltip);
        if (!AddCaptionButton(bHighColor ? standard.nBitmapHighColor : standard.nBitmap, tip, standard.nKey,
                              standard.nModifiers, standard.nCode))
            return FALSE;
    }
    // Recorded only once all requested buttons exist; while the mask is 0, OnCaptionButton carries
    // out no command.
    m_nStandardButtons |= nMask;
    return TRUE;
}

void CVrxPListEditorBase::LayoutCaption()
{
    const HWND hList = ListWindow();
    if (m_hWnd == NULL || hList == NULL)
        return;
    // Holds the whole client area while the parts are placed; the bottom is cut back to the
    // caption's at the end.
    GetClientRect(&m_rectCaption);
    const HFONT hFont = Font();
    ::SendMessage(hList, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    CClientDC dc(this);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont != NULL ? hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // The caption is a third taller than the font unless the buttons need more: a font height of
    // 13 gives 52 / 3 = 17, which wins over buttons 16 high.
    const int nCaptionHeight = std::max(static_cast<int>(m_buttonSize.cy), static_cast<int>(4 * metrics.tmHeight / 3));
    const int nListTop = m_rectCaption.top + nCaptionHeight;
    int nRight = m_rectCaption.right - 1;
    // Placed from the right, last button first, so they read left to right in the order they were
    // added. With a right edge of 200 and buttons 20 wide, the last starts at 179 and the one
    // before it at 159.
    for (size_t i = 0; i < m_buttons.size(); i++)
    {
        CVrxPButton* pButton = m_buttons[m_buttons.size() - 1 - i];
        pButton->SetWindowPos(nullptr, nRight - m_buttonSize.cx, m_rectCaption.top + 1, m_buttonSize.cx,
                              nCaptionHeight - 2, SWP_NOZORDER | SWP_NOACTIVATE);
        nRight -= m_buttonSize.cx;
    }
    ::SetWindowPos(hList, NULL, m_rectCaption.left, nListTop, m_rectCaption.Width(),
                   std::max(0, static_cast<int>(m_rectCaption.bottom) - nListTop), SWP_NOZORDER | SWP_NOACTIVATE);
    m_rectCaption.bottom = nListTop;
    FitColumnWidth();
}

void CVrxPListEditorBase::OnPaint()
{
    CPaintDC dc(this);
    const CVrxPGlobals& globals = VrxPGlobals();
    dc.FillSolidRect(&m_rectCaption, globals.colorBarFace);
    dc.Draw3dRect(&m_rectCaption, globals.colorBarShade, globals.colorBarLight);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(kCaptionTextInset, 0);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), Font() != NULL ? Font() : ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled() ? globals.colorBarText : globals.colorGrayText);
    dc.DrawText(CaptionText(), &rectText, DT_SINGLELINE | DT_VCENTER);
    ::SelectObject(dc.GetSafeHdc(), hOld);
}

void CVrxPListEditorBase::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    LayoutCaption();
}

BOOL CVrxPListEditorBase::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the caption and the list covers the rest, so erasing first would only flicker.
    return TRUE;
}

void CVrxPListEditorBase::OnSetFocus(CWnd*)
{
    if (const HWND hList = ListWindow())
        ::SetFocus(hList);
}

void CVrxPListEditorBase::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    for (CVrxPButton* pButton : m_buttons)
    {
        // While the whole control is disabled its buttons look grey in any case; enabling it
        // restores the look chosen in greyButtons, which also applies when only a row edit
        // disables them.
        pButton->greyWhenDisabled = bEnable ? greyButtons : TRUE;
        pButton->EnableWindow(bEnable);
    }
    if (const HWND hList = ListWindow())
        ::EnableWindow(hList, bEnable);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

UINT CVrxPListEditorBase::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CVrxPListEditorBase::EnableCaptionButtons(BOOL bEnable)
{
    for (CVrxPButton* pButton : m_buttons)
        pButton->EnableWindow(bEnable);
}

BOOL CVrxPListEditorBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (size_t i = 0; i < m_buttons.size(); i++)
    {
        // Buttons are matched by window handle. A menu or accelerator command has a null lParam
        // and goes to the base class.
        if (reinterpret_cast<HWND>(lParam) != m_buttons[i]->GetSafeHwnd() || lParam == 0)
            continue;
        // The focus returns to the list before the command runs, so the caption keys work again
        // after a mouse click.
        if (const HWND hList = ListWindow())
            ::SetFocus(hList);
        OnCaptionButton(static_cast<int>(i));
        return TRUE;
    }
    return CStatic::OnCommand(wParam, lParam);
}

void CVrxPListEditorBase::OnCaptionButton(int nButton)
{
    const auto code = m_codes.find(nButton);
    // A button outside the code map does nothing here; a derived class handles its own by
    // overriding this method.
    if (m_nStandardButtons == 0 || code == m_codes.end())
        return;
    const int nRow = SelectedRow();
    switch (code->second)
    {
    case codeNew:
        StartNewRow();
        break;
    case codeDelete:
        if (nRow >= 0 && CanDeleteRow(nRow))
            DeleteRow(nRow);
        break;
    case codeMoveUp:
        MoveSelectedRow(-1);
        break;
    case codeMoveDown:
        MoveSelectedRow(1);
        break;
    default:
        break;
    }
}

void CVrxPListEditorBase::MoveSelectedRow(int nStep)
{
    const int nRow = SelectedRow();
    const int nTarget = nRow + nStep;
    // Nothing moves without a selection, above the first row or below the last.
    if (nRow < 0 || nTarget < 0 || nTarget >= RowCount())
        return;
    const HWND hList = ListWindow();
    ::SendMessage(hList, WM_SETREDRAW, FALSE, 0);
    const CString text = RowText(nRow);
    const DWORD_PTR dwData = RowData(nRow);
    // Deleting first makes nTarget the row's final index: moving C down in A B C D leaves A B D,
    // and inserting at 3 gives A B D C. Redrawing is off so that the steps in between do not show,
    // but OnRowSelected can still be called during them.
    DeleteRow(nRow);
    const int nNew = InsertRow(text, dwData, nTarget);
    SelectRow(nNew);
    ::SendMessage(hList, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hList, nullptr, TRUE);
    if (nStep < 0)
        OnRowMovedUp(nNew);
    else
        OnRowMovedDown(nNew);
}

void CVrxPListEditorBase::StartNewRow()
{
    const int nRow = InsertRow("", 0, -1);
    if (nRow < 0)
        return;
    // OnRowEditDone works on the selected row, so the new one must be selected before its edit
    // opens.
    SelectRow(nRow);
    // Set before the edit opens, as the end of the edit reads it. If no edit opens, the null text
    // below removes the row again.
    m_bNewRowPending = TRUE;
    if (!BeginRowEdit(nRow))
        OnRowEditDone(nullptr);
}

void CVrxPListEditorBase::OnRowEditDone(LPCTSTR lpszText)
{
    const int nRow = SelectedRow();
    if (nRow >= 0)
    {
        // Text on a new row reports it as added, on an old row as renamed. An empty or cancelled
        // edit deletes a new row and leaves an old one with its former text.
        if (lpszText != nullptr && *lpszText != '\0')
        {
            SetRowText(nRow, lpszText);
            if (m_bNewRowPending)
                OnRowAdded(nRow);
            else
                OnRowRenamed(nRow);
        }
        else if (m_bNewRowPending)
            DeleteRow(nRow);
    }
    // Cleared on every path, or the next rename would be taken for a new row.
    m_bNewRowPending = FALSE;
}

int CVrxPListEditorBase::ButtonOfKey(UINT nKey, UINT nModifiers) const
{
    // The modifiers must match exactly: with Delete bound alone, Ctrl+Delete finds no button.
    for (size_t i = 0; i < m_keys.size(); i++)
        if (m_keys[i] != 0 && m_keys[i] == ((nModifiers << 16) | nKey))
            return static_cast<int>(i);
    return -1;
}

void CVrxPListEditorBase::OnListKey(UINT nKey, UINT nModifiers)
{
    const int nRow = SelectedRow();
    if (nModifiers != 0 || nRow < 0)
        return;
    // Space is recognised by the character the key yields, F2 by its key code.
    if ((::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR) & 0x7FFF) == ' ' || nKey == VK_F2)
        BeginRowEdit(nRow);
}
