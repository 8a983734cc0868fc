// Thousands of random bar operations (dock, float, dock again, hide, show,
// drag steps, outline drags dropped anywhere, records stored and read back,
// frame resizing) with the dock sites' invariants checked after each one,
// and the bars' records stored and restored at the end.

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The fixture deletes this key before and after each test. The profile below is the same path with
// a trailing backslash, so whatever the bars store under it goes with the key; change the two
// together.
const char testRoot[] = "Software\\korvo vrx bar operations tests";
const char profile[] = "Software\\korvo vrx bar operations tests\\";
// Runs parallel to kDockBarIds: index 0 is top in both, then bottom, left and right.
const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
const UINT kDockBarIds[] = {CVrxPDockBar::idTop, CVrxPDockBar::idBottom, CVrxPDockBar::idLeft, CVrxPDockBar::idRight};

// A bar whose outline drag the test drops itself.
class RandomBar : public ToolbarLikeBar
{
public:
    using ToolbarLikeBar::ToolbarLikeBar;
};

// Measures a rectangle in the direction in which a site stacks its rows: height for the top and
// bottom sites, width for the left and right ones.
int Across(const CRect& rect, BOOL bHorizontal)
{
    return bHorizontal ? rect.Height() : rect.Width();
}

// What is wrong with the frame's dock sites, empty when nothing is.
std::string CheckInvariants(DockingTestFrame& frame, const std::vector<std::unique_ptr<RandomBar>>& bars)
{
    // Faults are collected rather than returned at the first one, so that a failing step shows how
    // far the damage reaches. Text left empty means that the invariants hold.
    std::ostringstream fault;
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    // Starts as the whole inside of the frame and loses each side's thickness in turn. What is
    // left at the end is where the MDI client must lie.
    CRect rectFree;
    frame.GetClientRect(&rectFree);
    for (DWORD dwSide : kSides)
    {
        CVrxPDockBar* pSite = manager.FindDockBar(dwSide, TRUE);
        const BOOL bHorizontal = pSite->IsAlignedHorizontally();
        CRect rectSite;
        pSite->GetWindowRect(&rectSite);
        frame.ScreenToClient(&rectSite);
        // Sums the extents of the visible rows met so far, which is where the next visible row
        // must begin. Visible rows with extents 26 and 30 must have offsets 0 and 26, and the site
        // must be 56 thick.
        int nOffset = 0;
        // Counts hidden bars too, since they keep their place in a row. Compared with the site's
        // own list after the walk, it shows a bar that is docked but in no row.
        INT_PTR nBarsInRows = 0;
        for (POSITION pos = pSite->GetRows().GetHeadPosition(); pos != NULL;)
        {
            const CVrxPDockBarRow* pRow = pSite->GetRows().GetNext(pos);
            if (pRow->IsEmpty())
                fault << "an empty row stays in dock bar " << dwSide << "; ";
            if (pRow->IsVisible() && pRow->GetOffset() != nOffset)
                fault << "row offset " << pRow->GetOffset() << " instead of " << nOffset << "; ";
            BOOL bAnyVisible = FALSE;
            for (POSITION barPos = pRow->GetBars().GetHeadPosition(); barPos != NULL;)
            {
                CVrxPControlBar* pBar = pRow->GetBars().GetNext(barPos);
                nBarsInRows++;
                // The links must agree in both directions: the row lists the bar, and the bar
                // names that row and this site.
                if (pBar->GetDockBarRow() != pRow || pBar->GetDockSite() != pSite)
                    fault << "bar " << pBar->GetDlgCtrlID() << " does not name its row and site; ";
                if (pSite->GetDockedBars().Find(pBar) == NULL)
                    fault << "bar " << pBar->GetDlgCtrlID() << " is in a row but not docked; ";
                // Tests the bar's own style bit, not IsWindowVisible, which would also depend on
                // its parents being shown. A hidden bar has been counted by now, but its position
                // is not checked.
                if ((pBar->GetStyle() & WS_VISIBLE) == 0)
                    continue;
                bAnyVisible = TRUE;
                CRect rectBar;
                pBar->GetWindowRect(&rectBar);
                pSite->ScreenToClient(&rectBar);
                // Window positions are compared in the site's client coordinates, across the rows.
                // In a row at offset 26 with extent 30, a bar at 28 that is 24 thick covers 28..52
                // and fits into 26..56.
                const int nStart = bHorizontal ? rectBar.top : rectBar.left;
                if (pRow->IsVisible() && (nStart < pRow->GetOffset() ||
                                          nStart + Across(rectBar, bHorizontal) > pRow->GetOffset() + pRow->GetExtent()))
                    fault << "bar " << pBar->GetDlgCtrlID() << " lies at " << nStart << ".."
                          << nStart + Across(rectBar, bHorizontal) << " outside its row at " << pRow->GetOffset()
                          << ".." << pRow->GetOffset() + pRow->GetExtent() << " of side " << dwSide << "; ";
            }
            // A row is visible exactly when at least one of its bars is, so hiding the last shown
            // bar must hide the row as well.
            if (bAnyVisible != pRow->IsVisible())
                fault << "a row's visibility differs from its bars'; ";
            // A hidden row takes no room, so the next visible row starts where this one would
            // have.
            if (pRow->IsVisible())
                nOffset += pRow->GetExtent();
        }
        if (nBarsInRows != pSite->GetDockedBars().GetCount())
            fault << "dock bar " << dwSide << " lists " << pSite->GetDockedBars().GetCount() << " bars, its rows "
                  << nBarsInRows << "; ";
        // The thickness the site reports and the size its window really has must both equal the
        // sum of the rows, so a layout that was worked out but not applied is caught.
        if (pSite->GetThickness() != nOffset || Across(rectSite, bHorizontal) != nOffset)
            fault << "dock bar " << dwSide << " is " << Across(rectSite, bHorizontal) << " thick, its rows " << nOffset
                  << "; ";
        // With a 500 x 400 inside, a top site 26 thick and a left site 60 thick leave (60, 26,
        // 500, 400).
        switch (dwSide)
        {
        case CBRS_ALIGN_TOP:
            rectFree.top += nOffset;
            break;
        case CBRS_ALIGN_BOTTOM:
            rectFree.bottom -= nOffset;
            break;
        case CBRS_ALIGN_LEFT:
            rectFree.left += nOffset;
            break;
        default:
            rectFree.right -= nOffset;
            break;
        }
    }
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    // Both the real MDI client window and the rectangle the manager keeps must match the one
    // worked out here.
    if (rectMdi != rectFree || manager.GetOuterRect() != rectFree)
    {
        // Printed in this order: the MDI client, the manager's outer rectangle, the expected
        // rectangle.
        PrintTo(rectMdi, &fault);
        PrintTo(manager.GetOuterRect(), &fault);
        PrintTo(rectFree, &fault);
        fault << " the client area is not the inside less the dock bars; ";
    }
    for (const std::unique_ptr<RandomBar>& pBar : bars)
    {
        const BOOL bFloating = pBar->FindMiniFrameParent() != nullptr;
        // Equal flags mean a bar that is both in a mini frame and at a dock site, or in neither.
        // Hidden bars must satisfy this as well.
        if (bFloating == (pBar->GetDockSite() != nullptr))
            fault << "bar " << pBar->GetDlgCtrlID() << " is both or neither floating and docked; ";
    }
    return fault.str();
}

