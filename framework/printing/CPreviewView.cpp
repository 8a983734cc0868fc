/*
 * Shows the pages of another view as sheets of paper on the screen. SetPrintView prepares a print
 * job with that view and must succeed before pages can be shown; OnDraw then has the view print
 * each displayed page into a bitmap. The paging and zoom commands change the current page, the
 * page count and the zoom flag, from which PageRect works out the layout, and they end in ShowPage
 * to repaint and report the page number. ClosePreview hands the job back to the print view.
 */
#include "printing/CPreviewView.h"

#include "app/CCmdUI.h"
#include "gdi/CDC.h"
#include "printing/CPreviewBar.h"
#include "printing/CPrintInfo.h"
#include "printing/CPrintPreviewState.h"
#include "windows/FrameworkMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace
{
// Room around and between the sheets, and the sheets' shadow.
const int kMargin = 8;
const int kShadow = 3;
// An A4 sheet in tenths of a millimetre, and the edge of it a printer
// cannot reach (about a quarter inch), which stays paper.
const int kSheetWidth = 2100;
const int kSheetHeight = 2970;
const int kUnprintableEdge = 64;
} // namespace

CPreviewView::CPreviewView()
    : m_pPrintView(nullptr), m_pOrigView(nullptr), m_pPreviewInfo(nullptr), m_pPreviewState(nullptr),
      m_pToolBar(nullptr), m_nCurrentPage(1), m_nPages(1), m_nZoomOutPages(1), m_bZoomedIn(FALSE)
{
    // A scroll view needs its mapping mode and sizes before it first draws; a total of 1 by 1
    // leaves nothing to scroll.
    SetScrollSizes(MM_TEXT, CSize(1, 1));
}

CPreviewView::~CPreviewView()
{
    // The view owns both objects, so the state must have been made with new and nothing may use it
    // once this view is gone.
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    // The size equals that of the bitmap OnDraw prints into, so page breaks worked out while
    // preparing match what is drawn.
    m_pPreviewInfo->m_rectDraw = CRect(CPoint(0, 0), PrintableArea().Size());
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo))
        return FALSE;
    // Any preview count other than 2 is shown as a single page.
    m_nPages = m_pPreviewInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    m_nZoomOutPages = m_nPages;
    m_nCurrentPage = std::max<UINT>(m_pPreviewInfo->GetMinPage(), 1);
    HDC hScreen = ::GetDC(NULL);
    CDC* pScreen = CDC::FromHandle(hScreen);
    pPrintView->OnBeginPrinting(pScreen, m_pPreviewInfo);
    ::ReleaseDC(NULL, hScreen);
    return TRUE;
}

CSize CPreviewView::PageSize() const
{
    HDC hScreen = ::GetDC(NULL);
    // There are 254 tenths of a millimetre in an inch. At 96 dots per inch the sheet is 794 by
    // 1123 pixels.
    const CSize size(::MulDiv(kSheetWidth, ::GetDeviceCaps(hScreen, LOGPIXELSX), 254),
                     ::MulDiv(kSheetHeight, ::GetDeviceCaps(hScreen, LOGPIXELSY), 254));
    ::ReleaseDC(NULL, hScreen);
    return size;
}

CRect CPreviewView::PrintableArea() const
{
    HDC hScreen = ::GetDC(NULL);
    const int cx = ::MulDiv(kUnprintableEdge, ::GetDeviceCaps(hScreen, LOGPIXELSX), 254);
    const int cy = ::MulDiv(kUnprintableEdge, ::GetDeviceCaps(hScreen, LOGPIXELSY), 254);
    ::ReleaseDC(NULL, hScreen);
    const CSize page = PageSize();
    // At 96 dots per inch the edge is 24 pixels, so the area runs from 24, 24 to 770, 1099.
    return CRect(cx, cy, page.cx - cx, page.cy - cy);
}

BOOL CPreviewView::HasPage(UINT nPage) const
{
    return m_pPreviewInfo != nullptr && nPage >= m_pPreviewInfo->GetMinPage() && nPage <= m_pPreviewInfo->GetMaxPage();
}

