// The auto-hide strip's toolbars: one per hidden pane, end to end along the
// strip, each button as long as its label, the labels drawn, a group's
// labels on its active member only.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPGlobals.h"
#include "gdi/CWindowDC.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

// A look that counts the strip backgrounds it paints.
class StripBackgroundCountingLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(StripBackgroundCountingLook)
public:
    static int stripBackgrounds;
    void PaintBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip, BOOL bNonClient) override
    {
        if (dynamic_cast<CVrxPAutoHideDockBar*>(pBar) != nullptr)
            stripBackgrounds++;
        CVrxPVisualManager::PaintBarBackground(pDC, pBar, rectClient, rectClip, bNonClient);
    }
};
IMPLEMENT_DYNCREATE(StripBackgroundCountingLook, CVrxPVisualManager)
int StripBackgroundCountingLook::stripBackgrounds = 0;

namespace
{
struct SideCase
{
    DWORD side;
    const char* name;
};

const SideCase sideCases[] = {
    {CBRS_ALIGN_LEFT, "left"},
    {CBRS_ALIGN_TOP, "top"},
    {CBRS_ALIGN_RIGHT, "right"},
    {CBRS_ALIGN_BOTTOM, "bottom"},
};

BOOL IsVertical(DWORD dwSide)
{
    return dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
}

int Along(const CRect& rect, DWORD dwSide)
{
    return IsVertical(dwSide) ? rect.top : rect.left;
}

int Length(const CRect& rect, DWORD dwSide)
{
    return IsVertical(dwSide) ? rect.Height() : rect.Width();
}

int Across(const CRect& rect, DWORD dwSide)
{
    return IsVertical(dwSide) ? rect.Width() : rect.Height();
}

// The label's extent along the strip (along its baseline), in the font its
// buttons use.
int LabelLength(const char* pszText, DWORD dwSide)
{
    CWindowDC dc(HWND(NULL));
    CFont* pOldFont = dc.SelectObject(IsVertical(dwSide) ? &VrxPGlobals().fontVertical : &VrxPGlobals().fontRegular);
    const CSize size = dc.GetTextExtent(pszText, static_cast<int>(strlen(pszText)));
    dc.SelectObject(pOldFont);
    return size.cx + 2;
}

// Pixels of the label colour inside the button (or the part of it given),
// read through the toolbar's own DC after it painted.
int LabelPixels(CVrxPAutoHideButton* pButton, const CRect* pPart = nullptr)
{
    CVrxPAutoHideToolBar* pToolBar = pButton->GetToolBar();
    pToolBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF colorText = CVrxPVisualManager::Instance()->QueryAutoHideButtonTextColor(pButton);
    HDC hDC = ::GetDC(pToolBar->GetSafeHwnd());
    int nCount = 0;
    const CRect rect = pPart != nullptr ? *pPart : pButton->rect;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (::GetPixel(hDC, x, y) == colorText)
                nCount++;
    ::ReleaseDC(pToolBar->GetSafeHwnd(), hDC);
    return nCount;
}

CRect RectInStrip(CWnd* pWnd, CVrxPAutoHideDockBar* pStrip)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pStrip->ScreenToClient(&rect);
    return rect;
}

class AutoHideToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(640, 480));
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        ASSERT_FALSE(CVrxPVisualManager::Instance()->DrawsAutoHideButtonsAsTabs()) << "the base look lays buttons apart";
        savedLabelsHidden = CVrxPAutoHideButton::labelsHidden;
    }
    void TearDown() override
    {
        CVrxPAutoHideButton::labelsHidden = savedLabelsHidden;
        frame.DestroyWindow();
        panes.clear();
    }

    // A pane docked at the side and switched to auto-hide.
    CVrxPDockingControlBar& HiddenPane(const char* pszTitle, DWORD dwSide)
    {
        panes.push_back(std::make_unique<CVrxPDockingControlBar>());
        CVrxPDockingControlBar& pane = *panes.back();
        const UINT nId = 100 + static_cast<UINT>(panes.size());
        EXPECT_TRUE(pane.Create(pszTitle, &frame, CSize(150, 150), TRUE, nId, WS_CHILD | WS_VISIBLE | dwSide, 32, 15));
        frame.PlaceBarDocked(&pane);
        EXPECT_TRUE(pane.IsDocked());
        EXPECT_TRUE(pane.SwitchAutoHide(TRUE));
        return pane;
    }
    CVrxPAutoHideDockBar* Strip(DWORD dwSide) { return frame.GetBarManager().AutoHideBarFor(dwSide); }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    int savedLabelsHidden = 0;
};

