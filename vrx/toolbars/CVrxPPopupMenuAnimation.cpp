// The opening animation of a popup menu. The menu is drawn once off screen
// with the item bar at its place (the bar window stays hidden meanwhile);
// each 15 ms step copies a growing part of that picture over what the
// screen showed under the window (unfold, slide) or blends the two (fade).
// The last step shows the bar and leaves no timer.
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/VrxPScreenSection.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

#include <algorithm>

namespace
{
// Gives direct access to the bitmap's pixels. GetObject fills a whole DIBSECTION only for a DIB
// section, so an empty object or an ordinary bitmap gives null. The pointer belongs to the bitmap
// and dies with it.
DWORD* SectionBits(CBitmap& bitmap)
{
    DIBSECTION section = {};
    if (bitmap.GetSafeHandle() == NULL ||
        ::GetObject(bitmap.GetSafeHandle(), sizeof(section), &section) != static_cast<int>(sizeof(section)))
        return nullptr;
    return static_cast<DWORD*>(section.dsBm.bmBits);
}

// nWeight percent of the menu over the background.
DWORD BlendPixel(DWORD menu, DWORD background, int nWeight)
{
    DWORD result = 0;
    // Blue, green and red are mixed one at a time, and the top byte stays 0. With 200 in the menu,
    // 100 behind it and weight 25, the channel becomes (5000 + 7500) / 100 = 125.
    for (int nShift = 0; nShift < 24; nShift += 8)
    {
        const int a = static_cast<int>((menu >> nShift) & 0xFF);
        const int b = static_cast<int>((background >> nShift) & 0xFF);
        result |= static_cast<DWORD>((a * nWeight + b * (100 - nWeight)) / 100) << nShift;
    }
    return result;
}
} // namespace

int CVrxPPopupMenu::ChooseAnimationType() const
{
    // The popup's own switch wins over the library's option and the system settings.
    if (noAnimation)
        return CVrxPMenuAnimation::none;
    const CVrxPGlobals& globals = VrxPGlobals();
    return CVrxPMenuAnimation::TypeForPopup(CVrxPToolBar::menuAnimation, globals.menuAnimation != 0,
                                            globals.menuFade != 0, globals.isRemoteSession, globals.bitsPerPixel,
                                            CVrxPToolBar::customizeMode);
}

void CVrxPPopupMenu::StartAnimation()
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // At least 1, so that a bar reporting no row height still gives the animation a step size
    // above zero.
    const int nRow = std::max(MenuBar()->RowHeight(), 1);
    // The shade is passed apart from the menu's size: a window 204 wide with a shade of 4 animates
    // a menu 200 wide.
    m_animation.Start(m_nAnimationType, SIZE{rectWindow.Width() - m_nShade, rectWindow.Height() - m_nShade}, m_nShade,
                      SIZE{nRow, nRow});
    if (m_animation.done)
        return;
    // Taken before the window shows: the parts not yet unfolded, and the
    // fade's background, are what lay there.
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = VrxPCreateScreenSection(hScreen, rectWindow.Width(), rectWindow.Height());
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    if (hBitmap != NULL && hMemory != NULL)
    {
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::BitBlt(hMemory, 0, 0, rectWindow.Width(), rectWindow.Height(), hScreen, rectWindow.left, rectWindow.top,
                 SRCCOPY);
        ::SelectObject(hMemory, hOld);
        // m_screenImage owns the bitmap from here; clearing the handle keeps the cleanup below
        // from deleting it.
        m_screenImage.Attach(hBitmap);
        hBitmap = NULL;
    }
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
    if (hMemory != NULL)
        ::DeleteDC(hMemory);
    ::ReleaseDC(NULL, hScreen);
    // Without the picture of the screen no frame can be composed, so the popup goes straight to
    // its final state, with the bar shown and no timer started.
    if (m_screenImage.GetSafeHandle() == NULL)
    {
        EndAnimation();
        return;
    }
    m_dwLastAnimationTick = ::GetTickCount();
    SetTimer(animationTimer, CVrxPMenuAnimation::stepMilliseconds, nullptr);
}

