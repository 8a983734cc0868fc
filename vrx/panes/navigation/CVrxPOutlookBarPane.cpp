/*
 * Places a column of buttons in a page, scrolls it by whole buttons, paints its background and
 * moves the pane between outlook bars. Scrolling rests on two values that must change together:
 * the index of the first visible button and the column's pixel offset, which LayoutButtons turns
 * into button rectangles and into which scroll buttons show. A press on a scroll button is caught
 * in PreTranslateMessage, which scrolls once and starts a timer that OnTimer repeats on. A mouse
 * drag uses HitTestDropTarget, OnBeforeDock, which records the home bar, and DockByMethod. Button
 * images go into one list shared between panes.
 */
#include "panes/navigation/CVrxPOutlookBarPane.h"

#include "app/ResourceChain.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/panes/CVrxPDockingCBWrapper.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CBrush.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CVrxPOutlookWnd.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/VrxPToolBarResources.h"
#include "windows/CMenu.h"

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(CVrxPOutlookBarPane, CVrxPToolBar, 1)

BEGIN_MESSAGE_MAP(CVrxPOutlookBarPane, CVrxPToolBar)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr int upperGlyph = 24;
constexpr int lowerGlyph = 13;
// The gripper and border bits a pane never shows.
constexpr DWORD paneBarStyleMask = 0xFFBFF0FF;
} // namespace

CVrxPOutlookBarPane::CVrxPOutlookBarPane() : backColor(VrxPGlobals().colorShade)
{
    // A pane's buttons show their labels until the pane is told otherwise.
    ShowTextLabels(TRUE);
    for (CVrxPButton* pButton : {&m_scrollUp, &m_scrollDown})
    {
        pButton->borderStyle = CVrxPButton::border3D;
        pButton->drawFocus = FALSE;
    }
}

CVrxPOutlookBarPane::~CVrxPOutlookBarPane()
{
    // Only the bitmap loaded from a resource is deleted; an image the application put into
    // backImage remains the application's to free.
    if (m_hOwnBackImage != NULL)
        ::DeleteObject(m_hOwnBackImage);
}

void CVrxPOutlookBarPane::SetBackgroundImage(UINT nID)
{
    // A load that failed left the stored id at 0, so asking for the same id again makes a new
    // attempt.
    if (nID != m_nBackImageId)
        LoadBackgroundImage(nID);
}

// A resource that cannot be loaded leaves the pane on its colour.
void CVrxPOutlookBarPane::LoadBackgroundImage(UINT nID)
{
    // backImage must let go of the pane's own bitmap before that is deleted, or painting would use
    // a dead handle. An image set by the application is another handle and stays.
    if (backImage == m_hOwnBackImage)
        backImage = NULL;
    if (m_hOwnBackImage != NULL)
        ::DeleteObject(m_hOwnBackImage);
    m_hOwnBackImage = NULL;
    // The id stays 0 until the load succeeds, so a nonzero id means that the pane holds a bitmap
    // of its own.
    m_nBackImageId = 0;
    // The module that holds the resource is looked up first. LR_LOADMAP3DCOLORS replaces certain
    // greys with the current system colours, which is why a colour change needs a new load.
    if (nID != 0)
        if (HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_BITMAP))
            m_hOwnBackImage = static_cast<HBITMAP>(::LoadImage(hInstance, MAKEINTRESOURCE(nID), IMAGE_BITMAP, 0,
                                                               0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
    if (m_hOwnBackImage != NULL)
    {
        backImage = m_hOwnBackImage;
        m_nBackImageId = nID;
    }
    // The image may be set before the window exists; there is nothing to repaint then.
    if (m_hWnd != NULL)
    {
        Invalidate();
        UpdateWindow();
    }
}

CVrxPToolbarImageList* CVrxPOutlookBarPane::PaneImages()
{
    // Made on the first call and then handed to every caller, so image indexes count across all
    // panes and not within one. The transparent colour equals the default transparentColor that
    // AddButton paints behind an icon.
    static CVrxPToolbarImageList* pImages = [] {
        auto* pList = new CVrxPToolbarImageList;
        pList->ChangeTransparentColor(RGB(255, 0, 255));
        return pList;
    }();
    return pImages;
}

BOOL CVrxPOutlookBarPane::VrxPHighColorScreen()
{
    // Needs more than 256 colours: 8 bits per pixel gives FALSE, 16 gives TRUE.
    return VrxPGlobals().bitsPerPixel > 8;
}

BOOL CVrxPOutlookBarPane::Create(CWnd* pParent, DWORD dwStyle, UINT nID, DWORD dwBarFlags)
{
    if (!CreateWithDefaultStyle(pParent, dwStyle, nID))
        return FALSE;
    // Set only after the window exists, so OnCreate has already run by the time barFlags gets its
    // value.
    barFlags = dwBarFlags;
    return TRUE;
}

int CVrxPOutlookBarPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The insets are cleared before SWP_FRAMECHANGED below, which makes Windows send WM_NCCALCSIZE
    // again; OnNcCalcSize then works with the zero insets.
    SetBorderInsets(0, 0, 0, 0);
    SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    const CSize glyph = CVrxPMenuGlyphs::GetImageSize();
    const CRect rect(0, 0, glyph.cx + 6, glyph.cy + 6);
    // Without WS_VISIBLE the buttons start hidden, and LayoutButtons shows each one when there is
    // something to scroll to. A failure returns -1, which makes the creation of the pane fail.
    if (!m_scrollUp.Create("", WS_CHILD, rect, this, static_cast<UINT>(-1)) ||
        !m_scrollDown.Create("", WS_CHILD, rect, this, static_cast<UINT>(-1)))
        return -1;
    m_scrollUp.UseMenuGlyph(upperGlyph);
    m_scrollDown.UseMenuGlyph(lowerGlyph);
    return 0;
}

