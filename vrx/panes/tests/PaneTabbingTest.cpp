// Docking panes joined as tabs by dropping one on another's caption, and
// torn out of the group again by dragging their tab, with real mouse input.

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
const int kThickness = CVrxPSlider::defaultThickness;

class PaneTabbingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        frame.SetForegroundWindow();
        ASSERT_TRUE(alpha.Create("Alpha", &frame, CSize(120, 120), TRUE, 201, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                                 0x20, 0xF));
        ASSERT_TRUE(beta.Create("Beta", &frame, CSize(150, 150), TRUE, 202, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                0x20, 0xF));
        for (CVrxPDockingControlBar* pPane : {&alpha, &beta})
        {
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pPane);
            ASSERT_TRUE(pPane->IsDocked());
        }
    }
    void TearDown() override { frame.DestroyWindow(); }

    CPoint ClientPoint(int x, int y) const
    {
        CPoint point(x, y);
        frame.ClientToScreen(&point);
        return point;
    }
    static CPoint OnCaption(const CWnd& pane)
    {
        CRect rect;
        pane.GetWindowRect(&rect);
        return CPoint(rect.left + 30, rect.top + 6);
    }
    // Drags from one point to another and runs messages until done.
    static void Drag(CPoint from, CPoint to, const std::function<bool()>& done)
    {
        const CPoint middle((from.x + to.x) / 2, (from.y + to.y) / 2);
        PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(10, 10)), MoveTo(middle), MoveTo(to), Wait(),
                   ReleaseAt(to), Wait()});
        windriver::pump_until(done);
    }
    void DropBetaOnAlphasCaption()
    {
        Drag(OnCaption(beta), OnCaption(alpha), [this] { return beta.GetTabbedBar() != nullptr; });
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
};

// Beta dropped on Alpha's caption: a tabbed pane takes Alpha's place at the
// bottom with both as tabs, Beta's side is free, the tabs hide their
// captions. Beta's tab dragged up out of the strip floats Beta with its
// caption again; the group's strip hides a single tab, so Alpha takes the
// group's place as a pane of its own and the group goes.
TEST_F(PaneTabbingTest, ACaptionDropJoinsTabsAndATabDraggedOutLeaves)
{
    DropBetaOnAlphasCaption();

    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(&alpha, pGroup->GetTabBar(0));
    EXPECT_EQ(&beta, pGroup->GetTabBar(1));
    EXPECT_FALSE(alpha.IsCaptionShown());
    EXPECT_FALSE(beta.IsCaptionShown());
    EXPECT_EQ(nullptr, beta.GetDefaultSlider());
    EXPECT_EQ(RectInClient(pGroup->GetSafeHwnd(), frame), CRect(0, 280, 600, 400));
    ASSERT_NE(nullptr, pGroup->GetDefaultSlider());
    EXPECT_EQ(CRect(0, 280 - kThickness, 600, 280), RectInClient(pGroup->GetDefaultSlider()->GetSafeHwnd(), frame));
    EXPECT_EQ(CRect(0, 0, 600, 280 - kThickness), RectInClient(frame.m_hWndMDIClient, frame));
    CVrxPTabWnd* pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    EXPECT_EQ(1, pTabs->ActiveTabIndex()) << "the joined pane shows";
    CString label;
    pTabs->TabLabelAt(1, label);
    EXPECT_EQ(CString("Beta"), label);
    CString caption;
    pGroup->GetWindowText(caption);
    EXPECT_EQ(CString("Beta"), caption) << "the group's caption names the tab it shows";

    CRect rectTab;
    ASSERT_TRUE(pTabs->TabRectAt(1, rectTab));
    pTabs->ClientToScreen(&rectTab);
    const HWND hGroup = pGroup->GetSafeHwnd();
    const CVrxPSlider* pSlider = pGroup->GetDefaultSlider();
    Drag(rectTab.CenterPoint(), ClientPoint(300, 100), [&] { return beta.IsFloating() && !::IsWindow(hGroup); });

    EXPECT_TRUE(beta.IsFloating());
    EXPECT_TRUE(beta.IsCaptionShown());
    EXPECT_EQ(nullptr, beta.GetTabbedBar());
    EXPECT_FALSE(::IsWindow(hGroup));
    EXPECT_EQ(nullptr, alpha.GetTabbedBar());
    EXPECT_TRUE(alpha.IsDocked());
    EXPECT_TRUE(alpha.IsCaptionShown());
    EXPECT_TRUE(alpha.IsWindowVisible());
    EXPECT_EQ(CBRS_ALIGN_BOTTOM, alpha.GetAlignment());
    EXPECT_EQ(pSlider, alpha.GetDefaultSlider()) << "in the group's slider";
    EXPECT_EQ(CRect(0, 280, 600, 400), RectInClient(alpha.GetSafeHwnd(), frame)) << "in the group's place";
    EXPECT_EQ(&alpha, frame.GetBarManager().FindBarByID(201));
}

