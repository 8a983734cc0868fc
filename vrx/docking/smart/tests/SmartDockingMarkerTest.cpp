// The markers as the guide builds them: images with their transparent
// pixels left out of the hit test, which marker a point hits, the
// application's own images and colours.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/VrxPDockingResources.h"
#include "docking/VrxPSmartDocking.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingOptions.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPGlobals.h"

#include <gtest/gtest.h>

namespace
{
using Layout = CVrxPSmartDockingLayout;

const COLORREF kArrow = RGB(47, 103, 190);
const COLORREF kFace = RGB(0xF8, 0xF8, 0xF8);

// Read through the window's own DC once it has painted.
COLORREF WindowPixel(CWnd& wnd, int x, int y)
{
    wnd.UpdateWindow();
    const HDC hDC = ::GetDC(wnd.m_hWnd);
    const COLORREF color = ::GetPixel(hDC, x, y);
    ::ReleaseDC(wnd.m_hWnd, hDC);
    return color;
}

CPoint Middle(const RECT& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

class SmartDockingMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = CVrxPSmartDockingOptions::Get();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        CVrxPSmartDockingOptions::Get() = saved;
        VrxPSmartDockingRebuild = 1;
    }
    // A guide made anew with the options as they are now, shown over the
    // whole client area with every side allowed and the diamond in the
    // middle.
    CVrxPSmartDockingGuide& ShowGuide()
    {
        VrxPSmartDockingRebuild = 1;
        CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().ShowSmartDockingGuide(&frame, CBRS_ALIGN_ANY);
        EXPECT_NE(nullptr, pGuide);
        pGuide->PlaceCentralGroup(Area(), 1, CBRS_ALIGN_ANY);
        pGuide->ShowCentralGroup(TRUE);
        return *pGuide;
    }
    CRect Area()
    {
        CRect rect = frame.GetBarManager().GetInnerRect();
        frame.ClientToScreen(&rect);
        return rect;
    }
    CPoint OnSideMarker(CVrxPSmartDockingGuide& guide, int nCode)
    {
        CRect rect;
        guide.GetSideMarkerWnd(nCode).GetWindowRect(&rect);
        return rect.CenterPoint();
    }
    CPoint OnGroupMarker(CVrxPSmartDockingGuide& guide, int nCode)
    {
        CRect rect;
        guide.GetCentralGroupWnd().GetWindowRect(&rect);
        return rect.TopLeft() + Middle(Layout::CentralMarkerBox(nCode));
    }

    CVrxPSmartDockingOptions saved;
    DockingTestFrame frame;
};

// The library's own images at their sizes; their transparent corners are
// not part of the marker; the group takes the size those images need.
TEST_F(SmartDockingMarkerTest, TheLibrarysImagesMakeTheMarkers)
{
    CVrxPSmartDockingGuide& guide = ShowGuide();
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
    {
        SCOPED_TRACE(nCode);
        CVrxPSmartDockingMarker& marker = guide.GetSideMarker(nCode);
        EXPECT_TRUE(marker.HasBuiltInImages());
        const SIZE expected = Layout::ImageSize(nCode);
        EXPECT_EQ(CSize(expected), marker.GetImageSize());
        CRect rect;
        marker.GetMarkerWnd().GetWindowRect(&rect);
        EXPECT_EQ(CSize(expected), rect.Size());
        EXPECT_EQ(CRect(Layout::PlaceSideMarker(nCode, Area())), rect);
        EXPECT_FALSE(marker.HitTest(rect.TopLeft())) << "a transparent corner";
        EXPECT_TRUE(marker.HitTest(rect.TopLeft() + CSize(1, 0)));
        EXPECT_FALSE(marker.HitTest(rect.TopLeft() + CSize(-1, 1)));
    }
    const CVrxPSmartDockingOptions& options = CVrxPSmartDockingOptions::Get();
    EXPECT_EQ(Layout::groupWidth, options.m_nGroupWidth);
    EXPECT_EQ(Layout::groupHeight, options.m_nGroupHeight);
    EXPECT_EQ(Layout::groupOffset, options.m_nCentralOffset);
    CRect rectGroup;
    guide.GetCentralGroupWnd().GetWindowRect(&rectGroup);
    EXPECT_EQ(CRect(Layout::PlaceCentralGroup(Area())), rectGroup);
    // The unlit top marker: its image's face and arrow, the look's frame.
    CWnd& top = guide.GetSideMarkerWnd(Layout::sideTop);
    EXPECT_EQ(kFace, WindowPixel(top, 26, 2));
    EXPECT_EQ(kArrow, WindowPixel(top, 14, 23));
    guide.Hide();
}

