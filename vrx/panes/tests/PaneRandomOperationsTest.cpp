// Thousands of seeded random pane operations in a frame, as a user makes
// them by dragging captions and tabs, closing panes, choosing them in the
// bar list and dragging sliders: dock at a side, dock beside another pane,
// join another pane as a tab, take a tab out, float, dock back, close, show,
// hide a pane at its side's auto-hide strip and bring it back, drag a
// slider, resize the frame. The layout's invariants are checked after
// every step, and the layout is stored and read back at the end, with a
// pane on a strip when one can go there. A failure names the seed and the
// step.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/panes/CVrxPBaseTabbedBar.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The same key stands here twice: without the trailing backslash for SHDeleteKeyA, with it for
// SaveState and LoadState. Change both together, or SetUp and TearDown clear another key than the
// one the layout is stored under.
const char paneOperationsRoot[] = "Software\\korvo vrx pane operations tests";
const char paneOperationsProfile[] = "Software\\korvo vrx pane operations tests\\";
const int paneOperationsFrameIndex = 3;
// Indexed by Pick(4) and by i % 4, so a change in the number of entries has to be carried into
// those places.
const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
const int paneCount = 6;
const int steps = 1500;

std::string Text(const CRect& rect)
{
    std::ostringstream text;
    text << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
    return text.str();
}