TEST_F(AutoHideToolBarTest, EachPaneGetsAToolBarLaidOutAlongItsSideWithItsLabel)
{
    for (const SideCase& c : sideCases)
    {
        SCOPED_TRACE(c.name);
        CVrxPDockingControlBar& output = HiddenPane("Output", c.side);
        CVrxPDockingControlBar& find = HiddenPane("Find results list", c.side);
        CVrxPAutoHideDockBar* pStrip = Strip(c.side);
        ASSERT_NE(nullptr, pStrip);
        ASSERT_EQ(2, pStrip->GetToolBarCount());
        ASSERT_EQ(2, pStrip->GetButtonCount());
        CVrxPAutoHideToolBar* pFirst = pStrip->GetToolBar(0);
        CVrxPAutoHideToolBar* pSecond = pStrip->GetToolBar(1);
        EXPECT_EQ(&output, pFirst->GetFirstPane());
        EXPECT_EQ(&find, pSecond->GetFirstPane());
        ASSERT_EQ(1, pStrip->GetRows().GetCount()) << "one row of the strip holds them";
        EXPECT_EQ(pStrip->GetRows().GetHead(), pFirst->GetDockBarRow());
        EXPECT_EQ(pStrip->GetRows().GetHead(), pSecond->GetDockBarRow());

        const CRect rectFirst = RectInStrip(pFirst, pStrip);
        const CRect rectSecond = RectInStrip(pSecond, pStrip);
        EXPECT_EQ(CVrxPAutoHideDockBar::firstOffset, Along(rectFirst, c.side));
        EXPECT_EQ(Along(rectFirst, c.side) + Length(rectFirst, c.side) + CVrxPAutoHideDockBar::groupSpacing,
                  Along(rectSecond, c.side))
            << "groups lie apart by the spacing";

        CRect rectStrip;
        pStrip->GetClientRect(&rectStrip);
        EXPECT_EQ(pStrip->GetThickness(), Across(rectStrip, c.side));
        const int nButtonThickness = pStrip->GetThickness() - CVrxPAutoHideDockBar::rowGap;
        for (const CRect& rect : {rectFirst, rectSecond})
        {
            EXPECT_EQ(nButtonThickness, Across(rect, c.side));
            const BOOL bAtFarEdge = c.side == CBRS_ALIGN_RIGHT || c.side == CBRS_ALIGN_BOTTOM;
            EXPECT_EQ(bAtFarEdge ? Across(rectStrip, c.side) : nButtonThickness,
                      IsVertical(c.side) ? rect.right : rect.bottom)
                << "the buttons lie against the frame's edge";
        }
        EXPECT_EQ(LabelLength("Find results list", c.side) - LabelLength("Output", c.side),
                  Length(rectSecond, c.side) - Length(rectFirst, c.side))
            << "a button is as long as its label and a fixed room";
        EXPECT_EQ(CRect(CPoint(0, 0), rectFirst.Size()), pFirst->GetButton(0)->rect);
        EXPECT_GT(LabelPixels(pFirst->GetButton(0)), 0) << "the label is drawn";
        EXPECT_GT(LabelPixels(pSecond->GetButton(0)), 0);
        // The panes stay docked until the frame goes.
        for (CVrxPDockingControlBar* pPane : {&output, &find})
            ASSERT_TRUE(pPane->SwitchAutoHide(FALSE));
    }
}

TEST_F(AutoHideToolBarTest, OnlyTheActiveMemberOfAGroupShowsItsLabel)
{
    CVrxPAutoHideButton::labelsHidden = 1;
    HiddenPane("Output", CBRS_ALIGN_BOTTOM);
    HiddenPane("Find results", CBRS_ALIGN_BOTTOM);
    HiddenPane("Tasks", CBRS_ALIGN_BOTTOM);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_BOTTOM);
    ASSERT_EQ(3, pStrip->GetToolBarCount());
    CVrxPAutoHideToolBar* pOutput = pStrip->GetToolBar(0);
    CVrxPAutoHideToolBar* pFind = pStrip->GetToolBar(1);
    CVrxPAutoHideToolBar* pTasks = pStrip->GetToolBar(2);
    // Output and Find results were tabs together.
    pOutput->lastInGroup = 0;
    pFind->firstInGroup = 0;

    pFind->SetActiveInGroup(TRUE);
    EXPECT_FALSE(pOutput->activeInGroup) << "one active member per group";
    EXPECT_TRUE(pTasks->activeInGroup) << "another group keeps its own";
    const int nBare = CVrxPAutoHideButton::margin + 2 * CVrxPAutoHideButton::border +
                      CVrxPAutoHideButton::lengthWithoutIcon;
    CRect rectOutput = RectInStrip(pOutput, pStrip);
    CRect rectFind = RectInStrip(pFind, pStrip);
    EXPECT_EQ(nBare, rectOutput.Width()) << "no room for a label";
    EXPECT_EQ(nBare + LabelLength("Find results", CBRS_ALIGN_BOTTOM), rectFind.Width());
    EXPECT_EQ(rectOutput.right - CVrxPAutoHideButton::border, rectFind.left) << "members share a border line";
    EXPECT_GT(LabelPixels(pFind->GetButton(0)), 0);
    EXPECT_GT(LabelPixels(pTasks->GetButton(0)), 0) << "a toolbar alone in its group keeps its label";

    pOutput->SetActiveInGroup(TRUE);
    EXPECT_FALSE(pFind->activeInGroup);
    rectOutput = RectInStrip(pOutput, pStrip);
    rectFind = RectInStrip(pFind, pStrip);
    EXPECT_EQ(nBare + LabelLength("Output", CBRS_ALIGN_BOTTOM),
              rectOutput.Width())
        << "the label moved to the new active member";
    EXPECT_EQ(nBare, rectFind.Width());
    EXPECT_EQ(rectOutput.right - CVrxPAutoHideButton::border, rectFind.left);
}