// Every shown marker is hit at its middle; a hidden or refused one is not,
// and the diamond is asked before the side markers it covers.
TEST_F(SmartDockingMarkerTest, WhichMarkerAPointHits)
{
    CVrxPSmartDockingGuide& guide = ShowGuide();
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
        EXPECT_EQ(nCode, guide.HitTestMarkers(OnSideMarker(guide, nCode)));
    for (int nCode = Layout::centralLeft; nCode <= Layout::centre; ++nCode)
    {
        EXPECT_EQ(nCode, guide.HitTestMarkers(OnGroupMarker(guide, nCode)));
        EXPECT_TRUE(guide.GetCentralGroup().GetMarker(nCode)->IsHighlighted());
    }
    EXPECT_FALSE(guide.GetSideMarker(Layout::sideLeft).IsHighlighted()) << "one marker lit at a time";
    EXPECT_EQ(Layout::none, guide.HitTestMarkers(Area().TopLeft() + CSize(2, 2)));
    guide.Hide();

    const struct
    {
        const char* what;
        DWORD allowed;
        int centre;
        DWORD groupSides;
        BOOL groupShown;
        int marker;
    } cases[] = {
        {"left side not allowed", CBRS_ALIGN_ANY & ~CBRS_ALIGN_LEFT, 1, CBRS_ALIGN_ANY, TRUE, Layout::sideLeft},
        {"bottom side not allowed", CBRS_ALIGN_TOP, 1, CBRS_ALIGN_ANY, TRUE, Layout::sideBottom},
        {"centre hidden", CBRS_ALIGN_ANY, 0, CBRS_ALIGN_ANY, TRUE, Layout::centre},
        {"group hidden", CBRS_ALIGN_ANY, 1, CBRS_ALIGN_ANY, FALSE, Layout::centralTop},
        {"group's right disabled", CBRS_ALIGN_ANY, 1, CBRS_ALIGN_LEFT, TRUE, Layout::centralRight},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CVrxPSmartDockingGuide* pGuide = frame.GetBarManager().ShowSmartDockingGuide(&frame, c.allowed);
        ASSERT_NE(nullptr, pGuide);
        pGuide->PlaceCentralGroup(Area(), c.centre, c.groupSides);
        pGuide->ShowCentralGroup(c.groupShown);
        const CPoint point =
            c.marker <= Layout::sideBottom ? OnSideMarker(*pGuide, c.marker) : OnGroupMarker(*pGuide, c.marker);
        EXPECT_EQ(Layout::none, pGuide->HitTestMarkers(point));
        pGuide->Hide();
    }

    // A small area: the diamond covers the left side marker.
    frame.SetClientSize(140, 140);
    frame.RecalcLayout();
    CVrxPSmartDockingGuide& small = ShowGuide();
    const CPoint onLeft = OnSideMarker(small, Layout::sideLeft);
    ASSERT_TRUE(small.GetSideMarker(Layout::sideLeft).HitTest(onLeft));
    EXPECT_EQ(Layout::centralLeft, small.HitTestMarkers(onLeft));
    small.ShowCentralGroup(FALSE);
    EXPECT_EQ(Layout::sideLeft, small.HitTestMarkers(onLeft));
    small.Hide();
}

