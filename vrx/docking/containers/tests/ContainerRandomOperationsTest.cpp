// Seeded random docking, removing, leaving a place and coming back to it,
// slider dragging, stretching and frame resizing of the container tree, with
// the tree's invariants checked after every step and the tree stored and
// read back at the end.

#include "docking/CVrxPDockHistory.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/containers/tests/ContainerTestSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

namespace
{
const int t = ContainerTestSite::thickness;

class ContainerRandomOperations
{
public:
    static constexpr int siteWidth = 800;
    static constexpr int siteHeight = 600;

    explicit ContainerRandomOperations(unsigned nSeed, DWORD dwSide = CBRS_ALIGN_LEFT)
        : random(nSeed), side(dwSide)
    {
    }

    void Start()
    {
        ASSERT_TRUE(site.Create(siteWidth, siteHeight, side));
        TestPane* pane = site.NewPane(RandomMinimum());
        ASSERT_TRUE(site.defaultSlider->AddPane(pane));
        docked.push_back(pane);
        PlaceArea(300, 600);
        site.Layout(SiteRect());
    }

    // One random operation; a description of it.
    std::string Step()
    {
        switch (Pick(9))
        {
        case 0:
        case 1: return Dock();
        case 2: return Remove();
        case 3:
        case 4: return DragInnerSlider();
        case 5: return Leave();
        case 6: return ComeBack();
        case 7: return Stretch();
        default: return Pick(2) == 0 ? DragDefaultSlider() : ResizeFrame();
        }
    }

    // Every docked pane is held by the tree and lies in the docked area; the
    // panes and the shown inner sliders cover that area without overlap; a
    // tree of n panes shows n - 1 inner sliders; the default slider borders
    // the area.
    void CheckInvariants(const std::string& what)
    {
        std::ostringstream where;
        where << what << "; docked area (" << area.left << ", " << area.top << ", " << area.right << ", "
              << area.bottom << ")";
        SCOPED_TRACE(where.str());
        EXPECT_EQ(DefaultSliderRect(), site.InSite(site.defaultSlider));
        for (TestPane* pane : docked)
        {
            BOOL bFirst = FALSE;
            EXPECT_NE(nullptr, site.Manager()->FindContainer(pane, bFirst));
        }
        // Each pane away holds one reference on the node it left, and only
        // while that node is in the tree.
        int nRemembered = 0;
        for (TestPane* away : awayPanes)
            if (CVrxPBarContainer* node = away->GetDockHistory().dockedEntry.GetContainer())
            {
                ++nRemembered;
                EXPECT_EQ(node, site.Root()->FindNode(node, CVrxPBarContainer::byNode));
            }
        EXPECT_EQ(nRemembered, site.Manager()->SumRefCounts());
        CheckTiles(area);
    }

    // The docked panes and the shown inner sliders, n - 1 of them for n
    // panes, cover rect without overlap.
    void CheckTiles(const CRect& rect)
    {
        std::vector<CRect> parts;
        for (TestPane* pane : docked)
            parts.push_back(site.InSite(pane));
        int nShownSliders = 0;
        for (CVrxPSlider* slider : site.Manager()->GetSliders())
        {
            if (!slider->IsWindowVisible())
                continue;
            ++nShownSliders;
            parts.push_back(site.InSite(slider));
        }
        EXPECT_EQ(int(docked.size()) - 1, nShownSliders);
        long long nCovered = 0;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            const CRect& part = parts[i];
            EXPECT_TRUE(part.left >= rect.left && part.top >= rect.top && part.right <= rect.right &&
                        part.bottom <= rect.bottom && part.right >= part.left && part.bottom >= part.top)
                << "part " << i << " (" << part.left << ", " << part.top << ", " << part.right << ", "
                << part.bottom << ")";
            nCovered += (long long)part.Width() * part.Height();
            for (size_t j = i + 1; j < parts.size(); ++j)
            {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(part, parts[j])) << "parts " << i << " and " << j;
            }
        }
        EXPECT_EQ((long long)rect.Width() * rect.Height(), nCovered);
        if (::testing::Test::HasFailure())
            for (const CRect& part : parts)
                std::printf("(%ld, %ld, %ld, %ld)\n", part.left, part.top, part.right, part.bottom);
    }

    // The tree as the frame's docking stream stores it: read back whole and
    // written again as the same bytes, it names every docked pane once, in
    // its nodes and in the pane list.
    void CheckStoredTree()
    {
        using Record = CVrxPDockStateRecord;
        Record record;
        Record::DockEntry entry;
        entry.kind = Record::kindSlider;
        site.defaultSlider->StoreRecord(entry.slider);
        record.dockList.push_back(entry);
        const std::vector<BYTE> bytes = record.Write();
        Record read;
        ASSERT_TRUE(read.Read(bytes.data(), bytes.size(), TRUE));
        EXPECT_EQ(bytes, read.Write());
        ASSERT_EQ(1u, read.dockList.size());
        ASSERT_NE(nullptr, read.dockList[0].slider.manager);
        std::vector<int> inTree;
        CollectIds(read.dockList[0].slider.manager->root, inTree);
        std::vector<int> listed;
        for (const Record::PaneEntry& pane : read.dockList[0].slider.manager->panes)
            listed.push_back(pane.id);
        std::vector<int> expected;
        for (TestPane* pane : docked)
            expected.push_back(pane->GetDlgCtrlID());
        for (std::vector<int>* ids : {&inTree, &listed, &expected})
            std::sort(ids->begin(), ids->end());
        EXPECT_EQ(expected, inTree);
        EXPECT_EQ(expected, listed);
    }

    ContainerTestSite site;
    // Panes that came back to the place they left.
    int nReturned = 0;

