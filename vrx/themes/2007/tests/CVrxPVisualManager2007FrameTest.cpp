// A library frame under the 2007 look with the blue test style: the look
// owns its non-client area and paints the caption, the glyph buttons by
// state and the border from the style's strips, read back through the
// frame's own window DC; the border beside a status bar from the status
// bar's strips. The strips' colours are make_style_strips.py's.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "docking/CVrxPFrameTitleButton.h"
#include "docking/CVrxPStatusBar.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonStatusBar.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CRgn.h"

#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"

#include "colours/tests/WindowPicture.h"
#include "MessagePump.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "StyleRibbonStrips.h"

namespace
{
// Edge colours of the border and caption strips, active and inactive.
const COLORREF kBorderEdge[2] = {RGB(101, 147, 207), RGB(160, 180, 210)};
// Index 0 is the active frame and 1 the inactive one, as in the border and status arrays; the
// tests choose with bActive ? 0 : 1. kButtonEdge differs: there 0 is hot and 1 pressed.
const COLORREF kCaptionEdge[2] = {RGB(59, 97, 156), RGB(140, 160, 190)};
// The glyph rows: normal, hot, pressed, inactive frame.
const COLORREF kGlyph[4] = {RGB(21, 66, 139), RGB(0, 0, 0), RGB(122, 44, 0), RGB(140, 150, 165)};
// The caption button strip's edges: hot, pressed.
const COLORREF kButtonEdge[2] = {RGB(229, 150, 60), RGB(196, 108, 40)};
// Edge colours of the status bar's strips, active and inactive.
const COLORREF kStatusEdge[2] = {RGB(70, 110, 180), RGB(150, 150, 170)};
const COLORREF kStatusExtEdge[2] = {RGB(40, 80, 140), RGB(120, 125, 140)};
// Probes beside the bar use half of this, 11 rows up from the window's bottom edge. That row lies
// beside the bar as long as the bottom border is thinner than 11 pixels.
const int kStatusHeight = 22;
const int kExtendedWidth = 80;

// A status bar whose last kExtendedWidth pixels are its extended area.
class ExtendedAreaStatusBar : public CVrxPStatusBar
{
public:
    // A result other than 0 says that there is an extended area. The plain bar returns 0 and
    // empties the rectangle, so both answers of the method get tested.
    int GetExtendedArea(RECT* pRect) const override
    {
        GetClientRect(pRect);
        pRect->left = pRect->right - kExtendedWidth;
        return 1;
    }
};

// An MFC frame deletes itself in PostNcDestroy. These frames are fixture members or locals, so the
// override must stay empty, or destroying the window would delete an object that was never
// allocated with new.
class QuietFrame : public CVrxPFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

class Look2007FrameTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        Style2007Test::SetUp();
        // The class is selected before the frame exists, so the frame is created under this look.
        // The cast then proves that the shared instance really is the 2007 one.
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2007));
        look = dynamic_cast<CVrxPVisualManager2007*>(CVrxPVisualManager::Instance());
        ASSERT_NE(nullptr, look);
        ASSERT_TRUE(look->IsStyleInForce());
        ASSERT_FALSE(VrxPGlobals().DwmCompositionActive());
        ASSERT_TRUE(frame.Create(nullptr, "Styled frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 300)));
        // Set before the look change message, so the frame handles that message with the mark in
        // place. The buttons are laid out afterwards, because the tests read their rectangles.
        frame.GetFrameCaption().createdWithBorder = TRUE;
        frame.SendMessage(VrxM_CHANGEVISUALMANAGER);
        frame.GetFrameCaption().LayoutCaptionButtons();
        windriver::pump();
    }
    void TearDown() override
    {
        // Some tests destroy the frame themselves because their bars are locals, so the handle may
        // already be gone here. The frame goes before the look is switched back.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
        Style2007Test::TearDown();
    }
    // Paints the whole non-client area now and reads a pixel of it.
    COLORREF At(int x, int y)
    {
        // Painting is called directly instead of waiting for a message, so a changed button flag
        // or activation shows in the very next read. The window DC has its origin at the window's
        // top-left corner, so x and y count from there, borders included.
        look->PaintFrameNonClient(&frame, &frame.GetFrameCaption().captionButtons, 0, 0, 0, 0);
        CDC* pDC = frame.GetWindowDC();
        const COLORREF colour = pDC->GetPixel(x, y);
        frame.ReleaseDC(pDC);
        return colour;
    }
    CVrxPFrameTitleButton* Close() { return frame.GetFrameCaption().FindCaptionButton(CVrxPFrameCaption::hitClose); }

    CVrxPVisualManager2007* look = nullptr;
    QuietFrame frame;
};

