/*
 * Keeps one check value per row in m_checks, beside the strings held by the list window, and
 * paints and toggles the boxes itself. WindowProc handles clicks on boxes and the Space key,
 * passes the rest to CListBox, and then lets KeepChecksInStep adjust m_checks. Toggles by the user
 * go through ToggleByUser, which asks AllowsCheck, stores the value with SetCheck and notifies the
 * parent. CheckBoxRect and DrawItem compute the same box position separately, so a change to one
 * must be made in the other.
 */
#include "controls/CCheckListBox.h"

#include "gdi/CDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace
{
const int kBoxSize = 13;
const int kBoxMargin = 2;
} // namespace

CCheckListBox::CCheckListBox() = default;

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_checks.size()))
        return;
    m_checks[static_cast<size_t>(nIndex)] = nCheck;
    if (m_hWnd == NULL)
        return;
    CRect rect = CheckBoxRect(nIndex);
    // No background erase is needed, as DrawItem fills the row itself.
    InvalidateRect(&rect, FALSE);
}

int CCheckListBox::GetCheck(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_checks.size()) ? m_checks[static_cast<size_t>(nIndex)] : 0;
}

CRect CCheckListBox::CheckBoxRect(int nIndex) const
{
    CRect row;
    GetItemRect(nIndex, &row);
    // In a row 18 high, (18 - 13) / 2 = 2, so the box covers y from 2 up to 15 below the row's
    // top.
    const int y = row.top + (row.Height() - kBoxSize) / 2;
    return CRect(row.left + kBoxMargin, y, row.left + kBoxMargin + kBoxSize, y + kBoxSize);
}

int CCheckListBox::RowOfCheckBox(CPoint point) const
{
    // ItemFromPoint answers with the nearest row, so both bOutside and the box rectangle have to
    // confirm the hit.
    BOOL bOutside = TRUE;
    const int nIndex = static_cast<int>(ItemFromPoint(point, bOutside));
    return !bOutside && CheckBoxRect(nIndex).PtInRect(point) ? nIndex : -1;
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = rowHeight;
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int nIndex = static_cast<int>(lpDrawItemStruct->itemID);
    // An empty list can ask for drawing with itemID -1, which turns negative as an int.
    if (nIndex < 0)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect row = lpDrawItemStruct->rcItem;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const int nBoxTop = row.top + (row.Height() - kBoxSize) / 2;
    CRect box(row.left + kBoxMargin, nBoxTop, row.left + kBoxMargin + kBoxSize, nBoxTop + kBoxSize);
    CRect text(box.right + kBoxMargin, row.top, row.right, row.bottom);
    pDC->FillSolidRect(&row, ::GetSysColor(COLOR_WINDOW));
    pDC->FillSolidRect(&text, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int nCheck = GetCheck(nIndex);
    UINT nState = DFCS_FLAT | (nCheck != 0 ? DFCS_CHECKED : 0) | (AllowsCheck(nIndex) ? 0 : DFCS_INACTIVE);
    nState |= nCheck == 2 ? DFCS_BUTTON3STATE : DFCS_BUTTONCHECK;
    ::DrawFrameControl(pDC->GetSafeHdc(), &box, DFC_BUTTON, nState);
    CString label;
    GetText(nIndex, label);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    text.left += kBoxMargin;
    pDC->DrawText(label, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(&text);
}

BOOL CCheckListBox::ToggleByUser(int nIndex)
{
    if (!AllowsCheck(nIndex))
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return FALSE;
    }
    // A value of 2 also goes to 0, so the user can clear an indeterminate box but cannot set one.
    SetCheck(nIndex, GetCheck(nIndex) == 0 ? 1 : 0);
    // The parent is told after the change, so its handler already reads the new value from
    // GetCheck.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), checkChange), reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}

void CCheckListBox::KeepChecksInStep(UINT message, WPARAM wParam, LRESULT result)
{
    if ((message == LB_ADDSTRING || message == LB_INSERTSTRING) && result >= 0)
    {
        // A sorted list chooses the row itself, so the place comes from the result. The cap keeps
        // the insertion inside the vector.
        const size_t nAt = std::min(static_cast<size_t>(result), m_checks.size());
        m_checks.insert(m_checks.begin() + static_cast<std::ptrdiff_t>(nAt), 0);
        OnRowInserted(static_cast<int>(nAt));
    }
    else if (message == LB_DELETESTRING && result >= 0 && wParam < m_checks.size())
    {
        // The result of a delete is the number of rows left; the deleted row is in wParam.
        m_checks.erase(m_checks.begin() + static_cast<std::ptrdiff_t>(wParam));
        OnRowDeleted(static_cast<int>(wParam));
    }
    else if (message == LB_RESETCONTENT)
    {
        m_checks.clear();
        OnRowsCleared();
    }
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    // A quick second press arrives as a double click, and handling it alike lets it toggle too.
    case WM_LBUTTONDBLCLK:
    {
        SetFocus();
        // The casts to short keep negative coordinates negative: 0xFFFF becomes -1, not 65535.
        const int nIndex = RowOfCheckBox(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        if (nIndex >= 0)
        {
            if (GetCurSel() != nIndex)
            {
                SetCurSel(nIndex);
                // SetCurSel sends no notification, so LBN_SELCHANGE is sent by hand, ahead of
                // checkChange.
                if (CWnd* pParent = GetParent())
                    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                                         reinterpret_cast<LPARAM>(m_hWnd));
            }
            ToggleByUser(nIndex);
            return 0;
        }
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
        {
            const int nCaret = GetCaretIndex();
            if (nCaret >= 0 && nCaret < GetCount())
                ToggleByUser(nCaret);
            return 0;
        }
        break;
    case WM_CHAR:
        // Space also produces WM_CHAR, which the list would otherwise take as a search character.
        if (wParam == ' ')
            return 0;
        break;
    default:
        break;
    }
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    // This must follow the base class call, whose result tells where a string went.
    KeepChecksInStep(message, wParam, result);
    return result;
}