void CVrxPPopupMenu::StepAnimation()
{
    // A timer message can still arrive once the animation is over; it only stops the timer.
    if (m_animation.done)
    {
        KillTimer(animationTimer);
        return;
    }
    const DWORD dwNow = ::GetTickCount();
    // The step gets the time really elapsed, so late timer messages don't slow the animation. The
    // unsigned difference stays right when the tick count wraps: from 0xFFFFFFF8 to 7 gives 15.
    m_animation.Step(dwNow - m_dwLastAnimationTick);
    m_dwLastAnimationTick = dwNow;
    if (m_animation.done)
    {
        EndAnimation();
        // EndAnimation has already invalidated everything; this paints it at once instead of
        // waiting for the next paint message.
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        return;
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Serves the normal end and the failures alike: whichever way the animation stops, the hidden bar
// has to be shown here.
void CVrxPPopupMenu::EndAnimation()
{
    KillTimer(animationTimer);
    m_animation.done = TRUE;
    m_screenImage.DeleteObject();
    m_menuImage.DeleteObject();
    m_blendImage.DeleteObject();
    MenuBar()->SetWindowPos(NULL, 0, 0, 0, 0,
                           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// On FALSE m_menuImage stays empty, which the caller takes as the sign to give up the animation.
BOOL CVrxPPopupMenu::DrawMenuOffScreen()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = VrxPCreateScreenSection(hScreen, rectClient.Width(), rectClient.Height());
    ::ReleaseDC(NULL, hScreen);
    CDC memory;
    if (hBitmap == NULL || !memory.CreateCompatibleDC(nullptr))
    {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        return FALSE;
    }
    m_menuImage.Attach(hBitmap);
    CBitmap* pOld = memory.SelectObject(&m_menuImage);
    DrawFrame(memory);
    CRect rectBar;
    MenuBar()->GetWindowRect(&rectBar);
    ScreenToClient(&rectBar);
    // The bar paints from its own (0, 0), so the origin moves to its place in the popup and the
    // clip keeps it inside. WM_PRINT without PRF_CHECKVISIBLE draws the bar although it is hidden.
    const int nSaved = ::SaveDC(memory.GetSafeHdc());
    ::SetViewportOrgEx(memory.GetSafeHdc(), rectBar.left, rectBar.top, nullptr);
    ::IntersectClipRect(memory.GetSafeHdc(), 0, 0, rectBar.Width(), rectBar.Height());
    // With its borders: a content popup's bar (a calendar) has its own.
    MenuBar()->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(memory.GetSafeHdc()),
                           PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);
    ::RestoreDC(memory.GetSafeHdc(), nSaved);
    // The picture must leave this DC, since a bitmap can be selected into only one DC at a time
    // and the frames select it into another.
    memory.SelectObject(pOld);
    return TRUE;
}

void CVrxPPopupMenu::DrawAnimationFrame(CDC& dc)
{
    // The first frame draws the menu's picture and later frames reuse it. If that fails, the frame
    // is painted directly and the bar, now visible, paints itself.
    if (m_menuImage.GetSafeHandle() == NULL && !DrawMenuOffScreen())
    {
        EndAnimation();
        DrawFrame(dc);
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    const int cx = rectClient.Width(), cy = rectClient.Height();
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    if (m_animation.type == CVrxPMenuAnimation::fade)
    {
        if (m_blendImage.GetSafeHandle() == NULL)
            m_blendImage.Attach(VrxPCreateScreenSection(dc.GetSafeHdc(), cx, cy));
        const DWORD* pMenu = SectionBits(m_menuImage);
        const DWORD* pScreen = SectionBits(m_screenImage);
        DWORD* pBlend = SectionBits(m_blendImage);
        // The pixels are touched directly below, so GDI's batched drawing has to be flushed first.
        if (pMenu == nullptr || pScreen == nullptr || pBlend == nullptr)
            return;
        ::GdiFlush();
        // Capped because a weight above 100 would make the background's share negative.
        const int nWeight = std::min(m_animation.alpha, 100);
        // The three sections are walked as one run of 32-bit pixels, so index i must mean the same
        // position in each: they need equal width, height and row order.
        for (size_t i = 0, n = static_cast<size_t>(cx) * static_cast<size_t>(cy); i < n; i++)
            pBlend[i] = BlendPixel(pMenu[i], pScreen[i], nWeight);
        CBitmap* pOld = memory.SelectObject(&m_blendImage);
        dc.BitBlt(0, 0, cx, cy, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(pOld);
        return;
    }
    CBitmap* pOld = memory.SelectObject(&m_screenImage);
    dc.BitBlt(0, 0, cx, cy, &memory, 0, 0, SRCCOPY);
    // The menu is uncovered in place from the corner it opens from: each
    // step shows more of it where it will stay.
    const int nShownX = std::min(static_cast<int>(m_animation.animatedSize.cx), cx);
    const int nShownY = std::min(static_cast<int>(m_animation.animatedSize.cy), cy);
    // When opening from the right or bottom, the shown part is anchored at the far edge. With cx
    // 204 and 60 shown, x is 144, and columns 144 to 203 are copied to the same columns.
    const int x = m_bAnimateFromLeft ? 0 : cx - nShownX;
    const int y = m_bAnimateFromTop ? 0 : cy - nShownY;
    memory.SelectObject(&m_menuImage);
    dc.BitBlt(x, y, nShownX, nShownY, &memory, x, y, SRCCOPY);
    memory.SelectObject(pOld);
}
