#include "toolbars/customize/CVrxPListEditor.h"

#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPButton.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVrxPListEditor, CStatic)

BEGIN_MESSAGE_MAP(CVrxPListEditor, CStatic)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace
{
// Visible child push button, owner-drawn.
const DWORD kButtonStyle = 0x5000000B;
// Visible child report view: single selection, selection always shown,
// label editing, no column header.
const DWORD kListStyle = 0x5000420D;
// The caption text stands this far in from either side.
const int kCaptionTextInset = 5;

UINT ModifierState()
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
} // namespace

CVrxPListEditor::CVrxPListEditor()
    : m_buttonSize(0, 0), m_nStandardButtons(0), m_bNewRowPending(FALSE), m_nBrowseMode(CVrxPBrowseEdit::modeNone),
      m_hOwnFont(NULL), m_pointPressed(-1, -1)
{
}

CVrxPListEditor::~CVrxPListEditor()
{
    for (CVrxPButton* pButton : m_buttons)
        delete pButton;
    if (m_hOwnFont != NULL)
        ::DeleteObject(m_hOwnFont);
}

// The control keeps a copy of the font: the caller may delete its own
// once it has set it.
LRESULT CVrxPListEditor::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    Default();
    if (m_hOwnFont != NULL)
        ::DeleteObject(m_hOwnFont);
    m_hOwnFont = NULL;
    LOGFONTA logFont;
    const HFONT hGiven = reinterpret_cast<HFONT>(wParam);
    if (hGiven != NULL && ::GetObjectA(hGiven, sizeof(logFont), &logFont) == sizeof(logFont))
        m_hOwnFont = ::CreateFontIndirectA(&logFont);
    LayoutCaption();
    if (LOWORD(lParam) != 0)
    {
        Invalidate();
        UpdateWindow();
    }
    return 0;
}

LRESULT CVrxPListEditor::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hOwnFont);
}

int CVrxPListEditor::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (CreateListWindow())
        LayoutCaption();
    return 0;
}

void CVrxPListEditor::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (CreateListWindow())
        LayoutCaption();
}

BOOL CVrxPListEditor::CreateListWindow()
{
    if (m_list.GetSafeHwnd() != NULL)
        return TRUE;
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    if (!m_list.CreateEx(WS_EX_CLIENTEDGE, WC_LISTVIEW, "", kListStyle, CRect(0, 0, 0, 0), this, listId))
        return FALSE;
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, -1);
    return TRUE;
}

HFONT CVrxPListEditor::Font() const
{
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (hFont == NULL && GetParent() != nullptr)
        hFont = reinterpret_cast<HFONT>(GetParent()->SendMessage(WM_GETFONT));
    return hFont;
}

BOOL CVrxPListEditor::AddCaptionButton(UINT nBitmapId, LPCTSTR lpszTooltip, UINT nKey, UINT nModifiers, int nCode)
{
    if (m_hWnd == NULL)
        return FALSE;
    CVrxPButton* pButton = new CVrxPButton;
    const UINT nId = static_cast<UINT>(m_buttons.size()) + 2;
    if (!pButton->Create("", kButtonStyle, CRect(0, 0, 0, 0), this, nId))
    {
        delete pButton;
        return FALSE;
    }
    pButton->borderStyle = CVrxPButton::borderFlat;
    pButton->drawFocus = FALSE;
    pButton->greyWhenDisabled = FALSE;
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
    if (m_buttons.empty())
        m_buttonSize = size;
    m_buttons.push_back(pButton);
    m_keys.push_back(nKey != 0 ? (nModifiers << 16) | nKey : 0);
    if (nCode != 0)
        m_codes[static_cast<int>(m_buttons.size()) - 1] = nCode;
    LayoutCaption();
    return TRUE;
}