TEST_F(Look2007FrameTest, TheLookOwnsTheFrameOnlyWhileItsStyleIsInForce)
{
    EXPECT_TRUE(look->OwnsFrameNonClient());
    EXPECT_EQ(CSize(25, 18), look->QueryFrameCaptionButtonSize(FALSE)) << "ConstSize";
    // WS_OVERLAPPEDWINDOW contains WS_CAPTION, which includes WS_BORDER. The frame was created
    // with the bit, so its absence shows that it was taken off during set-up.
    EXPECT_EQ(0, frame.GetStyle() & WS_BORDER) << "the Windows caption is gone";
    // The same look object gives up the frame as soon as the depth drops; nothing is reloaded in
    // between.
    VrxPGlobals().bitsPerPixel = 8;
    EXPECT_FALSE(look->OwnsFrameNonClient());
    EXPECT_FALSE(look->PaintFrameNonClient(&frame, nullptr, 0, 0, 0, 0)) << "the 2003 answer";
    EXPECT_FALSE(look->UpdateFrameRegion(&frame, 100, 100));
}

// Under the style a frame's window has rounded corners (an ellipse of 9);
// a maximised frame has no window region at all.
TEST_F(Look2007FrameTest, AFrameHasRoundedCornersUnlessMaximised)
{
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    const int cx = rectWindow.Width();
    const int cy = rectWindow.Height();
    ASSERT_TRUE(look->UpdateFrameRegion(&frame, cx, cy));
    CRgn region;
    // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
    // ERROR when the window has no region, which the last check relies on.
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 0, 0));
    const HRGN hRegion = static_cast<HRGN>(region.GetSafeHandle());
    ASSERT_NE(ERROR, ::GetWindowRgn(frame.GetSafeHwnd(), hRegion));
    struct Probe
    {
        const char* name;
        CPoint point;
        bool inside;
    };
    // Points are relative to the window, and cx - 1 and cy - 1 are its last column and row. An
    // ellipse of 9 has a radius of 4.5, so (0, 0) is cut off while (4, 4), almost at the ellipse's
    // centre, is inside.
    const Probe probes[] = {
        {"top-left corner", CPoint(0, 0), false},      {"top-right corner", CPoint(cx - 1, 0), false},
        {"bottom-left corner", CPoint(0, cy - 1), false}, {"top edge", CPoint(cx / 2, 0), true},
        {"left edge", CPoint(0, cy / 2), true},        {"right edge", CPoint(cx - 1, cy / 2), true},
        {"bottom edge", CPoint(cx / 2, cy - 1), true},  {"inside the corner", CPoint(4, 4), true},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.inside, ::PtInRegion(hRegion, probe.point.x, probe.point.y) != 0) << probe.name;

    frame.ShowWindow(SW_MAXIMIZE);
    windriver::pump();
    ASSERT_NE(0u, frame.GetStyle() & WS_MAXIMIZE);
    // The size passed is still the restored one, so the maximised state decides, not the numbers.
    // The result is TRUE here too; only GetWindowRgn tells the two outcomes apart.
    EXPECT_TRUE(look->UpdateFrameRegion(&frame, cx, cy));
    EXPECT_EQ(ERROR, ::GetWindowRgn(frame.GetSafeHwnd(), hRegion)) << "no region left";
}