// Owns the frame, the panes and the random generator. Step changes the layout and Fault and States
// merely read it, so a check between two steps does not alter the run. The random choices come
// from the one generator seeded here, which makes a seed repeat its sequence as long as the layout
// reacts in the same way.
class PaneRandomOperations
{
public:
    explicit PaneRandomOperations(unsigned nSeed) : random(nSeed) {}
    // The body runs before the members are destroyed, so the frame's window and its child windows
    // go while the pane objects still exist. After that panes, declared last, is destroyed before
    // frame.
    ~PaneRandomOperations()
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Stops at the first failure. A pane that fails here is not in the vector yet and is deleted
    // by its own unique_ptr.
    bool Open()
    {
        if (!frame.CreateWithClient(800, 600))
            return false;
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        for (int i = 0; i < paneCount; i++)
        {
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            const std::string name = "Pane " + std::to_string(i);
            // Going round the four sides, panes 0 and 4 start at the left, 1 and 5 at the right, 2
            // at the top and 3 at the bottom. The ids 700 to 705 differ, so Name can tell the
            // panes apart.
            if (!pane->Create(name.c_str(), &frame, CSize(120, 120), TRUE, UINT(700 + i),
                              WS_CHILD | WS_VISIBLE | sides[i % 4], 0x20, 0xF))
                return false;
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pane.get());
            if (!pane->IsDocked())
                return false;
            // The vector owns the pane through a pointer, so raw pane pointers stay valid when it
            // grows. Closing or hiding a pane does not take it out of the vector.
            panes.push_back(std::move(pane));
        }
        windriver::pump();
        return true;
    }

    // Carries out one operation and returns its description for the failure message. An operation
    // that finds no fitting pane or slider returns a "no ..." text and leaves the layout alone,
    // and still counts as a step.
    std::string Step()
    {
        std::string what;
        // Pick(14) gives 0 to 13. Joining tabs and dragging a slider have two numbers each, so
        // each comes up in 2 of 14 steps on average, and the other operations in 1 of 14. The
        // default takes 11 alone, so a new case needs a larger count or it takes over the frame's
        // resizing.
        switch (Pick(14))
        {
        case 12: what = AutoHide(); break;
        case 13: what = LeaveAutoHide(); break;
        case 0: what = DockAtSide(); break;
        case 1: what = DockBeside(); break;
        case 2:
        case 3: what = JoinTabs(); break;
        case 4: what = TakeTabOut(); break;
        case 5: what = Float(); break;
        case 6: what = DockBack(); break;
        case 7: what = Close(); break;
        case 8: what = Show(); break;
        case 9:
        case 10: what = DragSlider(); break;
        default: what = ResizeFrame(); break;
        }
        windriver::pump();
        return what;
    }

    // What is wrong with the layout, empty when nothing is.
    std::string Fault() const
    {
        // Findings are gathered rather than stopping at the first, so one message shows what went
        // wrong together in a step.
        std::ostringstream fault;
        for (const auto& pane : panes)
            if (CVrxPBaseTabbedBar* pGroup = pane->GetTabbedBar())
            {
                // The link is checked from both ends: the pane names its group, and the group has
                // to list the pane among its tabs.
                if (!HoldsTab(pGroup, pane.get()))
                    fault << Name(pane.get()) << " is no tab of its group; ";
                if (pane->IsCaptionShown())
                    fault << Name(pane.get()) << " shows its caption as a tab; ";
                // A tab has no place of its own. Its group is what floats or is docked, and the
                // loop over Movable checks the group for that.
                if (pane->IsFloating() || pane->IsDocked())
                    fault << Name(pane.get()) << " is a tab and docked or floating; ";
                if (pane->IsAutoHideMode())
                    fault << Name(pane.get()) << " is a tab and on a strip; ";
            }
        CRect rectClient;
        frame.GetClientRect(&rectClient);
        std::vector<std::pair<CVrxPDockingControlBar*, CRect>> docked;
        // Movable gives a group once however many tabs it has. Otherwise the group would be
        // compared with itself below and reported as overlapping.
        for (CVrxPDockingControlBar* pMovable : Movable())
        {
            const std::string name = Name(pMovable);
            if (!pMovable->IsCaptionShown())
                fault << name << " hides its caption; ";
            const CVrxPBaseTabbedBar* pGroup = dynamic_cast<CVrxPBaseTabbedBar*>(pMovable);
            if (pGroup != nullptr && pGroup->GetTabCount() < 1)
                fault << name << " is a group without tabs; ";
            if (pMovable->IsFloating() && pMovable->IsDocked())
                fault << name << " floats and is docked; ";
            // The order of these branches matters. The auto-hide test comes before the docked one,
            // so a pane that claims both is reported as such instead of being checked as an
            // ordinary docked pane.
            if (pMovable->IsFloating())
            {
                const CVrxPMiniFrameWnd* pMiniFrame = pMovable->GetMiniFrame();
                // Visibility is compared only after the floating frame has proved to be a live
                // window and the pane's parent.
                if (!::IsWindow(pMiniFrame->GetSafeHwnd()) || pMovable->GetParent() != pMiniFrame)
                    fault << name << " floats outside its floating frame; ";
                else if (pMovable->IsWindowVisible() != pMiniFrame->IsWindowVisible())
                    fault << name << " and its floating frame differ in visibility; ";
            }
            else if (pMovable->IsAutoHideMode())
            {
                // Out of every docked tree, alone in a slider of its own
                // that the manager keeps apart from the laid-out bars.
                CVrxPSlider* pSlider = pMovable->GetDefaultSlider();
                if (pMovable->IsDocked())
                    fault << name << " is auto-hidden and docked; ";
                // The tests run from left to right and stop at the first that fails, so the null
                // test has to stay in front. The slider must be marked auto-hidden, and its
                // container must hold this pane and no other.
                if (pSlider == nullptr || !pSlider->IsAutoHidden() || pSlider->GetFirstPane() != pMovable ||
                    !pSlider->GetContainerManager()->IsListed(pMovable) ||
                    pSlider->GetContainerManager()->GetPaneIds().size() != 1)
                    fault << name << " is auto-hidden without a slider of its own; ";
                else if (barManager.GetAutoHideSliders().Find(pSlider) == NULL ||
                         barManager.GetBarList().Find(pSlider) != NULL)
                    fault << name << "'s slider is not listed as an auto-hide slider only; ";
                if (pMovable->GetParent() != &frame)
                    fault << name << " is auto-hidden outside the frame; ";
            }
            else if (pMovable->IsDocked())
            {
                CVrxPSlider* pSlider = pMovable->GetDefaultSlider();
                if (pSlider == nullptr || pSlider->GetContainerManager() == nullptr ||
                    !pSlider->GetContainerManager()->IsListed(pMovable))
                    fault << name << " is docked in no tree; ";
                if (pMovable->GetParent() != &frame)
                    fault << name << " is docked outside the frame; ";
                // Panes that are docked but not visible are left out, because the checks of area
                // and overlap below concern just what is on screen.
                if (pMovable->IsWindowVisible())
                    docked.emplace_back(pMovable, RectInClient(pMovable->GetSafeHwnd(), frame));
            }
            else if (pMovable->IsWindowVisible())
                fault << name << " shows without being docked or floating; ";
        }
        // Converted to the same client coordinates of the frame as the docked rectangles, so that
        // the two can be intersected directly.
        const CRect rectMdi = RectInClient(frame.m_hWndMDIClient, frame);
        for (size_t i = 0; i < docked.size(); i++)
        {
            const CRect& rect = docked[i].second;
            const std::string name = Name(docked[i].first);
            // A side without room left squeezes a pane to nothing, within the
            // client area still.
            if (rect.left < rectClient.left || rect.top < rectClient.top || rect.right > rectClient.right ||
                rect.bottom > rectClient.bottom || rect.right < rect.left || rect.bottom < rect.top)
                fault << name << " " << Text(rect) << " leaves the client area; ";
            CRect overlap;
            // IntersectRect returns zero for an empty intersection. A pane whose right edge is at
            // 120 may therefore touch an MDI area that starts at 120, and a pane squeezed to no
            // width covers nothing.
            if (overlap.IntersectRect(rect, rectMdi))
                fault << name << " " << Text(rect) << " covers the MDI area " << Text(rectMdi) << "; ";
            // Starting at i + 1 compares each pair once and never a pane with itself.
            for (size_t j = i + 1; j < docked.size(); j++)
                if (overlap.IntersectRect(rect, docked[j].second))
                    fault << name << " " << Text(rect) << " overlaps " << Name(docked[j].first) << " "
                          << Text(docked[j].second) << "; ";
        }
        // The reverse of the docked check above: there each docked pane had to be listed in its
        // slider's tree, here each pane found in a tree has to point back to that slider. This
        // catches a pane that moved away and left its entry behind.
        for (CVrxPSlider* pSlider : DefaultSliders())
        {
            std::vector<CVrxPDockingControlBar*> held;
            std::vector<CVrxPSlider*> sliders;
            pSlider->GetContainerManager()->CollectPanes(held, sliders);
            for (CVrxPDockingControlBar* pHeld : held)
                if (pHeld->GetDefaultSlider() != pSlider || !pHeld->IsDocked())
                    fault << "a tree holds " << Name(pHeld) << ", which is not docked in it; ";
        }
        const CObList& autoHideSliders = barManager.GetAutoHideSliders();
        // GetNext returns the current element and moves pos on, which is why the loop has no step
        // of its own.
        for (POSITION pos = autoHideSliders.GetHeadPosition(); pos != NULL;)
        {
            const CVrxPSlider* pSlider = static_cast<const CVrxPSlider*>(autoHideSliders.GetNext(pos));
            const CVrxPDockingControlBar* pHeld = pSlider->GetFirstPane();
            // Starting from the manager's list finds sliders that stayed behind after their pane
            // left the strip. The loop over the panes cannot reach those, since no pane points to
            // them any more.
            if (!::IsWindow(pSlider->GetSafeHwnd()) || pHeld == nullptr || !pHeld->IsAutoHideMode() ||
                pHeld->GetDefaultSlider() != pSlider)
                fault << "an auto-hide slider holds no auto-hidden pane of its own; ";
        }
        return fault.str();
    }

    // Per pane: a tab, floating, docked or hidden, and whether it shows.
    std::vector<std::string> States() const
    {
        // One entry per pane in the order of the vector, so two results can be compared position
        // by position. A tab takes the state of its group, for example "tab docked, shown". Sides,
        // sizes and the choice of group are not part of the text.
        std::vector<std::string> states;
        for (const auto& pane : panes)
        {
            const CVrxPDockingControlBar* pMovable = MovableOf(pane.get());
            std::string state = pMovable != pane.get() ? "tab " : "";
            state += pMovable->IsFloating()       ? "floating"
                     : pMovable->IsAutoHideMode() ? "auto-hidden"
                     : pMovable->IsDocked()       ? "docked"
                                                  : "away";
            state += pMovable->IsWindowVisible() ? ", shown" : ", hidden";
            states.push_back(state);
        }
        return states;
    }

    DockingTestFrame frame;
    // Bound to a member of frame's, so frame has to stay declared above it.
    CVrxPFrameBarManager& barManager = frame.GetBarManager();
    // How many panes went to a strip.
    int autoHidden = 0;