BOOL CVrxPListEditor::AddStandardButtons(UINT nMask)
{
    struct Standard
    {
        UINT nBit;
        UINT nTooltip;
        UINT nKey;
        UINT nModifiers;
        int nCode;
        UINT nBitmap;
    };
    static const Standard standards[] = {
        {buttonNew, VrxPIdsListNew, VK_INSERT, 0, codeNew, VrxPIdbListNew},
        {buttonDelete, VrxPIdsListDelete, VK_DELETE, 0, codeDelete, VrxPIdbListDelete},
        {buttonMoveUp, VrxPIdsListMoveUp, VK_UP, FALT, codeMoveUp, VrxPIdbListMoveUp},
        {buttonMoveDown, VrxPIdsListMoveDown, VK_DOWN, FALT, codeMoveDown, VrxPIdbListMoveDown},
    };
    for (const Standard& standard : standards)
    {
        if ((nMask & standard.nBit) == 0)
            continue;
        CString tip;
        tip.LoadString(standard.nTooltip);
        if (!AddCaptionButton(standard.nBitmap, tip, standard.nKey, standard.nModifiers, standard.nCode))
            return FALSE;
    }
    m_nStandardButtons |= nMask;
    return TRUE;
}

void CVrxPListEditor::LayoutCaption()
{
    if (m_hWnd == NULL || m_list.GetSafeHwnd() == NULL)
        return;
    GetClientRect(&m_rectCaption);
    const HFONT hFont = Font();
    m_list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    CClientDC dc(this);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont != NULL ? hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(dc.GetSafeHdc(), &metrics);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    const int nCaptionHeight = std::max(static_cast<int>(m_buttonSize.cy), static_cast<int>(4 * metrics.tmHeight / 3));
    const int nListTop = m_rectCaption.top + nCaptionHeight;
    int nRight = m_rectCaption.right - 1;
    for (size_t i = 0; i < m_buttons.size(); i++)
    {
        CVrxPButton* pButton = m_buttons[m_buttons.size() - 1 - i];
        pButton->SetWindowPos(nullptr, nRight - m_buttonSize.cx, m_rectCaption.top + 1, m_buttonSize.cx,
                              nCaptionHeight - 2, SWP_NOZORDER | SWP_NOACTIVATE);
        nRight -= m_buttonSize.cx;
    }
    m_list.SetWindowPos(nullptr, m_rectCaption.left, nListTop, m_rectCaption.Width(),
                        std::max(0, static_cast<int>(m_rectCaption.bottom) - nListTop), SWP_NOZORDER | SWP_NOACTIVATE);
    m_rectCaption.bottom = nListTop;
    FitColumnWidth();
}

void CVrxPListEditor::FitColumnWidth()
{
    CRect rect;
    m_list.GetClientRect(&rect);
    m_list.SetColumnWidth(0, rect.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL));
}

void CVrxPListEditor::OnPaint()
{
    CPaintDC dc(this);
    const CVrxPGlobals& globals = VrxPGlobals();
    dc.FillSolidRect(&m_rectCaption, globals.colorBarFace);
    dc.Draw3dRect(&m_rectCaption, globals.colorBarShade, globals.colorBarLight);
    CString text;
    GetWindowText(text);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(kCaptionTextInset, 0);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), Font() != NULL ? Font() : ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled() ? globals.colorBarText : globals.colorGrayText);
    dc.DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER);
    ::SelectObject(dc.GetSafeHdc(), hOld);
}

void CVrxPListEditor::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    LayoutCaption();
}

BOOL CVrxPListEditor::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPListEditor::OnSetFocus(CWnd*)
{
    if (m_list.GetSafeHwnd() != NULL)
        m_list.SetFocus();
}

void CVrxPListEditor::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    for (CVrxPButton* pButton : m_buttons)
    {
        pButton->greyWhenDisabled = !bEnable;
        pButton->EnableWindow(bEnable);
    }
    m_list.EnableWindow(bEnable);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

UINT CVrxPListEditor::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CVrxPListEditor::EnableCaptionButtons(BOOL bEnable)
{
    for (CVrxPButton* pButton : m_buttons)
        pButton->EnableWindow(bEnable);
}

BOOL CVrxPListEditor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (size_t i = 0; i < m_buttons.size(); i++)
    {
        if (reinterpret_cast<HWND>(lParam) != m_buttons[i]->GetSafeHwnd() || lParam == 0)
            continue;
        m_list.SetFocus();
        OnCaptionButton(static_cast<int>(i));
        return TRUE;
    }
    return CStatic::OnCommand(wParam, lParam);
}