// The toolbar's creation sets the style again after WM_CREATE: the pane
// keeps no gripper and no border whoever sets it.
void CVrxPOutlookBarPane::SetBarStyle(DWORD dwStyle)
{
    CVrxPToolBar::SetBarStyle(dwStyle & paneBarStyleMask);
}

int CVrxPOutlookBarPane::AddBitmapImage(HBITMAP hBitmap)
{
    CVrxPToolbarImageList* pImages = PaneImages();
    // The first bitmap sets the size for the shared list, so this must happen before anything is
    // appended. If it is 32 by 32, the list holds 32 by 32 images from then on, for the other
    // panes too.
    if (pImages->GetCount() == 0)
    {
        BITMAP info;
        if (::GetObject(hBitmap, sizeof(info), &info) == 0)
            return -1;
        pImages->SetImageSize(CSize(info.bmWidth, info.bmHeight));
    }
    return pImages->AppendImage(hBitmap);
}

BOOL CVrxPOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT nCommand, int nPosition, BOOL bAlpha)
{
    // GetIconInfo makes copies of the icon's bitmaps, which the caller must delete; both are freed
    // below before any further return.
    ICONINFO info;
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return FALSE;
    // Zeroed so that a failed GetObject leaves a size of 0 by 0, which is refused below.
    BITMAP colour = {};
    // An icon without a colour bitmap keeps its two masks stacked in one bitmap, so the height is
    // halved: a mask of 32 by 64 belongs to an icon of 32 by 32.
    if (info.hbmColor != NULL)
        ::GetObject(info.hbmColor, sizeof(colour), &colour);
    else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(colour), &colour) != 0)
        colour.bmHeight /= 2;
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    const CSize size(colour.bmWidth, colour.bmHeight);
    if (size.cx <= 0 || size.cy <= 0)
        return FALSE;

    CVrxPToolbarImageList* pImages = PaneImages();
    int nImage = -1;
    // With alpha the icon goes straight into the list, so the list's image size has to be set
    // here; the other branch leaves that to AddBitmapImage.
    if (bAlpha)
    {
        if (pImages->GetCount() == 0)
            pImages->SetImageSize(size);
        nImage = pImages->AppendIcon(hIcon, TRUE);
    }
    else
    {
        CClientDC screen(nullptr);
        CDC dc;
        CBitmap bitmap;
        // The bitmap is made to match the screen, as a new memory DC holds a monochrome bitmap and
        // would give a monochrome copy.
        if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy))
            return FALSE;
        CBitmap* pOld = dc.SelectObject(&bitmap);
        if (transparentColor != static_cast<COLORREF>(-1))
            dc.FillSolidRect(0, 0, size.cx, size.cy, transparentColor);
        ::DrawIconEx(dc.GetSafeHdc(), 0, 0, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
        // The bitmap must be out of the DC before the list takes it, since GDI does not let a
        // bitmap be selected into two DCs at once.
        dc.SelectObject(pOld);
        nImage = AddBitmapImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
    }
    // Both branches report failure with a negative index; no button is made for an image that was
    // not added.
    if (nImage < 0)
        return FALSE;
    return AddButtonWithImage(nImage, lpszLabel, nCommand, nPosition);
}