CRect CPreviewView::PageRect(UINT nIndex) const
{
    // A slot past the last page gives an empty rectangle, which OnDraw skips; the other sheet
    // still keeps its place in a two-page layout.
    if (nIndex >= m_nPages || !HasPage(m_nCurrentPage + nIndex))
        return CRect();
    const CSize page = PageSize();
    // Zoomed in, the sheet has its full size and does not depend on the client area;
    // UpdateScrollSizes allows for the same margins.
    if (m_bZoomedIn)
        return CRect(CPoint(kMargin, kMargin), page);
    CRect rectClient;
    GetClientRect(&rectClient);
    // One margin goes on each side and one between sheets. In a client area of 1000 by 600 with
    // two pages, each sheet may be (1000 - 24) / 2 = 488 wide and 584 high.
    const int nRoomX = (rectClient.Width() - static_cast<int>(m_nPages + 1) * kMargin) / static_cast<int>(m_nPages);
    const int nRoomY = rectClient.Height() - 2 * kMargin;
    if (nRoomX <= 0 || nRoomY <= 0)
        return CRect();
    // Scaled to the narrower fit, the sheets keep their proportions.
    int cx = nRoomX;
    int cy = ::MulDiv(nRoomX, page.cy, page.cx);
    // In that example a width of 488 would need a height of 690, which is over 584, so the height
    // decides and the sheet becomes 413 by 584.
    if (cy > nRoomY)
    {
        cy = nRoomY;
        cx = ::MulDiv(nRoomY, page.cx, page.cy);
    }
    const int nAllWidth = static_cast<int>(m_nPages) * cx + static_cast<int>(m_nPages - 1) * kMargin;
    // The sheets are centred as a group: two of 413 with a margin make 834, so the first starts at
    // 83 and the second at 83 + 421 = 504.
    const int x = (rectClient.Width() - nAllWidth) / 2 + static_cast<int>(nIndex) * (cx + kMargin);
    const int y = (rectClient.Height() - cy) / 2;
    return CRect(x, y, x + cx, y + cy);
}

CRect CPreviewView::PrintableRect(UINT nIndex) const
{
    const CRect rectSheet = PageRect(nIndex);
    if (rectSheet.IsRectEmpty())
        return rectSheet;
    const CSize page = PageSize();
    const CRect area = PrintableArea();
    // Each edge is scaled separately from the full page to the sheet. On a sheet 413 wide starting
    // at 83, the edges 24 and 770 of a 794 page land at 95 and 484.
    return CRect(rectSheet.left + ::MulDiv(area.left, rectSheet.Width(), page.cx),
                 rectSheet.top + ::MulDiv(area.top, rectSheet.Height(), page.cy),
                 rectSheet.left + ::MulDiv(area.right, rectSheet.Width(), page.cx),
                 rectSheet.top + ::MulDiv(area.bottom, rectSheet.Height(), page.cy));
}