private:
    // Both bounds of the distribution are inclusive, hence nCount - 1. nCount must be at least 1,
    // because the distribution needs a lower bound no greater than the upper one.
    int Pick(int nCount) { return std::uniform_int_distribution<int>(0, nCount - 1)(random); }

    template <typename T> T* PickOf(const std::vector<T*>& items)
    {
        // An empty list gives null without drawing a number, so callers test the result, and the
        // numbers drawn later depend on what the layout offered.
        return items.empty() ? nullptr : items[size_t(Pick(int(items.size())))];
    }

    // What moves when the user drags this pane: its group if it is a tab, otherwise the pane
    // itself.
    static CVrxPDockingControlBar* MovableOf(CVrxPDockingControlBar* pPane)
    {
        CVrxPBaseTabbedBar* pGroup = pPane->GetTabbedBar();
        return pGroup != nullptr ? pGroup : pPane;
    }

    static std::string Name(const CWnd* pWnd)
    {
        CString text;
        pWnd->GetWindowText(text);
        // The id tells windows with the same title apart. Passing an LPCTSTR to std::string
        // compiles only where TCHAR is char.
        return std::string(static_cast<LPCTSTR>(text)) + " #" + std::to_string(pWnd->GetDlgCtrlID());
    }

    static bool HoldsTab(const CVrxPBaseTabbedBar* pGroup, const CWnd* pPane)
    {
        for (int i = 0; i < pGroup->GetTabCount(); i++)
            if (pGroup->GetTabBar(i) == pPane)
                return true;
        return false;
    }

    // What a user drags by its caption: the panes that are no tab, and the
    // tab groups.
    std::vector<CVrxPDockingControlBar*> Movable() const
    {
        // Tabs of one group lead to the same pointer, and the search keeps its first occurrence:
        // with panes 0 and 1 in a group and 2 alone, the result is the group, then pane 2. The
        // order follows the panes and not their addresses, which keeps a seed's choices
        // repeatable.
        std::vector<CVrxPDockingControlBar*> movable;
        for (const auto& pane : panes)
        {
            CVrxPDockingControlBar* pMovable = MovableOf(pane.get());
            if (std::find(movable.begin(), movable.end(), pMovable) == movable.end())
                movable.push_back(pMovable);
        }
        return movable;
    }

    // IsWindowVisible also looks at the parents, so a pane inside a hidden floating frame does not
    // count as shown. With bGroups false the tab groups are left out and single panes remain.
    std::vector<CVrxPDockingControlBar*> Shown(bool bGroups = true) const
    {
        std::vector<CVrxPDockingControlBar*> shown;
        for (CVrxPDockingControlBar* pMovable : Movable())
            if (pMovable->IsWindowVisible() && (bGroups || dynamic_cast<CVrxPBaseTabbedBar*>(pMovable) == nullptr))
                shown.push_back(pMovable);
        return shown;
    }

    std::vector<CVrxPDockingControlBar*> ShownDocked() const
    {
        std::vector<CVrxPDockingControlBar*> docked;
        for (CVrxPDockingControlBar* pMovable : Shown())
            if (pMovable->IsDocked())
                docked.push_back(pMovable);
        return docked;
    }

    // Panes docked in one tree share its default slider, so each slider is listed once. Floating,
    // auto-hidden and other undocked panes contribute none.
    std::vector<CVrxPSlider*> DefaultSliders() const
    {
        std::vector<CVrxPSlider*> sliders;
        for (CVrxPDockingControlBar* pMovable : Movable())
        {
            CVrxPSlider* pSlider = pMovable->IsDocked() ? pMovable->GetDefaultSlider() : nullptr;
            if (pSlider != nullptr && pSlider->GetContainerManager() != nullptr &&
                std::find(sliders.begin(), sliders.end(), pSlider) == sliders.end())
                sliders.push_back(pSlider);
        }
        return sliders;
    }

    CRect FloatingRect()
    {
        CRect rectFrame;
        frame.GetWindowRect(&rectFrame);
        // In screen coordinates, with a corner that keeps the 200 x 150 rectangle within the
        // frame's window. For a window 816 wide the offset is 0 to 615, so the right edge lies at
        // most 815 from the left. The max keeps Pick's count at 1 or more if the window is smaller
        // than the rectangle.
        const CPoint corner(rectFrame.left + Pick(std::max(1, rectFrame.Width() - 200)),
                            rectFrame.top + Pick(std::max(1, rectFrame.Height() - 150)));
        return CRect(corner, CSize(200, 150));
    }

    std::string DockAtSide()
    {
        CVrxPDockingControlBar* pPane = PickOf(Shown());
        if (pPane == nullptr)
            return "no pane to dock";
        const DWORD dwSide = sides[Pick(4)];
        // The pane may be docked already, floating or a whole group. A failed EXPECT does not end
        // the step; the test's loop notices it through HasFailure and stops there.
        EXPECT_TRUE(pPane->DockAtFrameSide(dwSide, nullptr, 1, 0, -1, FALSE));
        return "dock " + Name(pPane) + " at side " + std::to_string(dwSide);
    }

    std::string DockBeside()
    {
        CVrxPDockingControlBar* pPane = PickOf(Shown());
        std::vector<CVrxPDockingControlBar*> targets = ShownDocked();
        // The pane itself is taken out of the targets, so it is never docked beside itself. With a
        // single docked pane chosen, no target is left and the step does nothing.
        targets.erase(std::remove(targets.begin(), targets.end(), pPane), targets.end());
        CVrxPDockingControlBar* pTarget = PickOf(targets);
        if (pPane == nullptr || pTarget == nullptr)
            return "no pane to dock beside another";
        const DWORD dwSide = sides[Pick(4)];
        EXPECT_TRUE(pPane->DockBesidePane(pTarget, dwSide, nullptr));
        return "dock " + Name(pPane) + " beside " + Name(pTarget) + " at " + std::to_string(dwSide);
    }

    std::string JoinTabs()
    {
        // The joining pane is never a group, while the target may be a single pane or an existing
        // group.
        CVrxPDockingControlBar* pPane = PickOf(Shown(false));
        std::vector<CVrxPDockingControlBar*> targets = Shown();
        targets.erase(std::remove(targets.begin(), targets.end(), pPane), targets.end());
        CVrxPDockingControlBar* pTarget = PickOf(targets);
        if (pPane == nullptr || pTarget == nullptr)
            return "no pane to join another";
        EXPECT_EQ(pPane, pPane->JoinIntoTabs(pTarget, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        return "join " + Name(pPane) + " to " + Name(pTarget);
    }

    std::string TakeTabOut()
    {
        std::vector<CVrxPDockingControlBar*> tabs;
        for (const auto& pane : panes)
            if (CVrxPBaseTabbedBar* pGroup = pane->GetTabbedBar(); pGroup != nullptr && pGroup->IsWindowVisible())
                tabs.push_back(pane.get());
        CVrxPDockingControlBar* pTab = PickOf(tabs);
        if (pTab == nullptr)
            return "no tab to take out";
        CVrxPBaseTabbedBar* pGroup = pTab->GetTabbedBar();
        // Built before the tab is detached, so that pGroup is not needed afterwards.
        const std::string what = "take " + Name(pTab) + " out of " + Name(pGroup);
        // A group of one floats whole, never its only tab. The tab is torn
        // off as its tab window tears it off when dropped away from it.
        const BOOL bSeveral = pGroup->GetTabCount() > 1;
        // Set before the detach, as the rectangle is not passed to DetachTabOf but left in the
        // pane's history.
        pTab->GetDockHistory().recentFloatRect = FloatingRect();
        EXPECT_EQ(bSeveral, pGroup->DetachTabOf(pTab, FALSE));
        return what;
    }

    std::string Float()
    {
        // Chosen among docked panes, so a pane that floats already is not floated again.
        CVrxPDockingControlBar* pPane = PickOf(ShownDocked());
        if (pPane == nullptr)
            return "no pane to float";
        EXPECT_TRUE(pPane->FloatPane(FloatingRect()));
        return "float " + Name(pPane);
    }

    std::string DockBack()
    {
        std::vector<CVrxPDockingControlBar*> floating;
        for (CVrxPDockingControlBar* pMovable : Shown())
            if (pMovable->IsFloating())
                floating.push_back(pMovable);
        CVrxPDockingControlBar* pPane = PickOf(floating);
        if (pPane == nullptr)
            return "no pane to dock back";
        const std::string what = "dock back " + Name(pPane);
        // No result is tested here. What docking back did to the layout is judged by the Fault
        // call after the step.
        pPane->DockPane();
        return what;
    }

    std::string Close()
    {
        CVrxPDockingControlBar* pPane = PickOf(Shown());
        if (pPane == nullptr)
            return "no pane to close";
        // Closing a group hides it with its tabs. Whatever is closed drops out of Shown, so the
        // other operations pass it over until Show brings it back.
        pPane->ShowPane(FALSE);
        return "close " + Name(pPane);
    }

    std::string Show()
    {
        std::vector<CVrxPDockingControlBar*> hidden;
        // Auto-hidden panes are invisible too, but they return through LeaveAutoHide, so they are
        // left out here.
        for (CVrxPDockingControlBar* pMovable : Movable())
            if (!pMovable->IsWindowVisible() && !pMovable->IsAutoHideMode())
                hidden.push_back(pMovable);
        CVrxPDockingControlBar* pPane = PickOf(hidden);
        if (pPane == nullptr)
            return "no pane to show";
        pPane->ShowPane(TRUE);
        return "show " + Name(pPane);
    }

    // A docked pane that is no tab group hides at its side's strip.
public:
    // Public because the test also calls it once after the last step. A hidden pane is no longer
    // visible and so is not offered to the operations that choose from Shown.
    std::string AutoHide()
    {
        std::vector<CVrxPDockingControlBar*> candidates;
        for (CVrxPDockingControlBar* pMovable : ShownDocked())
            if (dynamic_cast<CVrxPBaseTabbedBar*>(pMovable) == nullptr && pMovable->CanAutoHide())
                candidates.push_back(pMovable);
        CVrxPDockingControlBar* pPane = PickOf(candidates);
        if (pPane == nullptr)
            return "no pane to auto-hide";
        EXPECT_TRUE(pPane->SwitchAutoHide(TRUE));
        EXPECT_TRUE(pPane->IsAutoHideMode());
        EXPECT_FALSE(pPane->IsWindowVisible());
        ++autoHidden;
        return "auto-hide " + Name(pPane);
    }

private:

    std::string LeaveAutoHide()
    {
        std::vector<CVrxPDockingControlBar*> hidden;
        // Searches Movable and not Shown, because a pane on a strip is not visible.
        for (CVrxPDockingControlBar* pMovable : Movable())
            if (pMovable->IsAutoHideMode())
                hidden.push_back(pMovable);
        CVrxPDockingControlBar* pPane = PickOf(hidden);
        if (pPane == nullptr)
            return "no auto-hidden pane";
        EXPECT_TRUE(pPane->SwitchAutoHide(FALSE));
        EXPECT_FALSE(pPane->IsAutoHideMode());
        return "bring back " + Name(pPane);
    }

    // A press, a move and a release on a shown slider, as its window gets them.
    std::string DragSlider()
    {
        std::vector<CVrxPSlider*> shown;
        for (CVrxPSlider* pDefault : DefaultSliders())
        {
            // Both the slider at the edge of a docked tree and the sliders between the panes
            // inside it can be dragged, each only while visible.
            if (pDefault->IsWindowVisible())
                shown.push_back(pDefault);
            for (CVrxPSlider* pInner : pDefault->GetContainerManager()->GetSliders())
                if (pInner->IsWindowVisible())
                    shown.push_back(pInner);
        }
        CVrxPSlider* pSlider = PickOf(shown);
        if (pSlider == nullptr)
            return "no slider to drag";
        // Pick(241) gives 0 to 240, so the move is -120 to 120 pixels. 0 is possible and makes a
        // press and release without a change of position.
        const int nDelta = Pick(241) - 120;
        CRect rectClient;
        pSlider->GetClientRect(&rectClient);
        const CPoint center = rectClient.CenterPoint();
        // A horizontal slider moves up and down, a vertical one left and right, so the delta goes
        // to the axis across the slider.
        const CPoint to = pSlider->IsAlignedHorizontally() ? CPoint(center.x, center.y + nDelta)
                                                           : CPoint(center.x + nDelta, center.y);
        pSlider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(center.x, center.y));
        // The target often lies outside the slider's narrow window and can be negative: from a
        // centre at x 2, a delta of -120 gives -118. MAKELPARAM keeps the low 16 bits, which hold
        // such a value as a signed word.
        pSlider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        pSlider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        return "drag slider " + std::to_string(pSlider->GetDlgCtrlID()) + " by " + std::to_string(nDelta);
    }

    std::string ResizeFrame()
    {
        // Width 500 to 900 and height 400 to 700, around the 800 x 600 of the start, so the docked
        // panes have to give up room as well as gain it.
        const int nWidth = 500 + Pick(401);
        const int nHeight = 400 + Pick(301);
        frame.SetClientSize(nWidth, nHeight);
        return "frame " + std::to_string(nWidth) + " x " + std::to_string(nHeight);
    }

    std::mt19937 random;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
};