BOOL CVrxPOutlookBarPane::AddButtonWithImage(int nImage, LPCTSTR lpszLabel, UINT nCommand, int nPosition)
{
    // The button belongs to this pointer until the insertion succeeds, so a refused insertion
    // deletes it. Only after that is it released to the bar.
    auto pButton = std::make_unique<CVrxPOutlookButton>();
    pButton->commandId = nCommand;
    pButton->text = lpszLabel != nullptr ? lpszLabel : "";
    pButton->AssignImage(nImage);
    pButton->textShown = HasTextLabels();
    if (InsertButtonAt(pButton.get(), nPosition) < 0)
        return FALSE;
    pButton.release();
    RecalcBarLayout();
    return TRUE;
}

CVrxPOutlookButton* CVrxPOutlookBarPane::OutlookButtonAt(int nIndex) const
{
    // Gives null for a button of another kind as well; callers use this to tell outlook buttons
    // from the rest.
    return dynamic_cast<CVrxPOutlookButton*>(ButtonAt(nIndex));
}

CVrxPToolbarButton* CVrxPOutlookBarPane::ButtonFromDropData(COleDataObject* pDataObject)
{
    // The base's result is owned here while its type is checked: a button of another kind is
    // deleted, an outlook button passes to the caller.
    std::unique_ptr<CVrxPToolbarButton> pButton(CVrxPToolBar::ButtonFromDropData(pDataObject));
    if (dynamic_cast<CVrxPOutlookButton*>(pButton.get()) == nullptr)
        return nullptr;
    return pButton.release();
}

void CVrxPOutlookBarPane::DeleteAllButtons()
{
    CVrxPToolBar::DeleteAllButtons();
    // Offset and first index go back together; an old offset would place newly added buttons above
    // the top of the page.
    m_nScrollOffset = 0;
    m_nFirstVisible = 0;
    LayoutButtons();
    if (m_hWnd != NULL)
    {
        UpdateWindow();
        Invalidate();
    }
}