TEST_F(Look2007FrameTest, ARibbonDrawingTheCaptionLeavesTheFrameItsBorderUnderTheCaptionStrip)
{
    CVrxPRibbonBar bar;
    // Caption mode is set before the bar is created and registered, so the layout that follows
    // already leaves the caption to the ribbon.
    bar.SetCaptionMode(TRUE);
    ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
    ASSERT_TRUE(frame.RegisterBar(&bar));
    frame.RecalcLayout();
    windriver::pump();
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    frame.ClientToScreen(&rectClient);
    // Only the sizing border lies between the window's top and the client area; a caption drawn by
    // the frame would add its height here.
    EXPECT_EQ(::GetSystemMetrics(SM_CYFRAME), rectClient.top - rectWindow.top) << "no caption band outside";
    EXPECT_EQ(kCaptionEdge[0], At(rectWindow.Width() / 2, 1)) << "the caption strip over the top border";
    EXPECT_EQ(kBorderEdge[0], At(1, rectWindow.Height() / 2)) << "the border at the sides";
    EXPECT_FALSE(look->UpdateFrameRegion(&bar, 100, 20)) << "the ribbon itself gets no region";
    // The bar is a local and is gone before TearDown runs, so the frame and its child windows are
    // destroyed while the bar object still exists.
    frame.DestroyWindow();
}

// Before glass, the frame draws the quick access toolbar's caption strip
// behind the toolbar over its top border; a ribbon hidden down to its
// caption shows the frame's icon there instead, on the caption's own strip.
TEST_F(Look2007FrameTest, TheToolbarsCaptionStripOverTheBorderGoesWithARibbonHiddenToItsCaption)
{
    // VrxPGlobals is shared state that outlives the test, so the old value is kept and put back at
    // the end.
    const BOOL bVistaWas = VrxPGlobals().isVistaOrLater;
    VrxPGlobals().isVistaOrLater = FALSE;
    CVrxPRibbonBar bar;
    bar.SetCaptionMode(TRUE);
    bar.SetQuickAccessToolbarAbove(TRUE);
    ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
    ASSERT_TRUE(frame.RegisterBar(&bar));
    frame.RecalcLayout();
    windriver::pump();
    for (const BOOL bHidden : {FALSE, TRUE})
    {
        bar.HideToCaption(bHidden);
        windriver::pump();
        // Placed by hand so that the probes are known: x = 50 falls between 30 and 90, x = 150
        // well to the right. It is set after the pump in each round, so the rectangle is in place
        // when At paints.
        bar.QuickAccessToolbar().SetElementRect(CRect(30, 4, 90, 20));
        EXPECT_EQ(bHidden ? kCaptionEdge[0] : StyleRibbonEdge(240, 50, 0), At(50, 1)) << "hidden " << bHidden;
        EXPECT_EQ(kCaptionEdge[0], At(150, 1)) << "right of the toolbar";
    }
    frame.DestroyWindow();
    VrxPGlobals().isVistaOrLater = bVistaWas;
}

TEST_F(Look2007FrameTest, CaptionBorderAndButtonsComeFromTheStrips)
{
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    const int nHeight = rectWindow.Height();
    const int nWidth = rectWindow.Width();
    CVrxPFrameTitleButton* pClose = Close();
    ASSERT_NE(nullptr, pClose);
    ASSERT_EQ(25, pClose->rect.Width()) << "ConstSize, as tall as the caption allows";
    const CPoint centre = pClose->rect.CenterPoint();
    // The centre shows the glyph and this point, one pixel in from the button's corner, shows the
    // background, so the two layers are checked apart.
    const CPoint corner(pClose->rect.left + 1, pClose->rect.top + 1);
    for (const BOOL bActive : {TRUE, FALSE})
    {
        // This stores the activation that the painting reads; no real change of the active window
        // is needed.
        look->HandleFrameNcActivate(&frame, bActive);
        const int k = bActive ? 0 : 1;
        EXPECT_EQ(kBorderEdge[k], At(1, nHeight / 2)) << "left border, active " << bActive;
        EXPECT_EQ(kBorderEdge[k], At(nWidth / 2, nHeight - 2)) << "bottom border";
        EXPECT_EQ(kCaptionEdge[k], At(nWidth / 2, 1)) << "the caption's top edge";
        EXPECT_EQ(bActive ? kGlyph[0] : kGlyph[3], At(centre.x, centre.y)) << "close glyph";
    }
    // Hot and pressed glyphs sit on the button strip; an inactive frame shows
    // neither the state nor the background.
    struct Case
    {
        BOOL hot;
        BOOL pressed;
        COLORREF glyph;
        COLORREF edge;
    };
    look->HandleFrameNcActivate(&frame, TRUE);
    // Read before any flag is set. The caption behind the button has no constant here, so a button
    // without a background is compared with its own idle picture.
    const COLORREF idleCorner = At(corner.x, corner.y);
    // Pressed without hot, as when the mouse is dragged off a held button, gives the normal glyph
    // and no background.
    for (const Case& c : {Case{TRUE, FALSE, kGlyph[1], kButtonEdge[0]}, Case{TRUE, TRUE, kGlyph[2], kButtonEdge[1]},
                          Case{FALSE, TRUE, kGlyph[0], idleCorner}})
    {
        pClose->highlighted = c.hot;
        pClose->pushed = c.pressed;
        EXPECT_EQ(c.glyph, At(centre.x, centre.y)) << c.hot << c.pressed;
        EXPECT_EQ(c.edge, At(corner.x, corner.y)) << c.hot << c.pressed;
    }
    // pushed is still TRUE from the last case, so the button is hot and pressed at once, and the
    // inactive frame must hide both.
    pClose->highlighted = TRUE;
    look->HandleFrameNcActivate(&frame, FALSE);
    EXPECT_EQ(kGlyph[3], At(centre.x, centre.y));
    const COLORREF inactiveCorner = At(corner.x, corner.y);
    EXPECT_NE(kButtonEdge[0], inactiveCorner) << "no hot background on an inactive frame";
    EXPECT_NE(kButtonEdge[1], inactiveCorner);
}