class PaneRandomOperationsTest : public ::testing::TestWithParam<unsigned>
{
protected:
    void SetUp() override
    {
        // SetUp runs for each seed, so a process that runs them all calls this once per seed. The
        // key is deleted here as well as in TearDown, since an aborted run can leave a stored
        // layout behind; a missing key is no error for the test.
        VrxPStartLibrary();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, paneOperationsRoot);
    }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, paneOperationsRoot); }
};

TEST_P(PaneRandomOperationsTest, KeepsTheLayoutWholeAndStoresIt)
{
    const unsigned seed = GetParam();
    PaneRandomOperations operations(seed);
    ASSERT_TRUE(operations.Open());
    // Checked before the first step, so that a bad starting layout is not blamed on an operation.
    ASSERT_EQ("", operations.Fault()) << "seed " << seed << " at the start";
    std::vector<std::string> last;
    for (int nStep = 0; nStep < steps; nStep++)
    {
        const std::string what = operations.Step();
        last.push_back(what);
        // Keeps the last eight descriptions, the current one included: a failure at step 20 lists
        // steps 13 to 20.
        if (last.size() > 8)
            last.erase(last.begin());
        std::string before;
        for (const std::string& step : last)
            before += "\n  " + step;
        ASSERT_EQ("", operations.Fault()) << "seed " << seed << ", step " << nStep << ": " << what
                                          << "; the last steps:" << before;
        // Fault sees just the layout. This turns a failed EXPECT inside an operation into a stop
        // at that step, with the seed and step that the operation itself does not know.
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed << ", step " << nStep << ": " << what;
    }

    EXPECT_GT(operations.autoHidden, 0) << "seed " << seed << ": the strips took part";
    // The stored layout holds a pane on a strip, when one can go there.
    const std::string lastHidden = operations.AutoHide();
    // If no pane could go to a strip, lastHidden says so and the layout is as the last step left
    // it.
    ASSERT_EQ("", operations.Fault()) << "seed " << seed << ": " << lastHidden;
    // Taken after the last AutoHide and before saving, so it describes exactly the layout that is
    // stored.
    const std::vector<std::string> states = operations.States();
    CVrxPFrameBarManager& manager = operations.frame.GetBarManager();
    ASSERT_TRUE(manager.SaveState(paneOperationsProfile, paneOperationsFrameIndex)) << "seed " << seed;
    ASSERT_TRUE(manager.LoadState(paneOperationsProfile, paneOperationsFrameIndex)) << "seed " << seed;
    // Applied after LoadState has read the profile, and before the checks that compare the result
    // with the states noted above.
    manager.ApplyState();
    windriver::pump();
    // EXPECT and not ASSERT, so that a broken layout and changed states are both reported.
    EXPECT_EQ("", operations.Fault()) << "seed " << seed << " after the layout was read back";
    EXPECT_EQ(states, operations.States()) << "seed " << seed << " after the layout was read back";
}

// Fixed seeds make a failure repeatable. Each seed is a test of its own, with a new frame and new
// panes.
INSTANTIATE_TEST_SUITE_P(Seeds, PaneRandomOperationsTest, ::testing::Values(24u, 2026u, 1212u));
} // namespace