// A member sized without its label hides it when its icon stands for it;
// without an icon it shows what fits inside its own button, its frame and
// its neighbours untouched.
TEST_F(AutoHideToolBarTest, AMemberWithoutIconShowsWhatFitsOfItsLabel)
{
    CVrxPAutoHideButton::labelsHidden = 1;
    for (BOOL bIcon : {TRUE, FALSE})
    {
        SCOPED_TRACE(bIcon ? "with icon" : "without icon");
        CVrxPDockingControlBar& output = HiddenPane("Output", CBRS_ALIGN_BOTTOM);
        HiddenPane("Find results", CBRS_ALIGN_BOTTOM);
        if (bIcon)
            output.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(::LoadIcon(NULL, IDI_APPLICATION)));
        CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_BOTTOM);
        const int nCount = pStrip->GetToolBarCount();
        ASSERT_GE(nCount, 2);
        CVrxPAutoHideToolBar* pOutput = pStrip->GetToolBar(nCount - 2);
        CVrxPAutoHideToolBar* pFind = pStrip->GetToolBar(nCount - 1);
        pOutput->lastInGroup = 0;
        pFind->firstInGroup = 0;
        pFind->SetActiveInGroup(TRUE);
        ASSERT_FALSE(pOutput->activeInGroup);

        CVrxPAutoHideButton* pButton = pOutput->GetButton(0);
        const CRect rectOutput = RectInStrip(pOutput, pStrip);
        const int nEdge = CVrxPAutoHideButton::border + CVrxPAutoHideButton::margin;
        const CRect rectOutside(rectOutput.Width() - nEdge, 0, rectOutput.Width(), rectOutput.Height());
        if (bIcon)
            EXPECT_EQ(0, LabelPixels(pButton)) << "the icon stands for the label";
        else
        {
            EXPECT_EQ(CVrxPAutoHideButton::margin + 2 * CVrxPAutoHideButton::border +
                          CVrxPAutoHideButton::lengthWithoutIcon,
                      rectOutput.Width())
                << "still no room for the label";
            EXPECT_GT(LabelPixels(pButton), 0) << "the start of the label shows";
        }
        EXPECT_EQ(0, LabelPixels(pButton, &rectOutside)) << "nothing drawn over the button's end";
    }
}

// A renamed pane's button takes the new label's length at once, and the
// buttons after it move along.
TEST_F(AutoHideToolBarTest, ARenamedPanesButtonFitsItsNewLabel)
{
    CVrxPDockingControlBar& output = HiddenPane("Output", CBRS_ALIGN_BOTTOM);
    HiddenPane("Tasks", CBRS_ALIGN_BOTTOM);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_BOTTOM);
    ASSERT_EQ(2, pStrip->GetToolBarCount());
    const int nBare = CVrxPAutoHideButton::margin + 2 * CVrxPAutoHideButton::border +
                      CVrxPAutoHideButton::lengthWithoutIcon;
    output.SetWindowText("Output of the last build");
    const CRect rectOutput = RectInStrip(pStrip->GetToolBar(0), pStrip);
    EXPECT_EQ(nBare + LabelLength("Output of the last build", CBRS_ALIGN_BOTTOM), rectOutput.Width());
    EXPECT_EQ(rectOutput.right + CVrxPAutoHideDockBar::groupSpacing, RectInStrip(pStrip->GetToolBar(1), pStrip).left);
}

