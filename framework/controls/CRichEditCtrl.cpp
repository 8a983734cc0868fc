/*
 * Loads the rich edit library, creates the control, and converts between its position records and
 * plain values.
 */
#include "controls/CRichEditCtrl.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl::CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The class is registered by its library; kept loaded for the process.
    static HMODULE hLibrary = ::LoadLibrary(_T("riched20.dll"));
    // The load is tried once: the static keeps a null handle too, so after a failure later calls
    // also return FALSE.
    if (hLibrary == nullptr)
        return FALSE;
    return CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    CHARRANGE range = {0, 0};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    nStartChar = range.cpMin;
    nEndChar = range.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    // A range of 0 to -1 selects the whole text.
    CHARRANGE range = {nStartChar, nEndChar};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

CPoint CRichEditCtrl::PosFromChar(UINT nChar) const
{
    POINTL point = {0, 0};
    // The control writes the position into the record, so the message's result is not used.
    SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), nChar);
    return CPoint(point.x, point.y);
}

int CRichEditCtrl::CharFromPos(CPoint pt) const
{
    // Rich edit takes a pointer to the point, not packed coordinates.
    POINTL point = {pt.x, pt.y};
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
}
