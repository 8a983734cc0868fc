// Random pane operations (dock, float, join a floating pane's frame alone or
// with its whole frame or into its tabs, dock a whole frame back, at a side,
// beside a docked pane or into a pane's tabs, hide, show, resize, switch the
// shared-frame style) with the floating frames' invariants checked after
// each one, and the layout stored and restored at the end.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "foundation/VrxPMessages.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// SetUp and TearDown delete this whole key, and the profile below is the same path with a trailing
// backslash. The two must change together, or a stored layout outlives its test and can be read by
// the next one.
const char testRoot[] = "Software\\korvo vrx multi frame operations tests";
const char profile[] = "Software\\korvo vrx multi frame operations tests\\";
const int frameIndex = 7;
const int kPanes = 5;
// The panes take the ids 601 to 605. Both layouts of a test use the same ids, which is what lets a
// floating frame of the first be found again in the second.
const UINT kFirstId = 601;
// Open indexes this with i % 4 and the operations with pick(0, 3), so it must keep four entries or
// both must change.
const DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

// The destructor's body runs before the members go, so the frame is handed to DestroyIfOpen while
// the pane objects still exist. The panes, declared after the frame, are then deleted before the
// frame object.
struct Panes
{
    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;

    // Builds the same starting layout each time. It stops at the first failure and returns false,
    // so callers must assert the result before they index panes.
    bool Open()
    {
        if (!frame.CreateWithClient(640, 480))
            return false;
        for (int i = 0; i < kPanes; i++)
        {
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            const CString title = CString("Pane ") + CString(static_cast<char>('A' + i));
            // For i = 4 this gives "Pane E" with id 605 at the top, as kSides wraps round to its
            // first entry.
            const PaneToDock toDock{pane.get(), title, kFirstId + static_cast<UINT>(i), kSides[i % 4], CSize(120, 100)};
            // The frame gets a raw pointer and ownership stays with the unique_ptr. A pane that
            // could not be docked is deleted on the return and is never listed.
            if (!CreateDockedPane(frame, toDock, CBRS_ALIGN_ANY))
                return false;
            panes.push_back(std::move(pane));
        }
        return true;
    }
    ~Panes() { DestroyIfOpen(frame); }
};

// A result below the window's top edge means the window has a band above its client area, which
// CheckInvariants takes for the pane's own caption.
int ClientTop(const CWnd& wnd)
{
    CPoint origin(0, 0);
    wnd.ClientToScreen(&origin);
    return origin.y;
}

// The cursor rests inside the pane, 4 pixels from the middle of its side
// (a CBRS_ALIGN_ bit).
void PutCursorInside(const CWnd& pane, DWORD dwSide)
{
    const CRect rect = WindowRect(pane);
    const CPoint middle = rect.CenterPoint();
    // The right and bottom of a CRect lie one past the last pixel, hence 5 there and 4 at the left
    // and top. A pane from x = 100 to 220 gets 104 at the left and 215 at the right, each 4 pixels
    // from its outermost pixel. A value that is none of the first three sides means the bottom.
    const CPoint point = dwSide == CBRS_ALIGN_LEFT    ? CPoint(rect.left + 4, middle.y)
                         : dwSide == CBRS_ALIGN_RIGHT ? CPoint(rect.right - 5, middle.y)
                         : dwSide == CBRS_ALIGN_TOP   ? CPoint(middle.x, rect.top + 4)
                                                      : CPoint(middle.x, rect.bottom - 5);
    ::SetCursorPos(point.x, point.y);
}