BOOL CVrxPOutlookBarPane::RestoreOriginalState()
{
    // Tested before the deletion, so a pane without originals keeps its present buttons.
    if (m_originalItems.IsEmpty())
        return FALSE;
    DeleteAllButtons();
    for (POSITION pos = m_originalItems.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pOriginal = static_cast<const CVrxPToolbarButton*>(m_originalItems.GetNext(pos));
        // Each copy is made through the original's runtime class, so it has the same type as its
        // source. The originals stay in their list for the next restore.
        std::unique_ptr<CVrxPToolbarButton> pCopy(
            static_cast<CVrxPToolbarButton*>(pOriginal->GetRuntimeClass()->CreateObject()));
        pCopy->AssignFrom(*pOriginal);
        // A copy the bar refuses is deleted at the end of this pass, and the loop goes on with the
        // next original.
        if (InsertButtonAt(pCopy.get()) >= 0)
            pCopy.release();
    }
    if (m_hWnd != NULL)
    {
        RecalcBarLayout();
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    return TRUE;
}

BOOL CVrxPOutlookBarPane::MergeOriginalItems(const CObList& stored)
{
    if (stored.IsEmpty())
        return FALSE;
    m_bOriginalsChanged = FALSE;
    // Different counts settle it at once. Otherwise the lists are compared pair by pair up to the
    // first difference, so the same buttons in another order differ too.
    BOOL bDiffers = stored.GetCount() != m_originalItems.GetCount();
    for (POSITION posStored = stored.GetHeadPosition(), pos = m_originalItems.GetHeadPosition();
         !bDiffers && posStored != NULL && pos != NULL;)
        bDiffers = !static_cast<const CVrxPToolbarButton*>(stored.GetNext(posStored))
                        ->SameAs(*static_cast<const CVrxPToolbarButton*>(m_originalItems.GetNext(pos)));
    if (!bDiffers)
        return FALSE;
    // The stored list serves only for the comparison; the buttons that come back are copies of the
    // pane's own originals.
    RestoreOriginalState();
    return TRUE;
}

DROPEFFECT CVrxPOutlookBarPane::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // This button is built only to learn the type of what is dragged, and is deleted on return.
    const std::unique_ptr<CVrxPToolbarButton> pDropped(CVrxPToolbarButton::CreateFromDataObject(pDataObject));
    if (dynamic_cast<CVrxPOutlookButton*>(pDropped.get()) == nullptr)
        return DROPEFFECT_NONE;
    // The scroll buttons report their rectangles in screen coordinates, so the point is converted
    // to match them.
    CPoint screen = point;
    ClientToScreen(&screen);
    const auto isOver = [&](CVrxPButton& button) {
        CRect rect;
        if (button.GetSafeHwnd() == NULL || !button.IsWindowVisible())
            return FALSE;
        button.GetWindowRect(&rect);
        return rect.PtInRect(screen);
    };
    // Each call over a scroll button moves the column one step, so it keeps moving as long as
    // drag-over calls arrive there.
    if (isOver(m_scrollUp))
    {
        ScrollUp();
        return DROPEFFECT_NONE;
    }
    if (isOver(m_scrollDown))
    {
        ScrollDown();
        return DROPEFFECT_NONE;
    }
    return CVrxPToolBar::HandleDragOver(pDataObject, dwKeyState, point);
}

BOOL CVrxPOutlookBarPane::PrepareCustomizeMenu(CVrxPToolbarButton* pButton, CMenu* pMenu)
{
    // The items are greyed before the base class gets the menu, and only in customise mode.
    if (customizeMode)
        for (const UINT nID : {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText, VrxPIdButtonAppearance,
                               VrxPIdStartGroup, VrxPIdResetButton, VrxPIdCopyButtonImage})
            pMenu->EnableMenuItem(nID, MF_BYCOMMAND | MF_GRAYED);
    return CVrxPToolBar::PrepareCustomizeMenu(pButton, pMenu);
}

// The pane always fills its page: it keeps the size it was given.
CSize CVrxPOutlookBarPane::CalcBarSize(BOOL, BOOL)
{
    CRect rect;
    if (m_hWnd != NULL)
        GetWindowRect(&rect);
    return rect.Size();
}