// The parameter is the seed of the random sequence, so a failing run can be repeated by its seed.
class BarRandomOperationsTest : public ::testing::TestWithParam<unsigned>
{
protected:
    // Deleted beforehand too, so that records left by a run that was cut short are not read back.
    // A missing key only gives an error code, which is ignored.
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
};

TEST_P(BarRandomOperationsTest, KeepsTheDockSitesConsistent)
{
    const unsigned seed = GetParam();
    std::mt19937 random(seed);
    // Both ends are included. The generator is captured by reference, so each call advances the
    // one sequence; adding or removing a call changes all the steps after it for a given seed.
    auto pick = [&random](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };

    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(500, 400));
    std::vector<std::unique_ptr<RandomBar>> bars;
    for (int i = 0; i < 6; i++)
    {
        // The first size runs from 60 to 160 in steps of 20, the second through 22, 24, 26 and
        // again. With i % 4 choosing the site, the top and bottom start with two bars each, the
        // left and right with one.
        bars.push_back(std::make_unique<RandomBar>(60 + 20 * i, 22 + 2 * (i % 3), 30));
        ASSERT_TRUE(bars.back()->CreateIn(&frame, static_cast<UINT>(200 + i)));
        frame.GetBarManager().DockControlBar(bars.back().get(), kDockBarIds[i % 4], nullptr);
    }

    const int nSteps = 1500;
    for (int nStep = 0; nStep < nSteps; nStep++)
    {
        RandomBar& bar = *bars[static_cast<size_t>(pick(0, 5))];
        // Values 7 and 8 both fall to the default case, so resizing the frame comes up twice as
        // often as any other operation.
        const int nOperation = pick(0, 8);
        // Describes the operation with its random values for the failure message. It is filled in
        // before the guards, so a step that did nothing is named too.
        std::ostringstream what;
        switch (nOperation)
        {
        case 0:
        {
            const int nSide = pick(0, 3);
            what << "dock at side " << nSide;
            if (bar.GetDockSite() != nullptr || bar.FindMiniFrameParent() != nullptr)
                break;
            frame.GetBarManager().DockControlBar(&bar, kDockBarIds[nSide], nullptr);
            break;
        }
        case 1:
            what << "float";
            // The origin may lie well away from the frame, as the ranges are not tied to its
            // present size.
            bar.FloatBar(CRect(CPoint(pick(0, 600), pick(0, 500)), CSize(10, 10)), CVrxPControlBar::dockByWindowMenu,
                         TRUE);
            break;
        case 2:
            what << "dock again";
            // Only a floating bar is sent back to its recent place; for a docked one the step does
            // nothing.
            if (bar.FindMiniFrameParent() != nullptr)
                bar.DockToTarget(nullptr, nullptr, CVrxPControlBar::dockToRecentPlace);
            break;
        case 3:
            what << "hide or show";
            bar.SetBarShown((bar.GetStyle() & WS_VISIBLE) == 0, FALSE, FALSE);
            break;
        case 4:
        {
            const int dx = pick(-40, 40);
            const int dy = pick(-40, 40);
            what << "drag step " << dx << "," << dy;
            if (CVrxPDockBar* pSite = bar.GetDockSite())
            {
                // The saved rectangle moves by the same offset as the bar, before the site is
                // asked to move it. The row is looked up only after the move, because the bar may
                // have changed rows.
                bar.OffsetSavedRect(dx, dy);
                pSite->MoveBar(&bar, dx, dy);
                // The button goes up: the row takes the bars' places again.
                if (CVrxPDockBarRow* pRow = bar.GetDockBarRow())
                    pRow->RestoreBarPositions(0, nullptr);
            }
            break;
        }
        case 5:
        {
            // Dropped over a dock bar, near a side, in the middle or off the
            // frame: the bar docks there or floats at the outline.
            CPoint to(pick(-60, 760), pick(-60, 560));
            // The point was picked in client coordinates, with ranges reaching past the largest
            // frame size used here, 700 x 500. SetCursorPos needs screen coordinates.
            frame.ClientToScreen(&to);
            what << "outline drag to " << to.x << "," << to.y;
            if (bar.GetDockSite() == nullptr)
                break;
            CRect rectBar;
            bar.GetWindowRect(&rectBar);
            ::SetCursorPos(rectBar.CenterPoint().x, rectBar.CenterPoint().y);
            // The cursor was put on the bar's centre first, since the drag starts from where the
            // cursor is.
            bar.BeginDragFromCursor(TRUE);
            CVrxPDragTracker& tracker = bar.GetDragTracker();
            ::SetCursorPos(to.x, to.y);
            // The tracker is driven directly instead of by queued mouse messages, so the step does
            // not depend on when the system delivers them.
            tracker.TrackMove(TRUE);
            bar.SendMessage(WM_LBUTTONUP, 0, 0);
            if (tracker.IsTracking())
                what << " left the tracker tracking";
            if (bar.IsDragging())
                what << " left the bar dragging";
            break;
        }
        case 6:
            what << "registry round trip";
            // The record is read back onto the same bar in the middle of the run, so restoring
            // must leave the sites consistent too.
            if (bar.StoreToRegistry(profile, -1, -1))
                bar.RestoreFromRegistry(profile, -1, -1);
            break;
        default:
        {
            // Small sizes squeeze the docked bars, and the invariants must hold then as well.
            const int cx = pick(150, 700);
            const int cy = pick(150, 500);
            what << "frame " << cx << " x " << cy;
            frame.SetClientSize(cx, cy);
            break;
        }
        }
        std::string fault = CheckInvariants(frame, bars);
        if (bar.GetDragTracker().IsTracking())
            fault += "the drag tracker still tracks; ";
        // Stops at the first bad step, because later ones would only report the consequences.
        // Seed, step, bar and operation together locate the failure.
        ASSERT_EQ("", fault) << "seed " << seed << ", step " << nStep << ": bar " << bar.GetDlgCtrlID() << " "
                             << what.str();
    }

    // The records come back the same on new bars.
    for (const std::unique_ptr<RandomBar>& pBar : bars)
        ASSERT_TRUE(pBar->StoreToRegistry(profile, -1, -1)) << "seed " << seed;
    for (const std::unique_ptr<RandomBar>& pBar : bars)
    {
        ToolbarLikeBar restored;
        // The new bar has an id of its own, 300 for the bar with id 200, so the restore below must
        // be told whose record to read.
        ASSERT_TRUE(restored.CreateIn(&frame, static_cast<UINT>(pBar->GetDlgCtrlID() + 100)));
        ASSERT_TRUE(restored.RestoreFromRegistry(profile, pBar->GetDlgCtrlID(), -1)) << "seed " << seed;
        EXPECT_EQ(pBar->GetDockHistory().recentFloatRect, restored.GetDockHistory().recentFloatRect);
        EXPECT_EQ(pBar->GetDockHistory().recentDockedRect, restored.GetRestoredDockedRect());
        EXPECT_EQ(pBar->GetDockHistory().recentAlignment, restored.GetDockHistory().recentAlignment);
        EXPECT_EQ(pBar->GetDockHistory().recentRowIndex, restored.GetDockHistory().recentRowIndex);
        // The old bar gives its present state, the new one what it read from the record.
        EXPECT_EQ(pBar->IsFloatingInMiniFrame(), restored.GetRestoredFloating());
        EXPECT_EQ(pBar->IsBarVisible(), restored.GetSavedVisibility());
        restored.DestroyWindow();
    }
    for (const std::unique_ptr<RandomBar>& pBar : bars)
        if (CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent())
        {
            // The bar goes back to the main frame before its mini frame lets go of it, because
            // Windows destroys child windows along with their parent.
            pBar->SetParent(&frame);
            pMiniFrame->ReleaseHostedBar();
        }
    frame.DestroyWindow();
}

// Each value makes a separate test of 1500 steps; another seed here adds another run.
INSTANTIATE_TEST_SUITE_P(Seeds, BarRandomOperationsTest, ::testing::Values(1u, 2u, 3u));
} // namespace