// What is wrong with the panes and the floating frames, empty when nothing
// is.
std::string CheckInvariants(Panes& layout)
{
    // Faults are collected instead of stopping at the first, so one message shows everything that
    // a step broke.
    std::ostringstream fault;
    const CObList& frames = layout.frame.GetBarManager().GetMiniFrames();
    // A pane in a tab group docks and floats as the group: the group is
    // checked in its place.
    std::vector<CVrxPDockingControlBar*> units;
    for (const auto& tab : layout.panes)
    {
        CVrxPBaseTabbedBar* pGroup = tab->GetTabbedBar();
        if (pGroup != nullptr && (tab->GetMiniFrame() != nullptr || tab->IsDocked()))
            fault << "pane " << tab->GetDlgCtrlID() << " floats or docks apart from its tab group; ";
        if (pGroup == nullptr && !tab->IsCaptionShown())
            fault << "pane " << tab->GetDlgCtrlID() << " outside tab groups keeps its caption hidden; ";
        // Tabs of one group all lead to the same group, which is listed once. With three of the
        // five panes in one group there are three units to check.
        CVrxPDockingControlBar* pUnit = pGroup != nullptr ? pGroup : tab.get();
        if (std::find(units.begin(), units.end(), pUnit) == units.end())
            units.push_back(pUnit);
    }
    for (CVrxPDockingControlBar* pane : units)
    {
        const int nId = pane->GetDlgCtrlID();
        // Equal answers are the fault here, since exactly one of the two must hold. The next check
        // compares in the same way.
        if (pane->IsFloating() == pane->IsDocked())
            fault << "pane " << nId << " is both or neither floating and docked; ";
        if (pane->IsDockedInFrame() == pane->IsFloating())
            fault << "pane " << nId << " is docked in the frame while it floats, or the other way; ";
        if (pane->IsDocked() && (pane->GetDefaultSlider() == nullptr || pane->GetParent() != &layout.frame))
            fault << "docked pane " << nId << " has no slider or is not the frame's child; ";
        CVrxPMiniFrameWnd* pMiniFrame = pane->GetMiniFrame();
        if (pMiniFrame == nullptr)
            continue;
        if (!::IsWindow(pMiniFrame->GetSafeHwnd()) || frames.Find(pMiniFrame) == NULL ||
            pane->GetParent() != pMiniFrame)
            fault << "floating pane " << nId << " names a frame that does not hold it; ";
        // The cast gives null for a plain floating frame. The caption check below then expects no
        // caption on the pane, and the checks for frames of several panes are skipped.
        const CVrxPMultiMiniFrameWnd* pMulti = dynamic_cast<const CVrxPMultiMiniFrameWnd*>(pMiniFrame);
        // A pane draws its own caption only beside other shown panes.
        const BOOL bOwnCaption = ClientTop(*pane) > WindowRect(*pane).top;
        if (pane->IsWindowVisible() && bOwnCaption != (pMulti != nullptr && pMulti->ShowsPaneCaptions()))
            fault << "floating pane " << nId << (bOwnCaption ? " draws" : " lacks") << " its own caption; ";
        if (pMulti == nullptr)
            continue;
        const std::vector<CVrxPDockingControlBar*> held = pMulti->GetPanes();
        // Counting finds both a pane missing from the list and one listed twice.
        if (std::count(held.begin(), held.end(), pane) != 1)
            fault << "pane " << nId << " is not listed once in its multi-pane frame; ";
    }
    // GetNext moves pos on before the cast is tested, so the continue below still reaches the next
    // frame.
    for (POSITION pos = frames.GetHeadPosition(); pos != NULL;)
    {
        const CVrxPMultiMiniFrameWnd* pMulti = dynamic_cast<const CVrxPMultiMiniFrameWnd*>(frames.GetNext(pos));
        if (pMulti == nullptr)
            continue;
        // A tab group remembers its place for its tabs.
        const auto remembers = [pMulti](const std::unique_ptr<CVrxPDockingControlBar>& pPane) {
            // The pane and its tab group are both asked, because the remembered place may be kept
            // by either. The group is null for a pane outside tabs, which the null test below
            // allows for.
            for (const CVrxPDockingControlBar* pBar : {static_cast<CVrxPDockingControlBar*>(pPane.get()),
                                                       static_cast<CVrxPDockingControlBar*>(pPane->GetTabbedBar())})
            {
                const CVrxPBarContainer* pNode = pBar != nullptr ? pBar->GetDockHistory().floatingEntry.GetContainer() : nullptr;
                // A remembered node carries no frame, so it is matched through its container
                // manager, which each multi-pane frame has for itself.
                if (pNode != nullptr && pNode->GetManager() == &pMulti->GetContainerManager())
                    return true;
            }
            return false;
        };
        // An empty frame may stay, hidden, as long as some pane or group can still come back to
        // it.
        if (pMulti->GetPanes().empty() && std::none_of(layout.panes.begin(), layout.panes.end(), remembers))
            fault << "an empty multi-pane frame stays that no pane or tab group remembers; ";
        std::vector<const CVrxPDockingControlBar*> shown;
        // The style bit is read because IsWindowVisible also answers no for a child of a hidden
        // parent. With that call, a frame wrongly hidden around shown panes would count none and
        // pass the next check.
        for (CVrxPDockingControlBar* pPane : pMulti->GetPanes())
            if ((pPane->GetStyle() & WS_VISIBLE) != 0)
                shown.push_back(pPane);
        if ((pMulti->IsWindowVisible() != FALSE) != !shown.empty())
            fault << "a multi-pane frame of " << shown.size() << " shown panes is "
                  << (pMulti->IsWindowVisible() ? "shown" : "hidden") << "; ";
        // The expected caption stays empty for no shown pane and for several. Only a single shown
        // pane lends the frame its title.
        CString expected;
        if (shown.size() == 1)
            shown.front()->GetWindowText(expected);
        CString caption;
        pMulti->GetWindowText(caption);
        if (caption != expected || pMulti->GetCaptionText() != expected)
            fault << "a multi-pane frame of " << shown.size() << " shown panes is captioned \""
                  << static_cast<LPCTSTR>(caption) << "\"; ";
        if (pMulti->ShowsPaneCaptions() != (shown.size() > 1))
            fault << "a multi-pane frame of " << shown.size() << " shown panes shows the panes' captions or not wrongly; ";
        // This is the reverse of the listing check above: there each floating pane must be in its
        // frame's list, here each listed pane must name this frame.
        for (CVrxPDockingControlBar* pPane : pMulti->GetPanes())
            if (pPane->GetMiniFrame() != pMulti)
                fault << "a multi-pane frame lists pane " << pPane->GetDlgCtrlID() << " floating elsewhere; ";
        if (pMulti->IsWindowVisible())
            fault << TilingFault(*pMulti);
    }
    return fault.str();
}