void CVrxPOutlookBarPane::LayoutButtons()
{
    if (m_hWnd == NULL)
        return;
    const CSize glyph = CVrxPMenuGlyphs::GetImageSize();
    const CSize scroll(glyph.cx + 6, glyph.cy + 6);
    CRect rectClient;
    GetClientRect(&rectClient);
    // A page too small for a scroll button and its margin shows none. With a button 15 wide and
    // the margin of 5, the client must be at least 20 wide.
    const BOOL bRoomForScroll = rectClient.Width() >= scroll.cx + scrollButtonMargin &&
                                rectClient.Height() >= scroll.cy + scrollButtonMargin;

    // The buttons a scroll went past are gone (the bar deleted its buttons):
    // the column starts at the top again.
    if (m_nFirstVisible >= ButtonCount())
    {
        m_nFirstVisible = 0;
        m_nScrollOffset = 0;
    }

    // Labels are measured in the regular font, and the old font is put back before the DC goes.
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    int nAvailable = rectClient.Width() - 2;
    int nImageHeight = PaneImages()->GetImageSize().cy;
    // A padded button's drawing takes the extra size back out.
    if (AllowsButtonPadding())
    {
        const CSize extra = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
        nAvailable += extra.cx;
        nImageHeight += extra.cy;
    }

    // The upper button appears once at least one button has been scrolled past.
    if (m_nFirstVisible >= 1 && bRoomForScroll)
    {
        m_scrollUp.SetWindowPos(nullptr, rectClient.right - scroll.cx - scrollButtonMargin,
                                rectClient.top + scrollButtonMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_scrollUp.ShowWindow(SW_SHOWNOACTIVATE);
    }
    else
    {
        m_scrollUp.ShowWindow(SW_HIDE);
    }

    // The offset moves the whole column up. With a spacing of 4 and buttons 50 high, the first two
    // lie at 4 and 58; an offset of 54 brings the second to 4.
    int y = rectClient.top + buttonSpacing - m_nScrollOffset;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        CSize size;
        if (CVrxPOutlookButton* pOutlook = OutlookButtonAt(i))
        {
            // Set again on every layout, so a change of the label setting or of the shared image
            // size reaches the existing buttons before they are measured.
            pOutlook->textShown = HasTextLabels();
            pOutlook->imageWidth = PaneImages()->GetImageSize().cx;
            pOutlook->imageHeight = PaneImages()->GetImageSize().cy;
            size = pOutlook->Measure(dc, nAvailable, nImageHeight, TRUE);
        }
        else
        {
            // Any other kind of button takes the full available width and a height derived from
            // the image height.
            size = CSize(nAvailable, nImageHeight + 10);
        }
        // Limited to one pixel less than the client and then centred: in a client 100 wide, a
        // button 60 wide starts at (100 - 1 - 60) / 2 = 19.
        size.cx = std::min(static_cast<int>(size.cx), rectClient.Width() - 1);
        const int nLeft = rectClient.left + (rectClient.Width() - 1 - size.cx) / 2;
        const CRect rectPlaced(nLeft, y, nLeft + size.cx, y + size.cy);
        // Only a button that really moved or changed size is told about it.
        if (pButton->rect != rectPlaced)
        {
            pButton->rect = rectPlaced;
            pButton->OnPositionChanged();
        }
        y += size.cy + buttonSpacing;
    }
    dc.SelectObject(pOldFont);
    // y lies one spacing below the last button, so that gap must fit as well. Three buttons 50
    // high with a spacing of 4 end at y = 166, and a client 164 high can still scroll.
    m_bCanScrollDown = rectClient.bottom < y;

    if (m_bCanScrollDown && bRoomForScroll)
    {
        // Raised to the top of the z-order, while the upper button keeps its place in it.
        m_scrollDown.SetWindowPos(&CWnd::wndTop, rectClient.right - scroll.cx - scrollButtonMargin,
                                  rectClient.bottom - scroll.cy - scrollButtonMargin, 0, 0,
                                  SWP_NOSIZE | SWP_NOACTIVATE);
        m_scrollDown.ShowWindow(SW_SHOWNOACTIVATE);
    }
    else
    {
        m_scrollDown.ShowWindow(SW_HIDE);
    }
    for (CVrxPButton* pButton : {&m_scrollUp, &m_scrollDown})
        if (pButton->GetSafeHwnd() != NULL)
            pButton->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    // The buttons moved from under the pointer.
    OnMouseLeave();
    // The tooltip areas are rebuilt last, from the rectangles just set.
    RebuildTooltipTools();
}

void CVrxPOutlookBarPane::ScrollUp()
{
    // At the top both values are set to 0 together and the repeat timer ends, so further calls
    // from a page scroll do no harm.
    if (m_nScrollOffset <= 0 || m_nFirstVisible <= 0)
    {
        m_nScrollOffset = 0;
        m_nFirstVisible = 0;
        KillTimer(scrollUpTimer);
        return;
    }
    const CVrxPToolbarButton* pButton = ButtonAt(m_nFirstVisible - 1);
    if (pButton == nullptr)
    {
        KillTimer(scrollDownTimer);
        return;
    }
    m_nFirstVisible--;
    // Takes off what ScrollDown added for this button. On reaching the first button the offset is
    // set to exactly 0, so that nothing is left over if button heights changed in between.
    m_nScrollOffset = m_nFirstVisible == 0 ? 0 : m_nScrollOffset - (pButton->rect.Height() + buttonSpacing);
    LayoutButtons();
    Invalidate();
    UpdateWindow();
}