TEST_F(Look2007FrameTest, ADisabledFrameIsPaintedInactive)
{
    // Being disabled overrules the TRUE passed in: the call still reports that it handled the
    // activation, but the frame counts as inactive.
    frame.EnableWindow(FALSE);
    EXPECT_TRUE(look->HandleFrameNcActivate(&frame, TRUE));
    EXPECT_FALSE(look->IsFrameActive(&frame));
    CRect rectWindow;
    frame.GetWindowRect(&rectWindow);
    EXPECT_EQ(kBorderEdge[1], At(1, rectWindow.Height() / 2));
    frame.EnableWindow(TRUE);
    // The flag overrules the argument in the other direction: FALSE is passed and the frame stays
    // active.
    frame.m_nFlags |= WF_STAYACTIVE;
    EXPECT_TRUE(look->HandleFrameNcActivate(&frame, FALSE));
    EXPECT_TRUE(look->IsFrameActive(&frame)) << "a frame that stays active";
    frame.m_nFlags &= ~WF_STAYACTIVE;
}

TEST_F(Look2007FrameTest, TheTitleIsWrittenInItsColourRightOfTheIcon)
{
    look->HandleFrameNcActivate(&frame, TRUE);
    const CRect rectClose = Close()->rect;
    // Called only to paint the title; the colour is ignored. The scan then reads many pixels
    // through one DC instead of repainting for each.
    At(0, 0);
    CDC* pDC = frame.GetWindowDC();
    // The limits start crossed and close in on the matching pixels. If none matches, nLast -
    // nFirst is 0 - rectClose.left, which is negative, and the test fails.
    int nFirst = rectClose.left;
    int nLast = 0;
    for (int y = rectClose.top; y < rectClose.bottom; y++)
        for (int x = 0; x < rectClose.left; x++)
            if (pDC->GetPixel(x, y) == RGB(21, 66, 139))
            {
                nFirst = std::min(nFirst, x);
                nLast = std::max(nLast, x);
            }
    const CSize sizeText = pDC->GetTextExtent(CString("Styled frame"));
    frame.ReleaseDC(pDC);
    // The whole title in the style's active title colour, not an ellipsis.
    EXPECT_GT(nLast - nFirst, sizeText.cx / 2);
}

class Look2007StatusBorderTest : public Look2007FrameTest
{
protected:
    // A bar docked along the bottom of the client area.
    void CreateBar(CVrxPControlBar& bar, UINT nId, BOOL bVisible = TRUE)
    {
        CRect rectClient;
        frame.GetClientRect(&rectClient);
        rectClient.top = rectClient.bottom - kStatusHeight;
        ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | (bVisible ? WS_VISIBLE : 0), rectClient, &frame, nId, 0));
        bar.MoveWindow(&rectClient);
    }
    CSize WindowSize()
    {
        CRect rectWindow;
        frame.GetWindowRect(&rectWindow);
        return rectWindow.Size();
    }
    // x of a point of the frame's client area, in window coordinates.
    int WindowX(int xClient)
    {
        CPoint point(xClient, 0);
        frame.ClientToScreen(&point);
        CRect rectWindow;
        frame.GetWindowRect(&rectWindow);
        return point.x - rectWindow.left;
    }
};