void CVrxPListEditor::OnCaptionButton(int nButton)
{
    const auto code = m_codes.find(nButton);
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

void CVrxPListEditor::MoveSelectedRow(int nStep)
{
    const int nRow = SelectedRow();
    const int nTarget = nRow + nStep;
    if (nRow < 0 || nTarget < 0 || nTarget >= RowCount())
        return;
    m_list.SetRedraw(FALSE);
    const CString text = RowText(nRow);
    const DWORD_PTR dwData = RowData(nRow);
    DeleteRow(nRow);
    const int nNew = InsertRow(text, dwData, nTarget);
    SelectRow(nNew);
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
    if (nStep < 0)
        OnRowMovedUp(nNew);
    else
        OnRowMovedDown(nNew);
}

int CVrxPListEditor::InsertRow(LPCTSTR lpszText, DWORD_PTR dwData, int nIndex)
{
    if (m_list.GetSafeHwnd() == NULL)
        return -1;
    // The list asks for the row's image when it shows it.
    const int nRow = m_list.InsertItem(nIndex < 0 ? m_list.GetItemCount() : nIndex, lpszText, I_IMAGECALLBACK);
    if (nRow < 0)
        return -1;
    m_list.SetItemData(nRow, dwData);
    if (nRow == 0)
        SelectRow(0);
    return nRow;
}

BOOL CVrxPListEditor::DeleteRow(int nIndex)
{
    if (m_list.GetSafeHwnd() == NULL)
        return FALSE;
    const BOOL bWasSelected = SelectedRow() == nIndex;
    if (!m_list.DeleteItem(nIndex))
        return FALSE;
    if (bWasSelected && RowCount() > 0)
        SelectRow(std::min(nIndex, RowCount() - 1));
    return TRUE;
}

int CVrxPListEditor::RowCount() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemCount() : -1;
}

int CVrxPListEditor::SelectedRow() const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

BOOL CVrxPListEditor::SelectRow(int nIndex)
{
    if (m_list.GetSafeHwnd() == NULL ||
        !m_list.SetItemState(nIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED))
        return FALSE;
    m_list.EnsureVisible(nIndex, FALSE);
    return TRUE;
}

CString CVrxPListEditor::RowText(int nIndex) const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemText(nIndex, 0) : CString();
}

void CVrxPListEditor::SetRowText(int nIndex, LPCTSTR lpszText)
{
    m_list.SetItemText(nIndex, 0, lpszText);
}

DWORD_PTR CVrxPListEditor::RowData(int nIndex) const
{
    return m_list.GetSafeHwnd() != NULL ? m_list.GetItemData(nIndex) : 0;
}

void CVrxPListEditor::SetRowData(int nIndex, DWORD_PTR dwData)
{
    m_list.SetItemData(nIndex, dwData);
}

BOOL CVrxPListEditor::BeginRowEdit(int nIndex)
{
    if (m_hWnd == NULL || m_list.GetSafeHwnd() == NULL)
        return FALSE;
    m_rowEditor.editing = FALSE;
    m_rowEditor.owner = nullptr;
    m_list.SetFocus();
    HWND hEdit = m_list.EditLabel(nIndex);
    if (hEdit == NULL)
        return FALSE;
    if (m_rowEditor.GetSafeHwnd() != NULL)
        m_rowEditor.UnsubclassWindow();
    m_rowEditor.SubclassWindow(hEdit);
    m_rowEditor.ShowBrowseButton(m_nBrowseMode != CVrxPBrowseEdit::modeNone, "...");
    CRect list;
    m_list.GetClientRect(&list);
    CRect edit;
    m_rowEditor.GetWindowRect(&edit);
    const int nWidth = list.Width() - 2 * ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXVSCROLL);
    m_rowEditor.SetWindowPos(nullptr, 0, 0, nWidth, edit.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_rowEditor.owner = this;
    m_rowEditor.editing = TRUE;
    EnableCaptionButtons(FALSE);
    return TRUE;
}

void CVrxPListEditor::StartNewRow()
{
    const int nRow = InsertRow("", 0, -1);
    if (nRow < 0)
        return;
    SelectRow(nRow);
    m_bNewRowPending = TRUE;
    if (!BeginRowEdit(nRow))
        OnRowEditDone(nullptr);
}