void CVrxPOutlookBarPane::ScrollDown()
{
    // Stops at the end of the column, and also when the first visible button is the last one, so
    // at least one button stays in view.
    if (!m_bCanScrollDown || m_nFirstVisible + 1 >= ButtonCount())
    {
        KillTimer(scrollDownTimer);
        return;
    }
    // The step is the height of the button about to leave plus its spacing, so it must be read
    // before the index moves on.
    m_nScrollOffset += ButtonAt(m_nFirstVisible)->rect.Height() + buttonSpacing;
    m_nFirstVisible++;
    LayoutButtons();
    Invalidate();
    UpdateWindow();
}

// A page is as many buttons as the client shows, at least one.
int CVrxPOutlookBarPane::ButtonsPerPage() const
{
    const CVrxPToolbarButton* pButton = ButtonAt(m_nFirstVisible);
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nStep = pButton != nullptr ? buttonSpacing + pButton->rect.Height() : 0;
    // A client 200 high with a step of 54 gives 3 buttons. The inner limit avoids a division by
    // zero when there is no button or its step is 0.
    return std::max(rectClient.Height() / std::max(nStep, 1), 1);
}

void CVrxPOutlookBarPane::PageUp()
{
    // Steps beyond the end of the column fall into the guard in ScrollUp and change nothing more.
    for (int i = ButtonsPerPage(); i > 0; i--)
        ScrollUp();
}

void CVrxPOutlookBarPane::PageDown()
{
    for (int i = ButtonsPerPage(); i > 0; i--)
        ScrollDown();
}

// The press scrolled already: a scroll button's click is no command.
BOOL CVrxPOutlookBarPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hFrom = reinterpret_cast<HWND>(lParam);
    if (hFrom != NULL && (hFrom == m_scrollUp.GetSafeHwnd() || hFrom == m_scrollDown.GetSafeHwnd()))
        return TRUE;
    return CVrxPToolBar::OnCommand(wParam, lParam);
}

void CVrxPOutlookBarPane::ScrollUpOnce()
{
    pageScrolling ? PageUp() : ScrollUp();
}

void CVrxPOutlookBarPane::ScrollDownOnce()
{
    pageScrolling ? PageDown() : ScrollDown();
}

// The lower button first: it lies over the column's end.
CVrxPButton* CVrxPOutlookBarPane::ScrollButtonAt(CPoint pointScreen)
{
    for (CVrxPButton* pButton : {&m_scrollDown, &m_scrollUp})
    {
        CRect rect;
        // A hidden scroll button still has a rectangle from its last place, so it must not count
        // as hit.
        if (pButton->GetSafeHwnd() == NULL || !pButton->IsWindowVisible())
            continue;
        pButton->GetWindowRect(&rect);
        if (rect.PtInRect(pointScreen))
            return pButton;
    }
    return nullptr;
}

BOOL CVrxPOutlookBarPane::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONUP)
    {
        // Any release of the left button that passes through here ends the repeat, even when the
        // pointer has left the scroll button.
        KillTimer(scrollUpTimer);
        KillTimer(scrollDownTimer);
    }
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP)
    {
        // The coordinates are signed: 0xFFFB means -5, not 65531, as happens left of or above a
        // window that holds the mouse.
        CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
        ::ClientToScreen(pMsg->hwnd, &point);
        if (CVrxPButton* pButton = ScrollButtonAt(point))
        {
            // A message the button did not get itself (the pane holds the
            // mouse) goes to it, at its own point.
            if (pMsg->hwnd != pButton->GetSafeHwnd())
            {
                CPoint pointButton = point;
                pButton->ScreenToClient(&pointButton);
                pButton->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(pointButton.x, pointButton.y));
            }
            if (pMsg->message == WM_LBUTTONDOWN && pButton == &m_scrollDown)
            {
                // The timer supplies the repeats, while the call after it makes the first step at
                // once. The message still goes on to the base class below.
                SetTimer(scrollDownTimer, scrollRepeatDelay, nullptr);
                ScrollDownOnce();
            }
            else if (pMsg->message == WM_LBUTTONDOWN)
            {
                SetTimer(scrollUpTimer, scrollRepeatDelay, nullptr);
                ScrollUpOnce();
            }
        }
    }
    return CVrxPToolBar::PreTranslateMessage(pMsg);
}

