/*
 * Runs a toolbar button that stands for a whole source toolbar, telling a quick click from a hold
 * by a timer. HandleClick starts the timer and its tick calls HandleClick again, which opens or
 * closes the frame; HandleClickRelease stops a timer still running, so that the current command is
 * sent instead. SetDefaultCommand finds the image and text of that command on the source, and
 * measuring and drawing borrow them for the length of one call. The static pendingButton links the
 * timer callback to its button, and a set of live buttons lets a vanishing source be dropped by
 * each button that uses it.
 */
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"

#include "files/CArchive.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "windows/CMenu.h"

#include <set>

IMPLEMENT_SERIAL(CVrxPDropDownToolbarButton, CVrxPToolbarButton, 1)

CVrxPDropDownToolbarButton* CVrxPDropDownToolbarButton::pendingButton = nullptr;

namespace
{
// Every drop-down button alive, on a bar or not, so that the buttons of a
// source toolbar going away can forget it.
std::set<CVrxPDropDownToolbarButton*>& VrxPLiveDropDownButtons()
{
    // Built on first use, so a button constructed during static initialisation already finds the
    // set ready.
    static std::set<CVrxPDropDownToolbarButton*> buttons;
    return buttons;
}

// The button shows its current command's image for one measurement or
// draw, then takes its own image fields back.
class CurrentImageShown
{
public:
    // The initialisers save the four fields before the body overwrites them, and the destructor
    // puts them back on leaving the scope, whichever way it is left.
    CurrentImageShown(CVrxPToolbarButton& button, int nImage, BOOL bUserImage)
        : m_button(button), m_nImage(button.imageIndex), m_nUserImage(button.userImageIndex),
          m_bUserImage(button.userImage), m_bShown(button.imageShown)
    {
        button.userImage = bUserImage;
        button.imageIndex = nImage;
        // Both index fields get the same number, so the right one is read whether userImage picks
        // the shared or the user list.
        button.userImageIndex = nImage;
        button.imageShown = TRUE;
    }
    ~CurrentImageShown()
    {
        m_button.imageIndex = m_nImage;
        m_button.userImageIndex = m_nUserImage;
        m_button.userImage = m_bUserImage;
        m_button.imageShown = m_bShown;
    }
    CurrentImageShown(const CurrentImageShown&) = delete;
    CurrentImageShown& operator=(const CurrentImageShown&) = delete;

private:
    CVrxPToolbarButton& m_button;
    int m_nImage;
    int m_nUserImage;
    BOOL m_bUserImage;
    BOOL m_bShown;
};
} // namespace

CVrxPDropDownToolbarButton::CVrxPDropDownToolbarButton()
    : m_pSource(nullptr), m_pFrame(nullptr), m_nTimer(0), m_hTimerWnd(NULL), m_nCurrentImage(0),
      m_bCurrentUserImage(FALSE)
{
    locked = TRUE;
    VrxPLiveDropDownButtons().insert(this);
}

// Delegates first, so the button is registered as live before it holds a source. The source is
// borrowed, not owned; ForgetSourceToolBar clears the pointer when the bar goes.
CVrxPDropDownToolbarButton::CVrxPDropDownToolbarButton(LPCTSTR lpszName, CVrxPToolBar* pSource)
    : CVrxPDropDownToolbarButton()
{
    m_name = lpszName;
    m_pSource = pSource;
}

// A button that goes while its timer runs or its frame is open leaves
// neither pointing at it.
CVrxPDropDownToolbarButton::~CVrxPDropDownToolbarButton()
{
    VrxPLiveDropDownButtons().erase(this);
    StopTimer();
    CloseFrameAtOnce();
}

// Both links are cut before the window is destroyed: m_pFrame is cleared here and ForgetOpener
// clears the frame's pointer, so the teardown cannot come back to a button that may be in its
// destructor. The frame deletes itself, so it is not deleted here.
void CVrxPDropDownToolbarButton::CloseFrameAtOnce()
{
    if (m_pFrame == nullptr)
        return;
    CVrxPDropDownFrame* pFrame = m_pFrame;
    m_pFrame = nullptr;
    pFrame->ForgetOpener();
    pFrame->DestroyWindow();
}

void CVrxPDropDownToolbarButton::ForgetSourceToolBar(const CVrxPToolBar* pBar)
{
    for (CVrxPDropDownToolbarButton* pButton : VrxPLiveDropDownButtons())
    {
        if (pButton->m_pSource != pBar)
            continue;
        pButton->CloseFrameAtOnce();
        // With no source, SetDefaultCommand stops early, DropDown does nothing and Draw falls back
        // on the image list it is given.
        pButton->m_pSource = nullptr;
        pButton->m_nCurrentImage = 0;
        pButton->m_bCurrentUserImage = FALSE;
    }
}

