// A pane that becomes an MDI tabbed document, docked or from its floating
// frame, leaves no room behind at the side it was docked at: the MDI area
// takes the whole frame but for the panes still docked.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/KorvoLikeMdi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class PaneDocumentRoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(700, 500));
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        frame.AllowBarDocuments(TRUE);
        frame.SetForegroundWindow();
        // A document open from the start keeps the MDI tabs shown.
        CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(KorvoLikeChild), 0);
        ASSERT_NE(nullptr, pChild);
        pChild->ActivateFrame(SW_SHOWMAXIMIZED);
        output = Dock("Output", CBRS_ALIGN_BOTTOM, 120, 500);
        notes = Dock("Notes", CBRS_ALIGN_LEFT, 180, 501);
        ASSERT_NE(nullptr, output);
        ASSERT_NE(nullptr, notes);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPDockingControlBar* Dock(const char* lpszName, DWORD dwSide, int nSize, UINT nId)
    {
        return AddDockedPane(frame, panes, lpszName, nId, dwSide, CSize(nSize, nSize));
    }
    CRect MdiArea() const { return RectInClient(frame.m_hWndMDIClient, frame); }

    DockingTestFrame frame;
    DockingTestPanes panes;
    CVrxPDockingControlBar* output = nullptr;
    CVrxPDockingControlBar* notes = nullptr;
};

TEST_F(PaneDocumentRoomTest, TheSideThePaneLeftStaysWithTheMdiArea)
{
    // The MDI area with Notes gone from the left side and Output still
    // docked at the bottom.
    ASSERT_TRUE(notes->FloatPane(CRect(CPoint(400, 200), CSize(220, 200))));
    frame.RecalcLayout();
    const CRect rectWithoutNotes = MdiArea();
    notes->DockPane();
    frame.RecalcLayout();
    const CRect rectDocked = MdiArea();
    ASSERT_LT(rectWithoutNotes.left + 100, rectDocked.left) << "Notes is docked at the left again";

    struct Case
    {
        const char* name;
        BOOL bFloatFirst;
    };
    const Case cases[] = {{"from its floating frame", TRUE}, {"from its docked place", FALSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.bFloatFirst)
        {
            ASSERT_TRUE(notes->FloatPane(CRect(CPoint(400, 200), CSize(220, 200))));
            CVrxPMiniFrameWnd* pMiniFrame = notes->GetMiniFrame();
            ASSERT_NE(nullptr, pMiniFrame);
            pMiniFrame->MakeHostedPaneTabbedDocument();
        }
        else
            notes->MakeTabbedDocument(FALSE);
        frame.RecalcLayout();
        ASSERT_NE(nullptr, notes->GetDocumentChild());
        EXPECT_EQ(rectWithoutNotes, MdiArea());
        EXPECT_TRUE(output->IsWindowVisible());
        ASSERT_TRUE(notes->LeaveTabbedDocument());
        frame.RecalcLayout();
        ASSERT_EQ(nullptr, notes->GetDocumentChild());
        EXPECT_TRUE(notes->IsDocked()) << "out of its document the pane docks where it was docked";
        EXPECT_EQ(rectDocked, MdiArea());
    }
}
} // namespace