void CVrxPOutlookBarPane::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == scrollUpTimer)
    {
        // While the button is not both pushed and highlighted a tick does nothing, but the timer
        // runs on, so scrolling resumes once both hold again.
        if (m_scrollUp.pushed && m_scrollUp.highlighted)
            ScrollUpOnce();
        return;
    }
    if (nIDEvent == scrollDownTimer)
    {
        if (m_scrollDown.pushed && m_scrollDown.highlighted)
            ScrollDownOnce();
        return;
    }
    CVrxPToolBar::OnTimer(nIDEvent);
}

void CVrxPOutlookBarPane::OnSize(UINT nType, int cx, int cy)
{
    CVrxPToolBar::OnSize(nType, cx, cy);
    // Both ways place the buttons again before the loop below reads the last button's rectangle.
    if (layoutOnlyResize)
        LayoutButtons();
    else
        RecalcBarLayout();
    // A taller pane scrolls back until the last button ends at the bottom.
    while (m_nScrollOffset > 0 && ButtonCount() > 0 && ButtonAt(ButtonCount() - 1)->rect.bottom < cy)
    {
        // ScrollUp can leave the offset as it was, for instance when a step is 0 high; the
        // comparison keeps the loop from running forever.
        const int nBefore = m_nScrollOffset;
        ScrollUp();
        if (m_nScrollOffset == nBefore)
            break;
    }
}

void CVrxPOutlookBarPane::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // On entry this rectangle is the proposed window, on return it is the client area, so
    // shrinking it by the insets makes the border.
    CRect rect(lpncsp->rgrc[0]);
    ApplyBorderInsets(rect, IsAlignedHorizontally());
    lpncsp->rgrc[0] = rect;
}

BOOL CVrxPOutlookBarPane::HitTestDropTarget(int, CVrxPBaseControlBar*& pTarget)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The search uses the cursor and the fixed docking sensitivity instead of the threshold passed
    // in, and accepts only outlook bars.
    pTarget = FindBarAtPointInFrame(cursor, CVrxPDockingUtils::dockSensitivity, TRUE, RUNTIME_CLASS(CVrxPOutlookBar));
    return pTarget != nullptr;
}

BOOL CVrxPOutlookBarPane::OnBeforeDock(CVrxPBaseControlBar*, const CRect*, int nMethod)
{
    // Other docking methods pass without a check and leave the recorded home bar as it is.
    if (nMethod != dockByMouse)
        return TRUE;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return TRUE;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rectParent;
    pParent->GetWindowRect(&rectParent);
    // Refuses the dock while the cursor is still over the parent window, so a short drag inside
    // the page does not tear the pane out.
    if (rectParent.PtInRect(cursor))
        return FALSE;
    // The page window, or the wrapper pane of a detachable page, lies
    // between the pane and its outlook bar.
    CWnd* pHome = pParent;
    while (pHome != nullptr && dynamic_cast<CVrxPOutlookBar*>(pHome) == nullptr)
        pHome = pHome->GetParent();
    // Kept as a window handle, not a pointer, because the bar may be gone by the time the pane
    // returns to it.
    m_hHomeOutlookBar = pHome != nullptr ? pHome->GetSafeHwnd() : NULL;
    return TRUE;
}