void CVrxPListEditor::OnRowEditDone(LPCTSTR lpszText)
{
    const int nRow = SelectedRow();
    if (nRow >= 0)
    {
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
    m_bNewRowPending = FALSE;
}

int CVrxPListEditor::ButtonOfKey(UINT nKey, UINT nModifiers) const
{
    for (size_t i = 0; i < m_keys.size(); i++)
        if (m_keys[i] != 0 && m_keys[i] == ((nModifiers << 16) | nKey))
            return static_cast<int>(i);
    return -1;
}

// A click on the label of the row that is selected and focused renames it
// at once, through the row editor, as F2 does.
BOOL CVrxPListEditor::ClickEditsRow(const MSG* pMsg)
{
    const HWND hList = m_list.GetSafeHwnd();
    if (hList == NULL || pMsg->hwnd != hList)
        return FALSE;
    const CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        m_pointPressed = CPoint(-1, -1);
        if (m_list.GetEditControl() != NULL || ::GetFocus() != hList)
            return FALSE;
        UINT nFlags = 0;
        const int nRow = m_list.HitTest(point, &nFlags);
        const UINT nBoth = LVIS_SELECTED | LVIS_FOCUSED;
        if (nRow < 0 || (nFlags & LVHT_ONITEMLABEL) == 0 || m_list.GetItemState(nRow, nBoth) != nBoth)
            return FALSE;
        m_pointPressed = point;
        m_list.SetCapture();
        return TRUE;
    }
    if (pMsg->message != WM_LBUTTONUP || m_pointPressed.x == -1)
        return FALSE;
    ::ReleaseCapture();
    const int nRow = m_list.HitTest(point);
    if (nRow >= 0 && std::abs(point.x - m_pointPressed.x) < ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(point.y - m_pointPressed.y) < ::GetSystemMetrics(SM_CYDRAG))
        BeginRowEdit(nRow);
    m_pointPressed = CPoint(-1, -1);
    return TRUE;
}

BOOL CVrxPListEditor::PreTranslateMessage(MSG* pMsg)
{
    if (ClickEditsRow(pMsg))
        return TRUE;
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && pMsg->hwnd == m_list.GetSafeHwnd())
    {
        const int nButton = ButtonOfKey(static_cast<UINT>(pMsg->wParam), ModifierState());
        if (nButton >= 0)
        {
            OnCaptionButton(nButton);
            return TRUE;
        }
    }
    return CStatic::PreTranslateMessage(pMsg);
}

void CVrxPListEditor::OnListKey(UINT nKey, UINT nModifiers)
{
    const int nRow = SelectedRow();
    if (nModifiers != 0 || nRow < 0)
        return;
    if ((::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR) & 0x7FFF) == ' ' || nKey == VK_F2)
        BeginRowEdit(nRow);
}

BOOL CVrxPListEditor::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom != listId)
        return CStatic::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    switch (pHeader->code)
    {
    case LVN_ENDLABELEDIT:
    {
        const NMLVDISPINFO* pInfo = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        m_rowEditor.editing = FALSE;
        m_rowEditor.owner = nullptr;
        OnRowEditDone(pInfo->item.pszText);
        EnableCaptionButtons(TRUE);
        // The row's text was set above, or the row is gone.
        *pResult = FALSE;
        return TRUE;
    }
    case NM_DBLCLK:
        if ((m_nStandardButtons & buttonNew) != 0 && SelectedRow() < 0)
            StartNewRow();
        else if (SelectedRow() >= 0)
            BeginRowEdit(SelectedRow());
        return TRUE;
    case LVN_KEYDOWN:
        OnListKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey, ModifierState());
        return TRUE;
    case LVN_GETDISPINFO:
    {
        NMLVDISPINFO* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if ((pInfo->item.mask & LVIF_IMAGE) != 0)
            pInfo->item.iImage = RowImage(&pInfo->item);
        return TRUE;
    }
    case LVN_ITEMCHANGED:
    {
        const NMLISTVIEW* pChange = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((pChange->uChanged & LVIF_STATE) != 0 && ((pChange->uNewState ^ pChange->uOldState) & LVIS_SELECTED) != 0)
            OnRowSelected();
        return TRUE;
    }
    default:
        return CStatic::OnNotify(wParam, lParam, pResult);
    }
}