TEST_F(Look2007StatusBorderTest, TheBorderBesideAStatusBarComesFromItsStrip)
{
    CVrxPStatusBar bar;
    CreateBar(bar, AFX_IDW_STATUS_BAR);
    // Filled with values that are not empty, so an empty rectangle afterwards proves that the call
    // cleared it.
    RECT rectExtended = {1, 2, 3, 4};
    EXPECT_EQ(0, bar.GetExtendedArea(&rectExtended)) << "the plain bar has no extended area";
    EXPECT_TRUE(::IsRectEmpty(&rectExtended));
    const CSize size = WindowSize();
    for (const BOOL bActive : {TRUE, FALSE})
    {
        look->HandleFrameNcActivate(&frame, bActive);
        const int k = bActive ? 0 : 1;
        EXPECT_EQ(kStatusEdge[k], At(size.cx / 2, size.cy - 2)) << "bottom border, active " << bActive;
        // The frame is 260 high, so this is row 249, beside the bar, while cy / 2 is row 130, far
        // above it. The side border therefore changes strips along its height.
        EXPECT_EQ(kStatusEdge[k], At(1, size.cy - kStatusHeight / 2)) << "left border beside the bar";
        EXPECT_EQ(kStatusEdge[k], At(size.cx - 2, size.cy - kStatusHeight / 2)) << "right border beside the bar";
        EXPECT_EQ(kBorderEdge[k], At(1, size.cy / 2)) << "left border above the bar";
    }
    // The loop ended inactive, so the frame is made active again for the picture. RDW_FRAME with
    // RDW_UPDATENOW repaints the border through the frame's own messages before the call returns.
    look->HandleFrameNcActivate(&frame, TRUE);
    frame.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    windriver::pump();
    EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), "look2007-status-border"));
}

TEST_F(Look2007StatusBorderTest, ARibbonsStatusBarGetsTheStripToo)
{
    CVrxPRibbonStatusBar bar;
    CreateBar(bar, AFX_IDW_STATUS_BAR);
    RECT rectExtended = {1, 2, 3, 4};
    EXPECT_EQ(0, bar.GetExtendedArea(&rectExtended));
    EXPECT_TRUE(::IsRectEmpty(&rectExtended));
    const CSize size = WindowSize();
    EXPECT_EQ(kStatusEdge[0], At(size.cx / 2, size.cy - 2));
    EXPECT_EQ(kStatusEdge[0], At(1, size.cy - kStatusHeight / 2));
    EXPECT_EQ(kBorderEdge[0], At(1, size.cy / 2));
}

TEST_F(Look2007StatusBorderTest, OnlyAVisibleLibraryStatusBarGetsTheStrip)
{
    struct Case
    {
        const char* what;
        bool statusBar;
        UINT id;
        BOOL visible;
    };
    // Each case breaks one of three conditions and keeps the other two: visible, the id
    // AFX_IDW_STATUS_BAR, and a status bar class. Any single failure leaves the ordinary border.
    for (const Case& c : {Case{"hidden status bar", true, AFX_IDW_STATUS_BAR, FALSE},
                          Case{"status bar with another id", true, AFX_IDW_STATUS_BAR + 1, TRUE},
                          Case{"other bar as the status bar", false, AFX_IDW_STATUS_BAR, TRUE}})
    {
        CVrxPStatusBar status;
        CVrxPControlBar other;
        CVrxPControlBar& bar = c.statusBar ? status : other;
        CreateBar(bar, c.id, c.visible);
        const CSize size = WindowSize();
        EXPECT_EQ(kBorderEdge[0], At(size.cx / 2, size.cy - 2)) << c.what;
        EXPECT_EQ(kBorderEdge[0], At(1, size.cy - kStatusHeight / 2)) << c.what;
        // Destroyed within the pass, so the next case does not find this bar still in the frame.
        bar.DestroyWindow();
    }
}

