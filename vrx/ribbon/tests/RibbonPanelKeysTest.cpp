// Keyboard navigation in a panel of placed elements:
//   a d
//   b e
//   c        (c takes no focus in some cases)

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"

#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Sets the panel's rectangle directly, so key tests can place elements by hand without a layout
// pass that would move them.
class PlacedPanel : public CVrxPRibbonPanel
{
public:
    void Place(const CRect& rect) { m_rect = rect; }
};

// Has the same size as the other elements and differs only in refusing focus, so a changed path
// through the panel has that one cause.
class NoFocusElement : public FixedElement
{
public:
    NoFocusElement() : FixedElement(CSize(40, 20)) {}
    BOOL CanFocus() const override { return FALSE; }
};

class RibbonPanelKeys : public ::testing::Test
{
protected:
    // Places a, b and c as touching rows from x 10 to 50 and d and e from 60 to 100, level with a
    // and b. Nothing stands beside c. With FALSE, c keeps its place but takes no focus.
    void Build(BOOL bFocusableC)
    {
        panel.Place(CRect(0, 0, 120, 90));
        const CRect rects[] = {CRect(10, 10, 50, 30), CRect(10, 30, 50, 50), CRect(10, 50, 50, 70),
                               CRect(60, 10, 100, 30), CRect(60, 30, 100, 50)};
        for (int i = 0; i < 5; ++i)
        {
            CVrxPBaseRibbonElement* pElement =
                (i == 2 && !bFocusableC) ? static_cast<CVrxPBaseRibbonElement*>(new NoFocusElement)
                                         : new FixedElement(CSize(40, 20));
            pElement->SetElementRect(rects[i]);
            // The order of appending decides which element is first and which last when nothing is
            // highlighted: a and e.
            panel.AppendElement(pElement);
            elements[i] = pElement;
        }
    }
    // The element highlighted after the key, or null.
    CVrxPBaseRibbonElement* After(UINT nKey, BOOL* pHandled = nullptr)
    {
        BOOL bHandled = panel.HandleKey(nKey);
        if (pHandled != nullptr)
        {
            *pHandled = bHandled;
        }
        return panel.GetHighlighted();
    }
    // Changes the calling thread's key table, which GetKeyState reads, without pressing a key. The
    // high bit, 0x80, means down. The table outlives the test, so whoever sets Shift must clear it
    // again.
    void SetShift(bool bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    PlacedPanel panel;
    CVrxPBaseRibbonElement* elements[5] = {};
};

TEST_F(RibbonPanelKeys, ArrowsWalkToTheNearestElementAndWrap)
{
    Build(TRUE);
    CVrxPBaseRibbonElement* a = elements[0];
    CVrxPBaseRibbonElement* b = elements[1];
    CVrxPBaseRibbonElement* c = elements[2];
    CVrxPBaseRibbonElement* d = elements[3];
    CVrxPBaseRibbonElement* e = elements[4];
    struct Step
    {
        UINT nKey;
        CVrxPBaseRibbonElement* pExpected;
    };
    // Without a highlight Up takes the last, Down the first.
    EXPECT_EQ(e, After(VK_UP));
    panel.ClearHighlight();
    EXPECT_EQ(a, After(VK_DOWN));
    // From a, Down goes through b and c and wraps to a, and Up wraps back to c. Right of c nothing
    // is level, so the nearest, e, is taken. In the top row, Right from d wraps to a and Left from
    // a wraps to d.
    for (const Step& step : {Step{VK_DOWN, b}, Step{VK_DOWN, c}, Step{VK_DOWN, a}, Step{VK_UP, c}, Step{VK_RIGHT, e},
                             Step{VK_UP, d}, Step{VK_LEFT, a}, Step{VK_RIGHT, d}, Step{VK_RIGHT, a},
                             Step{VK_LEFT, d}, Step{VK_DOWN, e}, Step{VK_LEFT, b}})
    {
        EXPECT_EQ(step.pExpected, After(step.nKey)) << step.nKey;
        EXPECT_TRUE(step.pExpected->HighlightedFlag());
        EXPECT_TRUE(step.pExpected->FocusedFlag());
    }
    // The walk ends on b, so the other four must have lost both the highlight and the focus.
    for (CVrxPBaseRibbonElement* pOther : {a, c, d, e})
    {
        EXPECT_FALSE(pOther->HighlightedFlag());
        EXPECT_FALSE(pOther->FocusedFlag());
    }
}

TEST_F(RibbonPanelKeys, WithoutBothWrapFlagsTheEdgeStops)
{
    Build(TRUE);
    // One of the two flags alone does not make the panel wrap.
    panel.SetWrap(TRUE, FALSE);
    EXPECT_EQ(elements[0], After(VK_DOWN));
    After(VK_DOWN);
    EXPECT_EQ(elements[2], After(VK_DOWN));
    // Starts as TRUE so that the FALSE checked below must have come from the key. At the edge the
    // highlight stays on c and the key counts as not handled, which leaves it to the caller.
    BOOL bHandled = TRUE;
    EXPECT_EQ(elements[2], After(VK_DOWN, &bHandled));
    EXPECT_FALSE(bHandled);
    // In menu mode the panel wraps whatever the flags say.
    panel.SetMenuMode(TRUE);
    EXPECT_EQ(elements[0], After(VK_DOWN, &bHandled));
    EXPECT_TRUE(bHandled);
}

// Down goes from a to b, then past c and round to a, so a skipped element does not stop the wrap.
TEST_F(RibbonPanelKeys, AnElementThatTakesNoFocusIsPassedOver)
{
    Build(FALSE);
    After(VK_DOWN);
    EXPECT_EQ(elements[1], After(VK_DOWN));
    EXPECT_EQ(elements[0], After(VK_DOWN));
    // Up from the top wraps to the bottom and walks past c to b.
    EXPECT_EQ(elements[1], After(VK_UP));
}

TEST_F(RibbonPanelKeys, TabMovesDownAndShiftTabUp)
{
    Build(TRUE);
    // Sets Shift up explicitly, since the result of Tab depends on the thread's key state.
    SetShift(false);
    EXPECT_EQ(elements[0], After(VK_TAB));
    EXPECT_EQ(elements[1], After(VK_TAB));
    SetShift(true);
    EXPECT_EQ(elements[0], After(VK_TAB));
    SetShift(false);
}

TEST_F(RibbonPanelKeys, OtherKeysAndAnEmptyPanelAreNotHandled)
{
    CVrxPRibbonPanel empty;
    // With no element to go to, even an arrow key is reported as not handled.
    EXPECT_FALSE(empty.HandleKey(VK_DOWN));
    Build(TRUE);
    EXPECT_FALSE(panel.HandleKey('A'));
    // Enter without a highlighted button.
    EXPECT_FALSE(panel.HandleKey(VK_RETURN));
}

// Uses a real host because a click is judged by the command that arrives at its window.
TEST(RibbonPanelKeysOnButtons, EnterClicksAnEnabledButtonAndIgnoresADisabledOne)
{
    RibbonHost host;
    CVrxPRibbonCategory* pCategory = host.AddCategory(_T("Home"));
    CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Edit")));
    CVrxPRibbonButton* pCut = new CVrxPRibbonButton(701, _T("Cut"), 0, -1);
    CVrxPRibbonButton* pCopy = new CVrxPRibbonButton(702, _T("Copy"), 1, -1);
    pPanel->AppendElement(pCut);
    pPanel->AppendElement(pCopy);
    host.Layout();
    ASSERT_FALSE(pCut->GetElementRect().IsRectEmpty());

    ASSERT_TRUE(pPanel->HandleKey(VK_DOWN));
    ASSERT_EQ(pCut, pPanel->GetHighlighted());
    // Disabled after it is highlighted, so Enter does meet a disabled button.
    pCut->SetDisabled(TRUE);
    // The key counts as handled although no command is sent.
    EXPECT_TRUE(pPanel->HandleKey(VK_RETURN));
    EXPECT_TRUE(host.window.commands.empty());

    ASSERT_TRUE(pPanel->HandleKey(VK_DOWN));
    ASSERT_EQ(pCopy, pPanel->GetHighlighted());
    // Space clicks like Enter. The single command recorded is Copy's 702, so the disabled Cut
    // added none.
    EXPECT_TRUE(pPanel->HandleKey(VK_SPACE));
    ASSERT_EQ(1u, host.window.commands.size());
    EXPECT_EQ(702u, host.window.commands[0]);
}
}

namespace
{
// Once the elements are removed, the panel must keep no pointer to the one it had highlighted. The
// point (20, 20) lies where a stood, so a press there would find it if it were still known. The
// release, the clearing and the key must then cope with having no element.
TEST_F(RibbonPanelKeys, RemovingTheElementsForgetsTheHighlightedOne)
{
    Build(TRUE);
    ASSERT_EQ(elements[0], After(VK_DOWN));
    panel.RemoveAllElements();
    EXPECT_EQ(nullptr, panel.GetHighlighted());
    EXPECT_EQ(nullptr, panel.PressAt(CPoint(20, 20)));
    panel.ReleaseAt(CPoint(20, 20));
    panel.ClearHighlight();
    EXPECT_FALSE(panel.HandleKey(VK_DOWN));
}
}