private:
    static void CollectIds(const CVrxPDockStateRecord::ContainerRecord& node, std::vector<int>& ids)
    {
        for (int nId : {node.firstPaneId, node.secondPaneId})
            if (nId != 0)
                ids.push_back(nId);
        for (const auto& child : {node.firstChild, node.secondChild})
            if (child)
                CollectIds(*child, ids);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    CSize RandomMinimum() { return CSize(10 + Pick(20), 10 + Pick(20)); }
    TestPane* AnyDocked() { return docked[size_t(Pick(int(docked.size())))]; }

    std::string Dock()
    {
        if (docked.size() >= 8)
            return "dock (full)";
        TestPane* existing = AnyDocked();
        static const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
        const DWORD side = sides[Pick(4)];
        TestPane* pane = site.NewPane(RandomMinimum(), CRect(0, 0, 20 + Pick(300), 20 + Pick(300)));
        EXPECT_TRUE(site.defaultSlider->InsertPaneBeside(pane, existing, side));
        docked.push_back(pane);
        std::ostringstream what;
        what << "dock " << pane->GetDlgCtrlID() << " at " << std::hex << side << " of " << std::dec
             << existing->GetDlgCtrlID();
        return what.str();
    }

    std::string Remove()
    {
        if (docked.size() <= 1)
            return "remove (last pane stays)";
        TestPane* pane = AnyDocked();
        EXPECT_TRUE(site.defaultSlider->RemovePane(pane));
        pane->ShowWindow(SW_HIDE);
        docked.erase(std::find(docked.begin(), docked.end(), pane));
        LayOutAfterRemoval();
        return "remove " + std::to_string(pane->GetDlgCtrlID());
    }

    // A pane leaves the tree remembering its place, as a pane that floats.
    std::string Leave()
    {
        if (docked.size() <= 1)
            return "leave (last pane stays)";
        TestPane* pane = AnyDocked();
        site.defaultSlider->StoreRecentContainerOf(pane);
        EXPECT_NE(nullptr, pane->GetDockHistory().GetContainer(TRUE));
        awayPanes.push_back(pane);
        EXPECT_TRUE(site.defaultSlider->RemovePane(pane));
        pane->ShowWindow(SW_HIDE);
        docked.erase(std::find(docked.begin(), docked.end(), pane));
        LayOutAfterRemoval();
        return "leave " + std::to_string(pane->GetDlgCtrlID());
    }

    // A removal only gives the room back near its end (the ancestor's slider
    // moves half the way); the frame lays out after every pane that leaves,
    // as here.
    void LayOutAfterRemoval() { site.Layout(SiteRect()); }

    // A pane away goes back to its side of the node it left, with its share;
    // when that place is gone it docks beside any pane.
    std::string ComeBack()
    {
        if (awayPanes.empty())
            return "come back (none away)";
        auto it = awayPanes.begin();
        std::advance(it, Pick(int(awayPanes.size())));
        TestPane* pane = *it;
        CVrxPDockHistoryEntry& entry = pane->GetDockHistory().dockedEntry;
        CVrxPBarContainer* node = entry.GetContainer();
        std::string what = "come back " + std::to_string(pane->GetDlgCtrlID());
        pane->MoveWindow(&entry.rect, FALSE);
        pane->ShowWindow(SW_SHOW);
        CVrxPDockingControlBar* placed = site.defaultSlider->AddPaneToRecentPlace(pane);
        if (node != nullptr)
        {
            EXPECT_EQ(pane, placed) << "a remembered side stays free";
            BOOL bFirst = !entry.firstPane;
            EXPECT_EQ(node, site.Manager()->FindContainer(pane, bFirst));
            EXPECT_EQ(entry.firstPane, bFirst);
            EXPECT_EQ(entry.proportion == 0 || entry.proportion == 100 ? 50 : entry.proportion,
                      pane->GetContainerPercent());
            ++nReturned;
        }
        else
        {
            EXPECT_EQ(nullptr, placed);
            EXPECT_TRUE(site.defaultSlider->InsertPaneBeside(pane, AnyDocked(), CBRS_ALIGN_BOTTOM));
            what += " (beside a pane)";
        }
        entry.Forget();
        awayPanes.erase(it);
        docked.push_back(pane);
        site.Layout(SiteRect());
        return what;
    }

    // A press, a move and a release on the slider, as its window gets them.
    static void Drag(CVrxPSlider* slider, int nDelta)
    {
        CRect rectClient;
        slider->GetClientRect(&rectClient);
        const CPoint center = rectClient.CenterPoint();
        const CPoint to = slider->IsAlignedHorizontally() ? CPoint(center.x, center.y + nDelta)
                                                          : CPoint(center.x + nDelta, center.y);
        slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(center.x, center.y));
        slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        slider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    std::string DragInnerSlider()
    {
        std::vector<CVrxPSlider*> shown;
        for (CVrxPSlider* slider : site.Manager()->GetSliders())
            if (slider->IsWindowVisible())
                shown.push_back(slider);
        if (shown.empty())
            return "drag (no inner slider)";
        CVrxPSlider* slider = shown[size_t(Pick(int(shown.size())))];
        CVrxPBarContainer* node = site.Root()->FindNode(slider, CVrxPBarContainer::bySlider);
        const BOOL bAlongY = slider->IsAlignedHorizontally();
        const auto extent = [bAlongY](const CRect& rect) { return bAlongY ? rect.Height() : rect.Width(); };
        const auto minimum = [bAlongY](CSize size) { return int(bAlongY ? size.cy : size.cx); };
        const auto sideExtent = [&](BOOL bFirst) {
            CRect rect;
            if (CVrxPDockingControlBar* pane = node->GetPane(bFirst))
                pane->GetWindowRect(&rect);
            else if (CVrxPBarContainer* child = node->GetChild(bFirst))
                child->GetWindowRect(rect, FALSE);
            return extent(rect);
        };
        CSize minFirst;
        CSize minSecond;
        node->GetMinSizeFirst(minFirst);
        node->GetMinSizeSecond(minSecond);
        const BOOL bFitted = sideExtent(TRUE) >= minimum(minFirst) && sideExtent(FALSE) >= minimum(minSecond);
        const int nDelta = Pick(301) - 150;
        Drag(slider, nDelta);
        // Sides that kept their minimum before the drag keep it after.
        if (bFitted)
        {
            EXPECT_GE(sideExtent(TRUE), minimum(minFirst));
            EXPECT_GE(sideExtent(FALSE), minimum(minSecond));
        }
        return "drag slider " + std::to_string(slider->GetSliderId()) + " by " + std::to_string(nDelta);
    }

    // The whole tree stretched at its right or bottom edge: only that edge
    // moves, all the way when growing, within the minimum sizes when
    // shrinking, and the panes tile the stretched tree; then the tree is laid
    // out in its area again.
    std::string Stretch()
    {
        const BOOL bAlongX = Pick(2) == 0;
        const BOOL bGrow = Pick(2) == 0;
        const int nAmount = 1 + Pick(150);
        std::ostringstream what;
        what << "stretch " << (bAlongX ? "right" : "bottom") << " by " << (bGrow ? "+" : "-") << nAmount;
        CRect before;
        site.Manager()->GetRootRect(before);
        HDWP hdwp = ::BeginDeferWindowPos(20);
        site.Manager()->StretchRoot(bAlongX ? WMSZ_RIGHT : WMSZ_BOTTOM, bGrow, nAmount, hdwp);
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
        CRect after;
        site.Manager()->GetRootRect(after);
        {
            SCOPED_TRACE(what.str());
            const int nMoved = bAlongX ? after.right - before.right : after.bottom - before.bottom;
            EXPECT_EQ(before.TopLeft(), after.TopLeft());
            EXPECT_EQ(bAlongX ? before.bottom : before.right, bAlongX ? after.bottom : after.right);
            if (bGrow)
                EXPECT_EQ(nAmount, nMoved);
            else
                EXPECT_TRUE(nMoved <= 0 && nMoved >= -nAmount) << "moved " << nMoved;
            site.site.ScreenToClient(&after);
            CheckTiles(after);
        }
        site.Layout(SiteRect());
        return what.str();
    }

    std::string DragDefaultSlider()
    {
        const int nDelta = Pick(301) - 150;
        Drag(site.defaultSlider, nDelta);
        const CRect rectSlider = site.InSite(site.defaultSlider);
        switch (side)
        {
        case CBRS_ALIGN_TOP: area.bottom = rectSlider.top; break;
        case CBRS_ALIGN_RIGHT: area.left = rectSlider.right; break;
        case CBRS_ALIGN_BOTTOM: area.top = rectSlider.bottom; break;
        default: area.right = rectSlider.left; break;
        }
        return "drag the default slider by " + std::to_string(nDelta);
    }

    std::string ResizeFrame()
    {
        const int nWidth = 250 + Pick(400);
        PlaceArea(nWidth, 300 + Pick(300));
        site.Layout(SiteRect());
        return "lay out in " + std::to_string(area.Width()) + " x " + std::to_string(area.Height());
    }

    // The docked area lies against the site's edge at the side: nWidth x
    // nHeight at the left or right, nWidth x nHeight / 2 at the top or
    // bottom.
    void PlaceArea(int nWidth, int nHeight)
    {
        switch (side)
        {
        case CBRS_ALIGN_TOP: area = CRect(0, 0, nWidth, nHeight / 2); break;
        case CBRS_ALIGN_RIGHT: area = CRect(siteWidth - nWidth, 0, siteWidth, nHeight); break;
        case CBRS_ALIGN_BOTTOM: area = CRect(0, siteHeight - nHeight / 2, nWidth, siteHeight); break;
        default: area = CRect(0, 0, nWidth, nHeight); break;
        }
    }
    // The area and the default slider on its inner edge.
    CRect SiteRect() const
    {
        CRect rect = area;
        rect.UnionRect(rect, DefaultSliderRect());
        return rect;
    }
    CRect DefaultSliderRect() const
    {
        switch (side)
        {
        case CBRS_ALIGN_TOP: return CRect(area.left, area.bottom, area.right, area.bottom + t);
        case CBRS_ALIGN_RIGHT: return CRect(area.left - t, area.top, area.left, area.bottom);
        case CBRS_ALIGN_BOTTOM: return CRect(area.left, area.top - t, area.right, area.top);
        default: return CRect(area.right, area.top, area.right + t, area.bottom);
        }
    }

    std::mt19937 random;
    DWORD side;
    std::vector<TestPane*> docked;
    std::vector<TestPane*> awayPanes;
    CRect area;
};