TEST_F(Look2007StatusBorderTest, TheExtendedAreaHasItsOwnStripFromLeftOfItsEdge)
{
    ExtendedAreaStatusBar bar;
    CreateBar(bar, AFX_IDW_STATUS_BAR);
    CRect rectExtended;
    ASSERT_NE(0, bar.GetExtendedArea(&rectExtended));
    const CSize size = WindowSize();
    // The bar fills the client width, so its client x is the frame's.
    const int xEdge = WindowX(rectExtended.left);
    // The extended strip starts this far left of the area. With a client width of 392 and a border
    // of 4, the area starts at client x 312, window x 316; the extended strip then begins at 313,
    // and 312 still shows the main strip.
    const int nCorner = 3;
    for (const BOOL bActive : {TRUE, FALSE})
    {
        look->HandleFrameNcActivate(&frame, bActive);
        const int k = bActive ? 0 : 1;
        EXPECT_EQ(kStatusExtEdge[k], At(xEdge + 10, size.cy - 2)) << "under the extended area, active " << bActive;
        EXPECT_EQ(kStatusExtEdge[k], At(xEdge - nCorner, size.cy - 2)) << "its left corner left of the area";
        EXPECT_EQ(kStatusEdge[k], At(xEdge - nCorner - 1, size.cy - 2)) << "the main strip further left";
        // The area reaches the bar's right end, so its strip also supplies the right border, while
        // the left border keeps the main one.
        EXPECT_EQ(kStatusExtEdge[k], At(size.cx - 2, size.cy - kStatusHeight / 2)) << "right border";
        EXPECT_EQ(kStatusEdge[k], At(1, size.cy - kStatusHeight / 2)) << "left border";
    }
}

// SplitFrameTitle is static and is tested without the style fixture: it needs only a frame with a
// window text, a title of its own and its style flags.
TEST(Look2007FrameTitle, TheWindowTextSplitsIntoTitleAndDocument)
{
    struct Case
    {
        DWORD style;
        const char* ownTitle;
        const char* text;
        const char* title;
        const char* document;
        BOOL documentFirst;
    };
    // The separator stays with the title: "Showcase - " and "Notes1". In the third row the prefix
    // flag is set but the text begins with the title, so the text decides the order. An own title
    // that the text lacks is returned alone, without a document; an empty one makes the whole text
    // the document. Without FWS_ADDTOTITLE nothing is split.
    const Case cases[] = {
        {FWS_ADDTOTITLE, "Showcase", "Showcase - Notes1", "Showcase - ", "Notes1", FALSE},
        {FWS_ADDTOTITLE | FWS_PREFIXTITLE, "Showcase", "Notes1 - Showcase", " - Showcase", "Notes1", TRUE},
        {FWS_ADDTOTITLE | FWS_PREFIXTITLE, "Showcase", "Showcase - Notes1", "Showcase - ", "Notes1", FALSE},
        {FWS_ADDTOTITLE, "Other", "Showcase - Notes1", "Other", "", FALSE},
        {FWS_ADDTOTITLE, "", "Showcase - Notes1", "", "Showcase - Notes1", FALSE},
        {0, "Showcase", "Showcase - Notes1", "Showcase - Notes1", "", FALSE},
        {FWS_ADDTOTITLE, "Showcase", "Showcase", "Showcase", "", FALSE},
    };
    for (const Case& c : cases)
    {
        QuietFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, c.text, WS_OVERLAPPEDWINDOW | c.style, CRect(0, 0, 200, 100)));
        frame.SetTitle(c.ownTitle);
        // Written after the own title, so the window text is exactly the case's when it is split.
        frame.SetWindowText(c.text);
        CString title;
        CString document;
        // Neither TRUE nor FALSE, so a path that leaves the result unset fails the comparison.
        BOOL bDocumentFirst = -1;
        CVrxPVisualManager2007::SplitFrameTitle(&frame, title, document, bDocumentFirst);
        EXPECT_STREQ(c.title, title) << c.text << " / " << c.ownTitle;
        EXPECT_STREQ(c.document, document) << c.text << " / " << c.ownTitle;
        EXPECT_EQ(c.documentFirst, bDocumentFirst) << c.text << " / " << c.ownTitle;
        frame.DestroyWindow();
    }
}
} // namespace