// Each page is printed at full size into a bitmap of the sheet's printable
// area, whatever mapping the printing view chooses, and the bitmap is
// shrunk onto that area of its sheet.
void CPreviewView::OnDraw(CDC* pDC)
{
    HDC hDC = pDC->GetSafeHdc();
    CRect rectClient;
    GetClientRect(&rectClient);
    const CSize total = GetTotalSize();
    // The larger of client area and scroll total is filled, so the background is covered wherever
    // a zoomed page is scrolled.
    CRect rectAll(0, 0, std::max<int>(rectClient.Width(), total.cx), std::max<int>(rectClient.Height(), total.cy));
    ::FillRect(hDC, &rectAll, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    if (m_pPrintView == nullptr || m_pPreviewInfo == nullptr)
        return;
    const CSize printable = PrintableArea().Size();
    for (UINT i = 0; i < m_nPages; i++)
    {
        const CRect rectSheet = PageRect(i);
        if (rectSheet.IsRectEmpty())
            continue;
        // Drawn before the sheet and moved by 3 pixels, the shadow stays visible along the right
        // and bottom edges.
        CRect rectShadow = rectSheet;
        rectShadow.OffsetRect(kShadow, kShadow);
        ::FillRect(hDC, &rectShadow, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::FillRect(hDC, &rectSheet, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));

        CDC dcPage;
        dcPage.CreateCompatibleDC(pDC);
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, printable.cx, printable.cy);
        // The old bitmap is kept to be selected back at the end, because a bitmap cannot be
        // deleted while a device context holds it.
        HGDIOBJ hOld = ::SelectObject(dcPage.GetSafeHdc(), hBitmap);
        const CRect rectPage(CPoint(0, 0), printable);
        ::FillRect(dcPage.GetSafeHdc(), &rectPage, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        dcPage.m_bPrinting = TRUE;
        // The page number and drawing area are set again for each page before the view's calls, so
        // what the view changed in them for one page does not carry over to the next.
        m_pPreviewInfo->m_nCurPage = m_nCurrentPage + i;
        m_pPreviewInfo->m_rectDraw = rectPage;
        // StretchBlt reads its source in logical units, so the mapping the print view sets must be
        // undone first, or the wrong part of the bitmap would be copied.
        const int nSaved = ::SaveDC(dcPage.GetSafeHdc());
        m_pPrintView->OnPrepareDC(&dcPage, m_pPreviewInfo);
        m_pPrintView->OnPrint(&dcPage, m_pPreviewInfo);
        ::RestoreDC(dcPage.GetSafeHdc(), nSaved);
        const CRect rectInk = PrintableRect(i);
        ::SetStretchBltMode(hDC, HALFTONE);
        ::StretchBlt(hDC, rectInk.left, rectInk.top, rectInk.Width(), rectInk.Height(), dcPage.GetSafeHdc(), 0, 0,
                     printable.cx, printable.cy, SRCCOPY);
        ::SelectObject(dcPage.GetSafeHdc(), hOld);
        ::DeleteObject(hBitmap);
        ::FrameRect(hDC, &rectSheet, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // Zoomed out, the sheets are scaled and centred in the client area, so a new size moves them
    // all and the whole view is painted again.
    Invalidate(TRUE);
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_NEXT:
        // The keys share the command handlers, which check the page range themselves.
        OnNextPage();
        return;
    case VK_PRIOR:
        OnPrevPage();
        return;
    case VK_ESCAPE:
        // Posted: closing destroys this view.
        PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    default:
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

CString CPreviewView::PageNumberText(UINT nPage, UINT nPagesDisplayed) const
{
    CString strText;
    if (m_pPreviewInfo == nullptr)
        return strText;
    const CString& strDesc = m_pPreviewInfo->m_strPageDesc;
    const int nFirstEnd = strDesc.Find('\n');
    // The description holds the one-page format, a newline, then the range format. With "Page
    // %u\nPages %u-%u\n", page 3 alone gives "Page 3" and two pages from 3 give "Pages 3-4".
    // Without a newline there is no range format and the range text is empty.
    const CString strFormat = nPagesDisplayed == 1 ? (nFirstEnd < 0 ? strDesc : strDesc.Left(nFirstEnd))
                                                   : (nFirstEnd < 0 ? CString() : strDesc.Mid(nFirstEnd + 1));
    const int nLineEnd = strFormat.Find('\n');
    const CString strLine = nLineEnd < 0 ? strFormat : strFormat.Left(nLineEnd);
    if (strLine.IsEmpty())
        return strText;
    if (nPagesDisplayed == 1)
        strText.Format(strLine, nPage);
    else
        strText.Format(strLine, nPage, nPage + nPagesDisplayed - 1);
    return strText;
}

void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    const CString strText = PageNumberText(nPage, nPagesDisplayed);
    if (strText.IsEmpty())
        return;
    // The message is sent, so the local string outlives its use by the frame.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strText)));
}

void CPreviewView::ShowPage(UINT nPage)
{
    m_nCurrentPage = nPage;
    Invalidate(TRUE);
    UINT nShown = 0;
    // Counts the sheets that really have a page. Two-page display switched on at page 5 of 5
    // counts one, so the text uses the one-page format.
    for (UINT i = 0; i < m_nPages && HasPage(nPage + i); i++)
        nShown++;
    OnDisplayPageNumber(nPage, std::max<UINT>(nShown, 1));
}

void CPreviewView::UpdateScrollSizes()
{
    const CSize page = PageSize();
    if (m_bZoomedIn)
        SetScrollSizes(MM_TEXT, CSize(page.cx + 2 * kMargin, page.cy + 2 * kMargin));
    else
        SetScrollSizes(MM_TEXT, CSize(1, 1));
}

void CPreviewView::OnPreviewClose()
{
    ClosePreview();
}

void CPreviewView::ClosePreview()
{
    if (m_pPrintView == nullptr)
    {
        DestroyWindow();
        return;
    }
    CView* pPrintView = m_pPrintView;
    // Ending the preview can destroy this view, so what follows the call uses this local handle
    // and no member.
    HDC hScreen = ::GetDC(NULL);
    pPrintView->OnEndPrintPreview(CDC::FromHandle(hScreen), m_pPreviewInfo, CPoint(0, 0), this);
    ::ReleaseDC(NULL, hScreen);
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = m_nPages == 1 ? 2 : 1;
    // Kept apart from m_nPages, which zooming in sets to 1, so that zooming out can bring the
    // count back.
    m_nZoomOutPages = m_nPages;
    m_bZoomedIn = FALSE;
    UpdateScrollSizes();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnNextPage()
{
    // Moves on by one page even when two are shown, as long as a page follows the last one
    // displayed. With three pages, 1 and 2 become 2 and 3, and there it stops.
    if (HasPage(m_nCurrentPage + m_nPages))
        ShowPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > 1 && HasPage(m_nCurrentPage - 1))
        ShowPage(m_nCurrentPage - 1);
}

// The preview ends first; the frame then prints as its print command does.
void CPreviewView::OnPreviewPrint()
{
    // The frame is looked up first, since this view may no longer exist after ClosePreview.
    // Posting lets this handler return before the print command runs.
    CFrameWnd* pFrame = GetParentFrame();
    ClosePreview();
    if (pFrame != nullptr)
        pFrame->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnZoomIn()
{
    if (m_bZoomedIn)
        return;
    m_bZoomedIn = TRUE;
    // Of two sheets shown, the first, the current page, is the one enlarged.
    m_nPages = 1;
    UpdateScrollSizes();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnZoomOut()
{
    if (!m_bZoomedIn)
        return;
    m_bZoomedIn = FALSE;
    m_nPages = m_nZoomOutPages;
    UpdateScrollSizes();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // A job whose last page is 1 has no second sheet to show, and while zoomed in the display
    // stays at one page.
    pCmdUI->Enable(!m_bZoomedIn && m_pPreviewInfo != nullptr && m_pPreviewInfo->GetMaxPage() != 1);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    // The same test as in OnNextPage, so the button is enabled just when the command would move;
    // the two should change together.
    pCmdUI->Enable(HasPage(m_nCurrentPage + m_nPages));
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage > 1 && HasPage(m_nCurrentPage - 1));
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bZoomedIn);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bZoomedIn);
}