// Each floating frame by the ids of its panes, with its rectangle.
std::map<std::set<int>, CRect> FloatingGroups(const Panes& layout)
{
    // Panes are gathered by frame first, a tab through its group since it names no frame itself.
    // Docked panes are left out, and so are empty frames that only wait.
    std::map<CVrxPMiniFrameWnd*, std::set<int>> members;
    for (const auto& pane : layout.panes)
    {
        const CVrxPBaseTabbedBar* pGroup = pane->GetTabbedBar();
        if (CVrxPMiniFrameWnd* pMiniFrame = pGroup != nullptr ? pGroup->GetMiniFrame() : pane->GetMiniFrame())
            members[pMiniFrame].insert(pane->GetDlgCtrlID());
    }
    // The frame pointers mean nothing in another layout, so the sets of ids become the keys. A
    // pane floats in one frame at most, so two frames cannot share a key.
    std::map<std::set<int>, CRect> groups;
    for (const auto& member : members)
        groups[member.second] = WindowRect(*member.first);
    return groups;
}

class MultiFrameRandomOperationsTest : public ::testing::TestWithParam<unsigned>
{
protected:
    // The key is cleared before the test too, as a run that was cut off never reached TearDown.
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
};

// The first layout goes through the random steps, is stored and then destroyed at the end of its
// block. Only then is a second one opened and restored, as after a restart, and the floating
// frames of the two are compared.
TEST_P(MultiFrameRandomOperationsTest, KeepsPanesAndFloatingFramesConsistent)
{
    const unsigned seed = GetParam();
    // The seed fixes the whole run, so a reported seed and step can be replayed with the same
    // build. Every pick advances the generator, so adding, removing or moving one changes all that
    // follows for that seed.
    std::mt19937 random(seed);
    auto pick = [&random](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };

    // Kept outside the block because the frames' places must outlive the layout they were read
    // from.
    std::map<std::set<int>, CRect> groups;
    {
        Panes layout;
        ASSERT_TRUE(layout.Open());
        const int nSteps = 400;
        for (int nStep = 0; nStep < nSteps; nStep++)
        {
            // Both picks are independent, so pane and other may be the same pane. The operations
            // are tried with that too, unless their own conditions rule it out.
            CVrxPDockingControlBar& pane = *layout.panes[static_cast<size_t>(pick(0, kPanes - 1))];
            CVrxPDockingControlBar& other = *layout.panes[static_cast<size_t>(pick(0, kPanes - 1))];
            // Numbers 0 to 13 have their own case and 14 falls to the default. A new case needs a
            // higher upper bound here, or it takes the default's number.
            const int nOperation = pick(0, 14);
            std::ostringstream what;
            switch (nOperation)
            {
            case 0:
            {
                const CRect rect(CPoint(pick(0, 500), pick(0, 400)), CSize(pick(120, 300), pick(100, 250)));
                what << "float";
                pane.FloatPane(rect);
                break;
            }
            case 1:
                what << "dock again";
                pane.DockPane();
                break;
            case 2:
            {
                CVrxPMultiMiniFrameWnd::JoinPlan plan;
                plan.pTarget = &other;
                plan.dwSide = kSides[pick(0, 3)];
                what << "join pane " << other.GetDlgCtrlID() << " at side " << plan.dwSide;
                // The result is not looked at. A refused join is as good as a done one, as long as
                // the invariants hold afterwards.
                if (other.IsFloating())
                    CVrxPMultiMiniFrameWnd::ApplyJoin(&pane, plan);
                break;
            }
            case 3:
                what << "hide or show";
                pane.ShowPane(!pane.IsPaneVisible());
                break;
            case 4:
                what << "resize its floating frame";
                // A docked pane and a tab inside a group have no frame of their own here, so the
                // step then changes nothing but is still checked.
                if (CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame())
                    pMiniFrame->SetWindowPos(nullptr, 0, 0, pick(150, 500), pick(120, 400),
                                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                break;
            case 5:
                what << "dock its whole frame again";
                if (CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame())
                    pMiniFrame->DockToRecentPlace();
                break;
            case 6:
            {
                const DWORD dwSide = kSides[pick(0, 3)];
                what << "dock its frame's shown panes at side " << dwSide;
                if (CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame())
                {
                    // Mode 1 without a target docks at the side where the cursor is, so the cursor
                    // has to be placed before the call. The number added to the message is its
                    // result, 0 when the frame docked.
                    PutCursorAtFrameSide(layout.frame.GetBarManager(), layout.frame, dwSide);
                    what << ": " << pMiniFrame->DockHostedBarNow(1, nullptr, 0);
                }
                break;
            }
            case 7:
                what << "switch the shared-frame style";
                // The exclusive or flips this one bit and leaves the other style bits as they
                // were.
                pane.SetBarStyle(pane.GetBarStyle() ^ CVrxPDockingControlBar::styleSharesFloatingFrame);
                break;
            case 8:
            {
                CVrxPMultiMiniFrameWnd::JoinPlan plan;
                plan.pTarget = &other;
                plan.dwSide = kSides[pick(0, 3)];
                what << "join its whole frame to pane " << other.GetDlgCtrlID() << "'s at side " << plan.dwSide;
                auto* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(pane.GetMiniFrame());
                if (pMulti == nullptr || !other.IsFloating() || other.GetMiniFrame() == pMulti)
                    break;
                // The call below is given no side, so the side picked above reaches it through the
                // cursor's place.
                PutCursorInside(other, plan.dwSide);
                if (CVrxPMultiMiniFrameWnd* pTargetFrame = CVrxPMultiMiniFrameWnd::MultiFrameOf(&other))
                    what << ": " << pTargetFrame->AcceptMiniFrame(pMulti, 5);
                break;
            }
            case 9:
            {
                CVrxPMultiMiniFrameWnd::JoinPlan plan;
                plan.pTarget = &other;
                plan.bTabs = TRUE;
                what << "join pane " << other.GetDlgCtrlID() << "'s tabs";
                if (other.IsFloating())
                    CVrxPMultiMiniFrameWnd::ApplyJoin(&pane, plan);
                break;
            }
            case 10:
                what << "a pane of a frame of several panes docks back out of it";
                // This takes the first pane in list order that floats in such a frame, not the one
                // picked for the step, though a failure message still begins with the picked
                // pane's id. The loop ends after one pane.
                for (const auto& floating : layout.panes)
                    if (auto* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(floating->GetMiniFrame()))
                    {
                        what << ": pane " << floating->GetDlgCtrlID();
                        pMulti->DockPaneBack(floating.get());
                        break;
                    }
                break;
            case 11:
                what << "a docked pane that remembers a place in a frame goes back there";
                for (const auto& away : layout.panes)
                {
                    // The pane remembers its frame by window handle. FromHandlePermanent gives
                    // null when no window object belongs to that handle, so a frame already
                    // destroyed is passed over.
                    auto* pMulti = dynamic_cast<CVrxPMultiMiniFrameWnd*>(
                        CWnd::FromHandlePermanent(away->GetDockHistory().recentMiniFrame));
                    if (pMulti == nullptr || !away->IsDocked() || away->GetTabbedBar() != nullptr ||
                        away->GetDockHistory().floatingEntry.GetContainer() == nullptr)
                        continue;
                    what << ": pane " << away->GetDlgCtrlID();
                    pMulti->RestorePaneToRecentContainer(away.get());
                    break;
                }
                break;
            case 12:
            {
                const DWORD dwSide = kSides[pick(0, 3)];
                what << "dock its frame beside pane " << other.GetDlgCtrlID() << " at side " << dwSide;
                CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame();
                // The target must be docked and on the screen, since the cursor is then put inside
                // its rectangle to name the side.
                if (pMiniFrame == nullptr || !other.IsDocked() || !other.IsWindowVisible())
                    break;
                PutCursorInside(other, dwSide);
                what << ": " << pMiniFrame->DockHostedBarNow(1, &other, 0);
                break;
            }
            case 13:
            {
                what << "its frame's panes join pane " << other.GetDlgCtrlID() << "'s tabs";
                // Mode 2 joins the target's tabs. The conditions keep a frame from joining one of
                // its own panes and leave out targets that are already in a tab group or cannot be
                // seen.
                if (CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame(); pMiniFrame != nullptr &&
                                                                          other.GetMiniFrame() != pMiniFrame &&
                                                                          other.GetTabbedBar() == nullptr &&
                                                                          other.IsWindowVisible())
                    what << ": " << pMiniFrame->DockHostedBarNow(2, &other, 0);
                break;
            }
            default:
            {
                const int cx = pick(300, 800);
                const int cy = pick(250, 600);
                what << "frame " << cx << " x " << cy;
                layout.frame.SetClientSize(cx, cy);
                break;
            }
            }
            // No application message loop runs here, so the idle work of the floating frames has
            // to be sent by hand before they are checked.
            SendIdleToFloatingFrames(layout.frame.GetBarManager());
            // A frame a pane stopped remembering looks whether it is done
            // when its check arrives.
            MSG msg;
            // The loop runs until no such message is left, including those posted while it
            // dispatches. Checked earlier, an empty frame that no pane remembers any more would be
            // reported although its check was still waiting in the queue.
            while (::PeekMessage(&msg, NULL, VrxPMSG_CHECKEMPTYMINIFRAME, VrxPMSG_CHECKEMPTYMINIFRAME, PM_REMOVE))
                ::DispatchMessage(&msg);
            const std::string fault = CheckInvariants(layout);
            // The run stops at the first bad step, because later steps would start from a broken
            // layout and hide which operation caused it.
            ASSERT_EQ("", fault) << "seed " << seed << ", step " << nStep << ": pane " << pane.GetDlgCtrlID() << " "
                                 << what.str();
        }
        // Shown, so that every frame's place is worth comparing.
        for (const auto& pane : layout.panes)
            if (!pane->IsPaneVisible())
                pane->ShowPane(TRUE);
        groups = FloatingGroups(layout);
        ASSERT_TRUE(layout.frame.GetBarManager().SaveState(profile, frameIndex)) << "seed " << seed;
    }

    Panes second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex)) << "seed " << seed;
    // LoadState comes first and its result is asserted, as ApplyState then puts the loaded layout
    // onto the panes that Open has docked.
    manager.ApplyState();
    EXPECT_EQ("", CheckInvariants(second)) << "seed " << seed << " after the restore";
    const std::map<std::set<int>, CRect> restored = FloatingGroups(second);
    // The loop below walks only the stored frames, so this comparison is what finds an extra frame
    // after the restore.
    ASSERT_EQ(groups.size(), restored.size()) << "seed " << seed;
    for (const auto& group : groups)
    {
        const auto found = restored.find(group.first);
        // This has to stop the test, since found is dereferenced next. A wrong rectangle only
        // marks a failure, so the remaining frames are still compared.
        ASSERT_NE(restored.end(), found) << "seed " << seed << ": a floating frame of " << group.first.size()
                                         << " panes did not come back with the same panes";
        EXPECT_EQ(group.second, found->second) << "seed " << seed;
    }
}

// Each seed runs as a test of its own, with its own 400 steps and a cleared key. Another seed can
// be added to the list to cover a different sequence.
INSTANTIATE_TEST_SUITE_P(Seeds, MultiFrameRandomOperationsTest, ::testing::Values(1u, 2u, 3u));
} // namespace