void RunSteps(unsigned nSeed, DWORD dwSide)
{
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    ContainerRandomOperations run(nSeed, dwSide);
    run.Start();
    if (::testing::Test::HasFatalFailure())
        return;
    for (int nStep = 0; nStep < 1000 && !::testing::Test::HasFailure(); ++nStep)
    {
        const std::string what = run.Step();
        run.CheckInvariants("step " + std::to_string(nStep) + ": " + what);
    }
    run.CheckStoredTree();
    EXPECT_GT(run.nReturned, 0) << "no pane came back to its place";
}

TEST(ContainerRandomOperationsTest, KeepsTheTreeWholeAcrossThousandsOfSteps)
{
    for (unsigned nSeed : {1u, 2u, 3u})
        RunSteps(nSeed, CBRS_ALIGN_LEFT);
}

TEST(ContainerRandomOperationsTest, KeepsTheTreeWholeAtTheOtherSides)
{
    const struct
    {
        DWORD side;
        const char* name;
        unsigned seed;
    } sides[] = {{CBRS_ALIGN_TOP, "top", 4u}, {CBRS_ALIGN_RIGHT, "right", 5u}, {CBRS_ALIGN_BOTTOM, "bottom", 6u}};
    for (const auto& at : sides)
    {
        SCOPED_TRACE(at.name);
        RunSteps(at.seed, at.side);
        if (::testing::Test::HasFailure())
            return;
    }
}
} // namespace