void CVrxPDropDownToolbarButton::StopTimer()
{
    // The bar's window may be gone by now, and its timers with it; the fields are cleared either
    // way.
    if (m_nTimer != 0 && ::IsWindow(m_hTimerWnd))
        ::KillTimer(m_hTimerWnd, m_nTimer);
    m_nTimer = 0;
    m_hTimerWnd = NULL;
    // Another button may have become the pending one, and its claim must stay.
    if (pendingButton == this)
        pendingButton = nullptr;
}

// The callback gets no object pointer, so it finds its button through pendingButton; hWnd is the
// bar's window that the timer was set on.
void CALLBACK CVrxPDropDownToolbarButton::OnTimerTick(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    if (pendingButton != nullptr)
        pendingButton->HandleClick(CWnd::FromHandle(hWnd), FALSE);
}

// A source with its own strip holds its images in button order; any other
// source's buttons name their image in the shared or the user list.
void CVrxPDropDownToolbarButton::SetDefaultCommand(UINT nID)
{
    // The command is kept even when the source has no such button; the image is then 0 and the
    // text stays as it was.
    commandId = nID;
    m_nCurrentImage = 0;
    m_bCurrentUserImage = FALSE;
    if (m_pSource == nullptr)
        return;
    int nPosition = 0;
    for (int i = 0; i < m_pSource->ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = m_pSource->ButtonAt(i);
        if (pButton->IsSeparator())
            continue;
        if (pButton->commandId == nID)
        {
            // For buttons 10, separator, 20, 30 and nID 20, nPosition is 1, since separators take
            // no place in the strip. A source without its own images gives the button's imageIndex
            // instead, and a user image goes by its own index in both cases.
            m_bCurrentUserImage = pButton->userImage;
            if (pButton->userImage)
                m_nCurrentImage = pButton->userImageIndex;
            else
                m_nCurrentImage = m_pSource->HasOwnImages() ? nPosition : pButton->imageIndex;
            text = pButton->text;
            return;
        }
        nPosition++;
    }
}

void CVrxPDropDownToolbarButton::AttachToParent(CWnd* pParent)
{
    CVrxPToolbarButton::AttachToParent(pParent);
    // The face shows the current command's image alone.
    textShown = FALSE;
    text.Empty();
    // The button's own flag stays off; a user image of the current command is kept in
    // m_bCurrentUserImage and lent to the base class by CurrentImageShown.
    userImage = FALSE;
}

CSize CVrxPDropDownToolbarButton::MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal)
{
    // A button that has no command yet takes the source's first one, so that there is an image to
    // measure.
    if (commandId == 0 && m_pSource != nullptr && m_pSource->ButtonCount() > 0)
        SetDefaultCommand(m_pSource->ButtonAt(0)->commandId);
    const CurrentImageShown shown(*this, m_nCurrentImage, m_bCurrentUserImage);
    const CSize size = CVrxPToolbarButton::MeasureSize(pDC, sizeDefault, bHorizontal);
    // The extra width makes room for the drop-down mark: a base width of 23 becomes 27 with small
    // icons and 32 with large ones.
    return CSize(size.cx + (CVrxPToolBar::largeIcons ? 9 : 4), size.cy);
}

void CVrxPDropDownToolbarButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                      BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                      BOOL bGreyDisabled)
{
    horizontal = bHorizontal;
    DrawBorder(pDC, rectButton, bHighlighted);
    const BOOL bLarge = CVrxPToolBar::largeIcons;
    CRect rectFace = rectButton;
    // A user image takes the whole face; any other leaves the drop-down mark
    // its room.
    if (m_pSource == nullptr || !m_bCurrentUserImage)
        rectFace.right -= bLarge ? 8 : 4;
    if (m_pSource != nullptr)
    {
        const CurrentImageShown shown(*this, m_nCurrentImage, m_bCurrentUserImage);
        // While this flag is set UsesBarPadding answers FALSE; it is cleared straight after, so
        // that measuring still follows the base class.
        m_bDrawing = TRUE;
        // A user image is the user's whatever strip the source has.
        CVrxPToolbarImageList* pShown =
            m_bCurrentUserImage ? CVrxPToolBar::UserImageList() : m_pSource->ImagesFor(*this);
        DrawImageAndText(pDC, rectFace, pShown, bCustomize, FALSE, FALSE, bGreyDisabled);
        m_bDrawing = FALSE;
    }
    else
        DrawImageAndText(pDC, rectFace, pImages, bCustomize, FALSE, FALSE, bGreyDisabled);

    // The drop-down mark in the bottom-right corner.
    const int e = bLarge ? 14 : 7;
    const int g = bLarge ? 7 : 4;
    // A pressed button moves its mark one pixel right and down. With small icons, right 30 and
    // bottom 22, the unpressed corners are (22,19), (27,19) and (27,14), a triangle with its right
    // angle at the lower right.
    const int nPressed = (style & stylePressed) != 0 ? 1 : 0;
    const int r = rectButton.right + nPressed;
    const int b = rectButton.bottom + nPressed;
    const POINT points[] = {{r - e - 1, b - g + 1}, {r - g + 1, b - g + 1}, {r - g + 1, b - e - 1}};
    HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), VrxPGlobals().brushDarkShade.GetSafeHandle());
    // The null pen leaves the triangle without an outline. The old pen and brush go back in
    // afterwards, because the device context is the caller's.
    HGDIOBJ hOldPen = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_PEN));
    ::Polygon(pDC->GetSafeHdc(), points, 3);
    ::SelectObject(pDC->GetSafeHdc(), hOldPen);
    ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
    DrawHotFrame(pDC, rectButton, bCustomize, bHighlighted, bDrawBorder);
}

// The first call only starts the timer; a call made while it runs, from the tick or the bar, does
// the opening or closing.
BOOL CVrxPDropDownToolbarButton::HandleClick(CWnd* pBar, BOOL bDelayed)
{
    if (m_nTimer == 0)
    {
        if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
            return FALSE;
        // Just one button can be pending, as the tick has no other way to find its button.
        if (pendingButton != nullptr)
            pendingButton->StopTimer();
        m_hTimerWnd = pBar->GetSafeHwnd();
        m_nTimer = ::SetTimer(m_hTimerWnd, timerId, dropDownDelay, OnTimerTick);
        if (m_nTimer != 0)
            pendingButton = this;
        return FALSE;
    }
    // A window timer repeats until killed, so without this the next tick would come 500 ms later
    // and close the frame just opened.
    StopTimer();
    if (m_pFrame != nullptr)
    {
        CVrxPDropDownFrame* pFrame = m_pFrame;
        m_pFrame = nullptr;
        pFrame->DestroyWindow();
    }
    // Resting on the button in a menu drops nothing down; a click does.
    else if (!bDelayed || CVrxPToolBar::customizeMode || dynamic_cast<CVrxPPopupMenuBar*>(pBar) == nullptr)
        DropDown(pBar);
    // On a menu bar the button stays highlighted while its frame is open.
    if (CVrxPMenuBar* pMenuBar = dynamic_cast<CVrxPMenuBar*>(pBar))
        pMenuBar->HighlightButton(m_pFrame != nullptr ? this : nullptr);
    if (pBar != nullptr)
        pBar->InvalidateRect(&rect);
    return FALSE;
}

// A release after 200 ms finds the timer running, stops it and returns FALSE; after the 500 ms
// tick the timer is already zero, so an open frame is closed and the result is TRUE.
BOOL CVrxPDropDownToolbarButton::HandleClickRelease()
{
    if (m_nTimer != 0)
    {
        StopTimer();
        return FALSE;
    }
    if (m_pFrame != nullptr)
    {
        CVrxPDropDownFrame* pFrame = m_pFrame;
        m_pFrame = nullptr;
        pFrame->DestroyWindow();
        if (CVrxPMenuBar* pMenuBar = dynamic_cast<CVrxPMenuBar*>(parent))
            pMenuBar->HighlightButton(nullptr);
    }
    return TRUE;
}

void CVrxPDropDownToolbarButton::DropDown(CWnd* pBar)
{
    if (m_pSource == nullptr || m_pFrame != nullptr || pBar == nullptr)
        return;
    CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(pBar);
    // For a rect of (10,0)-(33,22) the frame starts at (9,22) under a horizontal bar's button and
    // at (34,0) beside a vertical one's, in client coordinates until the next call converts them.
    CPoint point = pToolBar == nullptr || pToolBar->IsAlignedHorizontally() ? CPoint(rect.left - 1, rect.bottom)
                                                                            : CPoint(rect.right + 1, rect.top);
    pBar->ClientToScreen(&point);
    CVrxPDropDownFrame* pFrame = new CVrxPDropDownFrame(this);
    // Set before the window is created, so that a frame deleting itself meanwhile can clear it and
    // the test below knows whether a delete is still due.
    m_pFrame = pFrame;
    // A frame whose window was made and destroyed again (its bar could not
    // be made) has deleted itself and let go of this button; one whose
    // window a hook refused outright has not.
    if (!pFrame->CreateDropDown(pBar, point.x, point.y, m_pSource) && m_pFrame == pFrame)
    {
        m_pFrame = nullptr;
        delete pFrame;
    }
    // The held button's tip would come up over the dropped-down buttons.
    if (m_pFrame != nullptr && pToolBar != nullptr)
        pToolBar->HoldBackTips(TRUE);
}