TEST_F(AutoHideToolBarTest, WithLabelsForEveryMemberTheGroupKeepsThemAll)
{
    CVrxPAutoHideButton::labelsHidden = 0;
    HiddenPane("Output", CBRS_ALIGN_LEFT);
    HiddenPane("Find results", CBRS_ALIGN_LEFT);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    pStrip->GetToolBar(0)->lastInGroup = 0;
    pStrip->GetToolBar(1)->firstInGroup = 0;
    pStrip->GetToolBar(1)->SetActiveInGroup(TRUE);
    const int nBare = CVrxPAutoHideButton::margin + 2 * CVrxPAutoHideButton::border +
                      CVrxPAutoHideButton::lengthWithoutIcon;
    EXPECT_EQ(nBare + LabelLength("Output", CBRS_ALIGN_LEFT), RectInStrip(pStrip->GetToolBar(0), pStrip).Height());
    EXPECT_GT(LabelPixels(pStrip->GetButton(0)), 0);
}

TEST_F(AutoHideToolBarTest, AnIconTakesRoomBeforeTheLabel)
{
    CVrxPDockingControlBar& output = HiddenPane("Output", CBRS_ALIGN_TOP);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_TOP);
    const int nWithout = RectInStrip(pStrip->GetToolBar(0), pStrip).Width();
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    output.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    pStrip->AdjustLayout(CRect());
    const int nWith = RectInStrip(pStrip->GetToolBar(0), pStrip).Width();
    EXPECT_EQ(2 * VrxPGlobals().smallIconWidth + CVrxPAutoHideButton::iconGap - CVrxPAutoHideButton::lengthWithoutIcon,
              nWith - nWithout);
    EXPECT_GT(LabelPixels(pStrip->GetButton(0)), 0);
}

TEST_F(AutoHideToolBarTest, TheLastButtonGoneTheToolBarGoesAndTheRestMoveUp)
{
    CVrxPDockingControlBar& output = HiddenPane("Output", CBRS_ALIGN_RIGHT);
    HiddenPane("Tasks", CBRS_ALIGN_RIGHT);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_RIGHT);
    const HWND hGone = pStrip->GetToolBar(0)->GetSafeHwnd();
    ASSERT_TRUE(output.SwitchAutoHide(FALSE));
    EXPECT_FALSE(::IsWindow(hGone));
    ASSERT_EQ(1, pStrip->GetToolBarCount());
    EXPECT_EQ(panes[1].get(), pStrip->GetToolBar(0)->GetFirstPane());
    EXPECT_EQ(CVrxPAutoHideDockBar::firstOffset, RectInStrip(pStrip->GetToolBar(0), pStrip).top);
    EXPECT_TRUE(pStrip->IsWindowVisible());

    ASSERT_TRUE(panes[1]->SwitchAutoHide(FALSE));
    EXPECT_EQ(0, pStrip->GetToolBarCount());
    EXPECT_FALSE(pStrip->IsWindowVisible()) << "an empty strip goes";
}

TEST_F(AutoHideToolBarTest, AHiddenButtonHidesItsToolBarAndTheOthersCloseUp)
{
    CVrxPDockingControlBar& output = HiddenPane("Output", CBRS_ALIGN_BOTTOM);
    HiddenPane("Tasks", CBRS_ALIGN_BOTTOM);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_BOTTOM);
    CVrxPAutoHideToolBar* pOutput = pStrip->GetToolBar(0);
    CVrxPAutoHideToolBar* pTasks = pStrip->GetToolBar(1);
    EXPECT_FALSE(pOutput->SetPaneButtonVisible(panes[1].get(), FALSE)) << "not its pane";
    ASSERT_TRUE(pOutput->SetPaneButtonVisible(&output, FALSE));
    EXPECT_EQ(0, pOutput->CountVisibleButtons());
    EXPECT_FALSE(pOutput->IsWindowVisible());
    EXPECT_EQ(CVrxPAutoHideDockBar::firstOffset, RectInStrip(pTasks, pStrip).left);
    ASSERT_TRUE(pOutput->SetPaneButtonVisible(&output, TRUE));
    EXPECT_TRUE(pOutput->IsWindowVisible());
    EXPECT_LT(RectInStrip(pOutput, pStrip).right, RectInStrip(pTasks, pStrip).left);
}

TEST_F(AutoHideToolBarTest, ARepaintOfTheStripPaintsItsBackgroundOnce)
{
    HiddenPane("Output", CBRS_ALIGN_LEFT);
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    ASSERT_TRUE(pStrip->IsWindowVisible());
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(StripBackgroundCountingLook));
    CVrxPVisualManager::Instance();
    pStrip->UpdateWindow();
    StripBackgroundCountingLook::stripBackgrounds = 0;
    pStrip->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_EQ(1, StripBackgroundCountingLook::stripBackgrounds);
    CVrxPVisualManager::SelectClass(nullptr);
}
} // namespace