// While the torn-off tab's floating frame goes on with the drag (the
// outline style, the frame's default), that frame has the keyboard; the look
// is taken while the button is held.
TEST_F(PaneTabbingTest, ATabDraggedOutOfTheStripGivesItsFloatingFrameTheKeyboard)
{
    DropBetaOnAlphasCaption();
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    CVrxPTabWnd* pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
    ASSERT_NE(nullptr, pTabs);
    CRect rectTab;
    ASSERT_TRUE(pTabs->TabRectAt(1, rectTab));
    pTabs->ClientToScreen(&rectTab);
    const CPoint from = rectTab.CenterPoint();
    const CPoint out = ClientPoint(300, 100);
    alpha.SetFocus();
    HWND hFrameMidDrag = NULL;
    HWND hFocusMidDrag = NULL;
    HWND hCaptureMidDrag = NULL;
    PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(0, -10)), MoveTo(out), Wait(), Observe([&] {
                   CVrxPMiniFrameWnd* pFloating = beta.GetMiniFrame();
                   hFrameMidDrag = pFloating != nullptr ? pFloating->GetSafeHwnd() : NULL;
                   hFocusMidDrag = ::GetFocus();
                   hCaptureMidDrag = ::GetCapture();
               }),
               ReleaseAt(out), Wait()});
    windriver::pump_until([this] { return ::GetCapture() == NULL && beta.IsFloating(); });
    ASSERT_NE(HWND(NULL), hFrameMidDrag) << "the tab floated while the button was held";
    EXPECT_TRUE(hFocusMidDrag == hFrameMidDrag || ::IsChild(hFrameMidDrag, hFocusMidDrag));
    EXPECT_EQ(hFrameMidDrag, hCaptureMidDrag) << "the frame goes on with the drag";
    EXPECT_TRUE(beta.IsFloating());
}

