/*
 * Creates the list view and wraps the messages that need a filled-in record. Most methods here
 * zero an LVITEM, set the fields the message reads, and send it; where the message is a general
 * one, the mask names the fields that count. The item data and image accessors go through GetItem
 * and SetItem, so they fail when those do. The object holds no item state of its own.
 */
#include "controls/CListCtrl.h"

#include "gdi/CImageList.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() = default;

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Registers the list view window class, which must be known before CWnd::Create names it.
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    return CWnd::Create(WC_LISTVIEW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList)
{
    const HIMAGELIST hOld = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, nImageList, reinterpret_cast<LPARAM>(pImageList->GetSafeHandle())));
    return hOld != NULL ? CImageList::FromHandle(hOld) : nullptr;
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
    const HIMAGELIST hList = reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, nImageList));
    return hList != NULL ? CImageList::FromHandle(hList) : nullptr;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth)
{
    LVCOLUMN column = {};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    // A width of -1 means not given: without LVCF_WIDTH in the mask the control ignores cx and
    // picks its own width.
    if (nWidth != -1)
    {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    return InsertColumn(nCol, &column);
}

// LVIF_IMAGE is set even for the default nImage of -1. The list view reads that value as
// I_IMAGECALLBACK and asks its parent for the image when it needs one.
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEM item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The control copies at most the buffer's size and does not say how
    // long the text is: the buffer grows until the text leaves room.
    CString text;
    for (int nSize = 256;; nSize *= 2)
    {
        LVITEM item = {};
        item.iSubItem = nSubItem;
        item.cchTextMax = nSize;
        item.pszText = text.GetBufferSetLength(nSize);
        const int nLength = static_cast<int>(SendMessage(LVM_GETITEMTEXT, nItem, reinterpret_cast<LPARAM>(&item)));
        text.ReleaseBuffer(nLength);
        // A count of nSize - 1 may mean the text was cut, so only a smaller one ends the loop. For
        // 300 characters, the first pass returns 255 of 256 and is repeated; the second, with 512,
        // returns 300 and is accepted.
        if (nLength < nSize - 1)
            return text;
    }
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    // The message takes the row from wParam, so only the sub-item and the text are needed here.
    LVITEM item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, nItem, reinterpret_cast<LPARAM>(&item)));
}

// Gives 0 for an item that is not there, the same as for an item whose stored value is 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    // iSubItem stays 0 because the data belongs to the whole item, not to a sub-item.
    LVITEM item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

int CListCtrl::GetItemImage(int nItem) const
{
    LVITEM item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = nItem;
    return GetItem(&item) ? item.iImage : -1;
}

// Only the bits in nMask change. To clear a selection, pass nState 0 with nMask LVIS_SELECTED.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item = {};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, nItem, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    // The message reads the wanted part (an LVIR_ code) from the left field, then overwrites the
    // rectangle; it must be set before sending.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(lpRect)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info = {};
    info.pt = pt;
    const int nItem = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // The flags tell which part of the item was hit, or on which side of the list the point lies.
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return nItem;
}

HWND CListCtrl::EditLabel(int nItem)
{
    // The list view must have the focus before LVM_EDITLABEL, so this order matters.
    SetFocus();
    return reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, nItem));
}