BOOL CVrxPOutlookBarPane::DockByMethod(CVrxPBaseControlBar* pTarget, const CRect*, int nMethod)
{
    // The permanent map gives null for a handle whose window object no longer exists, and the
    // check below then refuses the dock.
    if (nMethod == dockToRecentPlace)
        pTarget = dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(m_hHomeOutlookBar));
    else if (nMethod != dockByMouse)
        return FALSE;
    CVrxPOutlookBar* pOutlook = dynamic_cast<CVrxPOutlookBar*>(pTarget);
    if (pOutlook == nullptr || pOutlook->PageWindow() == nullptr)
        return FALSE;
    // The page the pane leaves goes, and the wrapper pane that showed it.
    CVrxPBaseTabWnd* pOldPages = nullptr;
    // The nearest tab window above the pane and the wrapper must be found before the move, since
    // GetParent gives the new parent afterwards.
    for (CWnd* pAncestor = GetParent(); pAncestor != nullptr && pOldPages == nullptr;
         pAncestor = pAncestor->GetParent())
        pOldPages = dynamic_cast<CVrxPBaseTabWnd*>(pAncestor);
    const HWND hOldWrapper =
        dynamic_cast<CVrxPDockingCBWrapper*>(GetParent()) != nullptr ? GetParent()->GetSafeHwnd() : NULL;
    // The pane moves first: destroying a window destroys its children, and the old wrapper is
    // destroyed below.
    MoveIntoParent(pOutlook->PageWindow(), nMethod);
    if (pOldPages != nullptr)
    {
        const int nOld = pOldPages->TabIndexFromHwnd(m_hWnd);
        if (nOld >= 0)
            pOldPages->RemoveTabAt(nOld);
    }
    // Held as a handle and tested again, as removing the tab may already have destroyed the
    // wrapper.
    if (hOldWrapper != NULL && ::IsWindow(hOldWrapper))
        ::DestroyWindow(hOldWrapper);
    // The pane's window text becomes the label of its new page.
    CString label;
    GetWindowText(label);
    if (!pOutlook->AddPage(this, label, -1, TRUE))
        return FALSE;
    CVrxPOutlookWnd* pPages = pOutlook->PageWindow();
    // The new page is expected at the end of the tabs, so the last one is activated.
    pPages->ActivateTab(pPages->CountTabs() - 1);
    return TRUE;
}

void CVrxPOutlookBarPane::OnSysColorChange()
{
    CVrxPToolBar::OnSysColorChange();
    // The colour is taken afresh from the globals, so a backColor set by the application has to be
    // set again after this.
    backColor = VrxPGlobals().colorShade;
    // The bitmap's mapped system colours are taken again.
    if (m_nBackImageId != 0)
        LoadBackgroundImage(m_nBackImageId);
    else
        Invalidate();
}

void CVrxPOutlookBarPane::DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages,
                                        BOOL bHighlighted, BOOL bFromDisabledList)
{
    const int nIndex = IndexOfButton(pButton);
    CVrxPOutlookButton* pOutlookButton = OutlookButtonAt(nIndex);
    if (pOutlookButton == nullptr)
    {
        // A button of another kind is drawn by the toolbar with all the arguments; the outlook
        // path below works out its own highlight instead.
        CVrxPToolBar::DrawOneButton(pDC, pButton, pImages, bHighlighted, bFromDisabledList);
        return;
    }
    // Lit when hot or pressed, and then only when no other button is held;
    // a locked pane lights its buttons in customise mode too.
    const BOOL bLit = (!customizeMode || IsLocked()) && (nIndex == m_nHot || nIndex == m_nPressed) &&
                      (m_nPressed < 0 || nIndex == m_nPressed);
    pOutlookButton->Draw(pDC, pOutlookButton->rect, pImages, FALSE, customizeMode, bLit, TRUE, TRUE);
}

void CVrxPOutlookBarPane::DrawBackground(CDC* pDC, const CRect& rect) const
{
    BITMAP info;
    // A dead handle or an empty bitmap falls back to the colour. The size check also matters for
    // the loops below, which would not advance with a width or height of 0.
    if (backImage == NULL || ::GetObject(backImage, sizeof(info), &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
    {
        pDC->FillSolidRect(&rect, backColor);
        return;
    }
    HDC hImageDC = ::CreateCompatibleDC(pDC->GetSafeHdc());
    HGDIOBJ hOld = ::SelectObject(hImageDC, backImage);
    // The tiles start at the rectangle's own corner, and the last ones are cut to fit: an image 64
    // wide in a rectangle 100 wide is drawn at 0 in full and at 64 with a width of 36.
    for (int y = rect.top; y < rect.bottom; y += info.bmHeight)
        for (int x = rect.left; x < rect.right; x += info.bmWidth)
            ::BitBlt(pDC->GetSafeHdc(), x, y, std::min<int>(info.bmWidth, rect.right - x),
                     std::min<int>(info.bmHeight, rect.bottom - y), hImageDC, 0, 0, SRCCOPY);
    ::SelectObject(hImageDC, hOld);
    ::DeleteDC(hImageDC);
}