// The diamond in the application's fill colour; the application's image for
// a slot, recoloured when both colours are set: no frame of the library's
// own, the arrow in the new colour.
TEST_F(SmartDockingMarkerTest, TheApplicationsImagesAndColours)
{
    CVrxPSmartDockingOptions& options = CVrxPSmartDockingOptions::Get();
    options.m_colorGroupFill = RGB(10, 200, 30);
    CVrxPSmartDockingGuide* pGuide = &ShowGuide();
    // Inside the diamond, clear of every marker.
    EXPECT_EQ(RGB(10, 200, 30), WindowPixel(pGuide->GetCentralGroupWnd(), 28, 58));
    pGuide->Hide();

    options.m_nCustomBitmaps[0] = VrxPIdbMarkerRight;
    pGuide = &ShowGuide();
    CVrxPSmartDockingMarker& left = pGuide->GetSideMarker(Layout::sideLeft);
    EXPECT_FALSE(left.HasBuiltInImages());
    EXPECT_TRUE(pGuide->GetSideMarker(Layout::sideRight).HasBuiltInImages());
    CWnd& leftWnd = left.GetMarkerWnd();
    EXPECT_EQ(kFace, WindowPixel(leftWnd, 0, 14)) << "no frame around the application's image";
    EXPECT_EQ(kArrow, WindowPixel(leftWnd, 25, 14)) << "the right arrow's bar";
    pGuide->Hide();

    options.m_colorRecolorFrom = kArrow;
    options.m_colorRecolorTo = RGB(190, 47, 47);
    pGuide = &ShowGuide();
    const COLORREF recoloured = WindowPixel(pGuide->GetSideMarkerWnd(Layout::sideLeft), 25, 14);
    EXPECT_GT(GetRValue(recoloured), GetBValue(recoloured) + 80) << std::hex << recoloured;
    EXPECT_EQ(kArrow, WindowPixel(pGuide->GetSideMarkerWnd(Layout::sideRight), 25, 14))
        << "the library's own images keep their colours";
    pGuide->Hide();
}

// Highlights made after the caption-coloured flag is set take the active
// caption's colour; earlier ones keep the library's blue.
TEST_F(SmartDockingMarkerTest, ACaptionColouredHighlight)
{
    EXPECT_EQ(CVrxPDockHighlightWnd::defaultColor, ShowGuide().GetHighlight().GetColor());
    CVrxPSmartDockingOptions::Get().m_bCaptionColoredHighlight = TRUE;
    EXPECT_EQ(CVrxPDockHighlightWnd::defaultColor, frame.GetBarManager().GetSmartDockingGuide()->GetHighlight().GetColor());
    CVrxPSmartDockingGuide& guide = ShowGuide();
    EXPECT_EQ(VrxPGlobals().colorActiveCaption, guide.GetHighlight().GetColor());
    guide.Hide();
}
} // namespace

namespace
{
// Where windows cannot be layered, each marker window and the diamond's
// are cut to their images (and the diamond), and the highlight inverts.
TEST_F(SmartDockingMarkerTest, WithoutLayeredWindowsTheWindowsAreCutToTheirImages)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bSaved = globals.layeredWindowsAvailable;
    globals.layeredWindowsAvailable = FALSE;
    CVrxPSmartDockingGuide& guide = ShowGuide();
    globals.layeredWindowsAvailable = bSaved;
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
    {
        SCOPED_TRACE(nCode);
        EXPECT_FALSE(guide.GetSideMarker(nCode).IsLayered());
        ASSERT_NE(ERROR, ::GetWindowRgn(guide.GetSideMarkerWnd(nCode).m_hWnd, hRegion));
        EXPECT_FALSE(::PtInRegion(hRegion, 0, 0)) << "a transparent corner";
        EXPECT_TRUE(::PtInRegion(hRegion, 1, 0));
    }
    EXPECT_FALSE(guide.GetCentralGroup().IsLayered());
    ASSERT_NE(ERROR, ::GetWindowRgn(guide.GetCentralGroupWnd().m_hWnd, hRegion));
    EXPECT_FALSE(::PtInRegion(hRegion, 2, 2)) << "outside the diamond and the markers";
    EXPECT_TRUE(::PtInRegion(hRegion, 28, 58)) << "the diamond between two markers";
    EXPECT_TRUE(::PtInRegion(hRegion, 44, 44)) << "the centre marker";
    EXPECT_FALSE(guide.GetHighlight().IsLayered());
    ::DeleteObject(hRegion);
    guide.Hide();
}
} // namespace