// Undoes the HoldBackTips of DropDown and repaints the button at once instead of waiting for the
// next paint message.
void CVrxPDropDownToolbarButton::CloseDropDown()
{
    if (parent == nullptr || parent->GetSafeHwnd() == NULL)
        return;
    if (CVrxPToolBar* pToolBar = dynamic_cast<CVrxPToolBar*>(parent))
        pToolBar->HoldBackTips(FALSE);
    parent->InvalidateRect(&rect);
    parent->UpdateWindow();
}

BOOL CVrxPDropDownToolbarButton::FillFromDropData(CVrxPToolbarButton* pTarget)
{
    CVrxPToolbarMenuButton* pMenuButton = dynamic_cast<CVrxPToolbarMenuButton*>(pTarget);
    if (m_pSource == nullptr || pMenuButton == nullptr || !CVrxPToolbarButton::FillFromDropData(pTarget))
        return FALSE;
    // This menu only carries the commands over to LoadItemsFromMenu and is destroyed right after.
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < m_pSource->ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = m_pSource->ButtonAt(i);
        if (pButton->IsSeparator())
        {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        if (pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
            continue;
        // A button without a text, of whatever kind, is named by its command.
        const CString label =
            pButton->text.IsEmpty() ? CVrxPToolbarButton::CommandLabelText(pButton->commandId) : pButton->text;
        ::AppendMenu(hMenu, MF_STRING, pButton->commandId, label);
    }
    // The target now opens a submenu, so it has no command of its own and shows the button's name,
    // not the current command's text.
    pMenuButton->commandId = 0;
    pMenuButton->text = m_name;
    pMenuButton->AssignImage(-1);
    pMenuButton->imageShown = FALSE;
    pMenuButton->LoadItemsFromMenu(hMenu);
    ::DestroyMenu(hMenu);
    return TRUE;
}

int CVrxPDropDownToolbarButton::DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected)
{
    // The base class draws the text field, so the name stands in for it during the call.
    const CString textOfCommand = text;
    text = m_name;
    const int nWidth = CVrxPToolbarButton::DrawInCommandList(pDC, rectRow, bSelected);
    text = textOfCommand;
    return nWidth;
}

BOOL CVrxPDropDownToolbarButton::AdjustCustomizeMenu(CMenu* pMenu)
{
    for (UINT nItem : {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText, VrxPIdButtonAppearance,
                       VrxPIdCopyButtonImage})
        pMenu->EnableMenuItem(nItem, MF_BYCOMMAND | MF_GRAYED);
    return TRUE;
}

// An open frame and a running timer are not copied; they stay with the button that started them.
void CVrxPDropDownToolbarButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    const CVrxPDropDownToolbarButton* pSource = dynamic_cast<const CVrxPDropDownToolbarButton*>(&other);
    if (pSource == nullptr)
        return;
    m_pSource = pSource->m_pSource;
    m_name = pSource->m_name;
    m_nCurrentImage = pSource->m_nCurrentImage;
    m_bCurrentUserImage = pSource->m_bCurrentUserImage;
}

void CVrxPDropDownToolbarButton::Serialize(CArchive& ar)
{
    CVrxPToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // The source is stored by control id, since a pointer means nothing in a later session.
        const int nSourceId = m_pSource != nullptr && m_pSource->GetSafeHwnd() != NULL ? m_pSource->GetDlgCtrlID() : 0;
        ar << nSourceId << m_name << m_nCurrentImage;
        return;
    }
    int nSourceId = 0;
    ar >> nSourceId >> m_name >> m_nCurrentImage;
    m_pSource = nullptr;
    // The source must already have its window when the button is loaded, or it is not found and
    // the button stays without one.
    CObList& bars = VrxPAllToolBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL && m_pSource == nullptr;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(bars.GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL && pBar->GetDlgCtrlID() == nSourceId)
            m_pSource = pBar;
    }
    // Looks the image up afresh, replacing the index just read, and restores the user image flag,
    // which the archive does not hold.
    SetDefaultCommand(commandId);
}