// In the outline style a tab dragged out of the strip floats in a hidden
// frame, and only the outline follows the cursor. At the release the frame
// shows where the outline was; Esc gives the pane back docked, never having
// shown floating.
TEST_F(PaneTabbingTest, ATabDraggedOutInTheOutlineStyleFloatsHiddenUntilTheDragEnds)
{
    const struct
    {
        const char* name;
        bool escape;
    } cases[] = {{"released", false}, {"Esc pressed", true}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        if (beta.IsFloating())
            beta.DockPane();
        if (beta.GetTabbedBar() == nullptr)
            DropBetaOnAlphasCaption();
        CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        ASSERT_NE(0, beta.GetDockingStyle() & 0x2) << "the outline style";
        CVrxPTabWnd* pTabs = dynamic_cast<CVrxPTabWnd*>(pGroup->GetTabWindow());
        ASSERT_NE(nullptr, pTabs);
        CRect rectTab;
        ASSERT_TRUE(pTabs->TabRectAt(pTabs->TabIndexFromHwnd(beta.GetSafeHwnd()), rectTab));
        pTabs->ClientToScreen(&rectTab);
        const CPoint from = rectTab.CenterPoint();
        const CPoint torn = from + CSize(0, -40);
        const CPoint out = ClientPoint(300, 100);
        HWND hFrame = NULL;
        BOOL bShownMidDrag = TRUE;
        CRect rectTorn;
        std::vector<InputStep> steps = {MoveTo(from), PressAt(from), MoveTo(torn), Wait(), MoveTo(out), Wait(),
                                        Observe([&] {
                                            CVrxPMiniFrameWnd* pFloating = beta.GetMiniFrame();
                                            if (pFloating == nullptr)
                                                return;
                                            hFrame = pFloating->GetSafeHwnd();
                                            bShownMidDrag = pFloating->IsWindowVisible();
                                            pFloating->GetWindowRect(&rectTorn);
                                        })};
        if (entry.escape)
            steps.insert(steps.end(), {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE), Wait()});
        steps.insert(steps.end(), {ReleaseAt(out), Wait()});
        PlayInput(steps);
        windriver::pump_until([&] { return ::GetCapture() == NULL && (beta.IsFloating() != FALSE) == !entry.escape; });
        ASSERT_NE(HWND(NULL), hFrame) << "the tab floated while the button was held";
        EXPECT_FALSE(bShownMidDrag) << "only the outline follows the cursor";
        EXPECT_TRUE(beta.IsWindowVisible());
        if (entry.escape)
        {
            EXPECT_FALSE(beta.IsFloating());
            EXPECT_TRUE(beta.IsDocked() || beta.GetTabbedBar() != nullptr) << "back where it was docked";
            continue;
        }
        ASSERT_TRUE(beta.IsFloating());
        CVrxPMiniFrameWnd* pFloating = beta.GetMiniFrame();
        ASSERT_NE(nullptr, pFloating);
        EXPECT_TRUE(pFloating->IsWindowVisible());
        CRect rectDropped;
        pFloating->GetWindowRect(&rectDropped);
        EXPECT_EQ(rectTorn.TopLeft() + (out - torn), rectDropped.TopLeft()) << "where the outline was";
        EXPECT_EQ(rectTorn.Size(), rectDropped.Size());
    }
}

// The frame's docking stream names a group made at run time by -1 and its
// first tab's pane, in the dock list and in its slider's pane list; the
// stream is one the reader takes whole.
TEST_F(PaneTabbingTest, TheDockingStreamNamesAGroupByItsFirstTab)
{
    DropBetaOnAlphasCaption();
    ASSERT_NE(nullptr, alpha.GetTabbedBar());
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        frame.GetBarManager().Serialize(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(bytes.data(), bytes.size(), TRUE));
    int nGroupEntries = 0;
    int nSlidersNamingTheGroup = 0;
    for (const CVrxPDockStateRecord::DockEntry& entry : record.dockList)
    {
        if (entry.kind == CVrxPDockStateRecord::kindPane && entry.pane.id == CVrxPDockStateRecord::tabbedPaneId)
        {
            nGroupEntries++;
            EXPECT_EQ(201, entry.pane.firstTabId) << "Alpha is the group's first tab";
        }
        if (entry.kind != CVrxPDockStateRecord::kindSlider || !entry.slider.manager)
            continue;
        for (const CVrxPDockStateRecord::PaneEntry& pane : entry.slider.manager->panes)
            if (pane.id == CVrxPDockStateRecord::tabbedPaneId && pane.firstTabId == 201)
                nSlidersNamingTheGroup++;
    }
    EXPECT_EQ(1, nGroupEntries);
    EXPECT_EQ(1, nSlidersNamingTheGroup);
    EXPECT_EQ(bytes, record.Write());
}

// A pane dropped on its own group's caption changes nothing.
TEST_F(PaneTabbingTest, ATabGroupDroppedOnItsOwnTabStaysWhole)
{
    DropBetaOnAlphasCaption();
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(nullptr, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr))
        << "already a tab of that group";
    EXPECT_EQ(2, pGroup->GetTabCount());
}
} // namespace
