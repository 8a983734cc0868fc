// A panel's arrangements in a fixed font: columns, compaction, separators,
// collapsing, the caption and launch button, flowing rows and the width
// steps each offers.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Panels are built in one category with images and arranged at height 100. The fixed font gives
// texts known sizes, so the tests can state positions as sums.
class RibbonPanelLayout : public ::testing::Test
{
protected:
    void SetUp() override { FillImages(category); }
    CVrxPRibbonPanel* NewPanel(LPCTSTR lpszName)
    {
        return category.AddPanel(new CVrxPRibbonPanel(lpszName));
    }
    // Has a small image and no large one, so it is shown small from the start.
    CVrxPRibbonButton* Small(CVrxPRibbonPanel* pPanel, UINT nID, LPCTSTR lpszLabel)
    {
        CVrxPRibbonButton* pButton = new CVrxPRibbonButton(nID, lpszLabel, 0, -1);
        pPanel->AppendElement(pButton);
        return pButton;
    }
    // Has both images, so it starts large and can compact to its small form when the panel is
    // narrow.
    CVrxPRibbonButton* Large(CVrxPRibbonPanel* pPanel, UINT nID, LPCTSTR lpszLabel)
    {
        CVrxPRibbonButton* pButton = new CVrxPRibbonButton(nID, lpszLabel, 1, 1);
        pPanel->AppendElement(pButton);
        return pButton;
    }
    int CaptionHeight(CVrxPRibbonPanel* pPanel) { return pPanel->CaptionSize(&dc).cy; }

    CVrxPRibbonCategory category;
    FixedFontDC dc;
};

TEST_F(RibbonPanelLayout, ThreeSmallButtonsStackInOneColumn)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Edit"));
    CVrxPRibbonButton* buttons[] = {Small(pPanel, 1, _T("Cut")), Small(pPanel, 2, _T("Copy")),
                                    Small(pPanel, 3, _T("Format"))};
    pPanel->Arrange(&dc, CRect(0, 0, 400, 100));
    ASSERT_TRUE(pPanel->IsFullyLaidOut());
    EXPECT_FALSE(pPanel->IsShownAsButton());
    for (int i = 0; i < 3; ++i)
    {
        CRect rect = buttons[i]->GetElementRect();
        EXPECT_EQ(buttons[0]->GetElementRect().left, rect.left) << i;
        EXPECT_EQ(buttons[i]->RegularSize(&dc), rect.Size()) << i;
        if (i > 0)
        {
            EXPECT_EQ(buttons[i - 1]->GetElementRect().bottom, rect.top) << i;
        }
    }
    // The column is centred in the free height above the caption.
    int nFree = 100 - 4 - CaptionHeight(pPanel);
    int nUsed = 0;
    for (CVrxPRibbonButton* pButton : buttons)
    {
        nUsed += pButton->GetElementRect().Height();
    }
    EXPECT_EQ(2 + (nFree - nUsed) / 2, buttons[0]->GetElementRect().top);
    int ch = CaptionHeight(pPanel);
    // The caption runs as wide as the arranged panel, not the 400 it was offered.
    EXPECT_EQ(CRect(0, 100 - ch - 1, pPanel->GetRect().right, 100), pPanel->GetCaptionRect());
}

TEST_F(RibbonPanelLayout, TooNarrowForTheLargeButtonsTheLaterOnesCompactFirst)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("P"));
    CVrxPRibbonButton* a = Large(pPanel, 1, _T("A1"));
    CVrxPRibbonButton* b = Large(pPanel, 2, _T("B2"));
    CVrxPRibbonButton* c = Large(pPanel, 3, _T("C3"));
    int nRegular = a->RegularSize(&dc).cx;
    // Pins the width the next sums rest on: 3 * 42 + 20 = 146 has room for the three at full size,
    // while 3 * 42 - 16 = 110 leaves only 26 beside two of them.
    ASSERT_EQ(42, nRegular);

    pPanel->Arrange(&dc, CRect(0, 0, 3 * nRegular + 20, 100));
    for (CVrxPRibbonButton* pButton : {a, b, c})
    {
        EXPECT_FALSE(pButton->IsCompact());
    }
    EXPECT_EQ(a->GetElementRect().right, b->GetElementRect().left);
    EXPECT_EQ(b->GetElementRect().right, c->GetElementRect().left);

    // The third does not fit even compact: the second compacts and the
    // third goes under it; then the first joins them, all in one column.
    pPanel->Arrange(&dc, CRect(0, 0, 3 * nRegular - 16, 100));
    ASSERT_FALSE(pPanel->IsShownAsButton());
    for (CVrxPRibbonButton* pButton : {a, b, c})
    {
        EXPECT_TRUE(pButton->IsCompact());
        EXPECT_EQ(a->GetElementRect().left, pButton->GetElementRect().left);
        EXPECT_EQ(pButton->CompactSize(&dc), pButton->GetElementRect().Size());
    }
    EXPECT_EQ(a->GetElementRect().bottom, b->GetElementRect().top);
    EXPECT_EQ(b->GetElementRect().bottom, c->GetElementRect().top);
}

// An element of no size has no place: a column it ends is measured by the
// elements placed before it, and compaction never starts again from it.
TEST_F(RibbonPanelLayout, AnEmptyElementTakesNoPlaceInColumnsOrCompaction)
{
    {
        // Two heights of 35 make 70 and fit, three make 105 and do not, so c opens a new column.
        // That starts 30 to the right, the width of a, the wider of the two above; measured by the
        // empty element, it would start too far left.
        SCOPED_TRACE("the next column after an empty element");
        CVrxPRibbonPanel* pPanel = NewPanel(_T("Columns"));
        FixedElement* a = new FixedElement(CSize(30, 35));
        FixedElement* b = new FixedElement(CSize(20, 35));
        FixedElement* c = new FixedElement(CSize(25, 35));
        pPanel->AppendElement(a);
        pPanel->AppendElement(b);
        pPanel->AppendElement(new FixedElement(CSize(0, 0)));
        pPanel->AppendElement(c);
        // These two checks make sure the caption leaves room for exactly two rows; otherwise the
        // column break would not be where the test expects it.
        ASSERT_LT(2 * 35, 100 - 4 - CaptionHeight(pPanel));
        ASSERT_GT(3 * 35, 100 - 4 - CaptionHeight(pPanel));
        pPanel->Arrange(&dc, CRect(0, 0, 400, 100));
        ASSERT_FALSE(pPanel->IsShownAsButton());
        EXPECT_EQ(a->GetElementRect().left, b->GetElementRect().left);
        EXPECT_EQ(a->GetElementRect().left + 30, c->GetElementRect().left);
    }
    // The three large buttons of the panel above, too narrow for them, with
    // an empty element in each place between them.
    for (int nEmpty = 1; nEmpty <= 2; ++nEmpty)
    {
        SCOPED_TRACE(nEmpty);
        CVrxPRibbonPanel* pPanel = NewPanel(_T("P"));
        const LPCTSTR labels[] = {_T("A1"), _T("B2"), _T("C3")};
        std::vector<CVrxPRibbonButton*> buttons;
        // Four places, one of them the empty element. The label is picked by the number of buttons
        // made so far, not by i, so the texts and widths match the earlier test wherever the gap
        // falls.
        for (int i = 0; i < 4; ++i)
        {
            if (i == nEmpty)
            {
                pPanel->AppendElement(new FixedElement(CSize(0, 0)));
            }
            else
            {
                buttons.push_back(Large(pPanel, 1 + i, labels[buttons.size()]));
            }
        }
        const int nRegular = buttons[0]->RegularSize(&dc).cx;
        // The same 110 as before, so the empty element must not change the outcome: three compact
        // buttons in one column.
        pPanel->Arrange(&dc, CRect(0, 0, 3 * nRegular - 16, 100));
        ASSERT_FALSE(pPanel->IsShownAsButton());
        const CRect rectContent = buttons[0]->GetElementRect();
        EXPECT_GT(rectContent.left, 0);
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            EXPECT_TRUE(buttons[i]->IsCompact()) << i;
            EXPECT_EQ(rectContent.left, buttons[i]->GetElementRect().left) << i;
            if (i > 0)
            {
                // The buttons still touch, so the empty element between them adds no height.
                EXPECT_EQ(buttons[i - 1]->GetElementRect().bottom, buttons[i]->GetElementRect().top) << i;
            }
        }
    }
}

TEST_F(RibbonPanelLayout, ASeparatorEndsAColumnAndSpansTheFreeHeight)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Font"));
    CVrxPRibbonButton* a = Small(pPanel, 1, _T("Bold"));
    CVrxPRibbonButton* b = Small(pPanel, 2, _T("Italic"));
    pPanel->AppendSeparator();
    CVrxPRibbonButton* c = Small(pPanel, 3, _T("Grow"));
    pPanel->Arrange(&dc, CRect(0, 0, 400, 100));
    // The separator counts as an element, here the third.
    CRect rectSeparator = pPanel->GetElement(2)->GetElementRect();
    EXPECT_EQ(a->GetElementRect().left, b->GetElementRect().left);
    EXPECT_EQ(4, rectSeparator.Width());
    EXPECT_EQ(2, rectSeparator.top);
    // Only the upper margin is taken off, so it reaches 2 further down than the height in which
    // buttons are centred. With a caption of 16 it is 82 high.
    EXPECT_EQ(100 - 2 - CaptionHeight(pPanel), rectSeparator.Height());
    // The column is as wide as its widest button, and the separator begins there.
    EXPECT_EQ(std::max(a->GetElementRect().right, b->GetElementRect().right), rectSeparator.left);
    EXPECT_EQ(rectSeparator.right, c->GetElementRect().left);
}

TEST_F(RibbonPanelLayout, ANarrowPanelCollapsesIntoItsDefaultButton)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Clipboard"));
    CVrxPRibbonButton* a = Large(pPanel, 1, _T("Paste"));
    // The button's width depends on its label, so the label is measured before the size is read.
    pPanel->GetDefaultButton().MeasureLabel(&dc);
    int nCollapsed = pPanel->GetDefaultButton().RegularSize(&dc).cx;

    // The limit is exact: up to 2 more than the collapsed width the panel collapses, and from 3
    // more it shows its elements. Starting at x 10 shows that positions follow the given
    // rectangle.
    pPanel->Arrange(&dc, CRect(10, 0, 10 + nCollapsed + 2, 100));
    EXPECT_TRUE(pPanel->IsShownAsButton());
    EXPECT_FALSE(pPanel->IsFullyLaidOut());
    EXPECT_TRUE(pPanel->GetCaptionRect().IsRectEmpty());
    // A collapsed panel empties the rectangles of its elements and caption, so nothing hidden
    // keeps a place that could be hit.
    EXPECT_TRUE(a->GetElementRect().IsRectEmpty());
    EXPECT_EQ(CRect(10, 0, 10 + nCollapsed, 100), pPanel->GetDefaultButton().GetElementRect());
    // The panel shrinks to its button's width and gives back the 2 it was offered beyond that.
    EXPECT_EQ(CRect(10, 0, 10 + nCollapsed, 100), pPanel->GetRect());

    pPanel->Arrange(&dc, CRect(10, 0, 10 + nCollapsed + 3, 100));
    EXPECT_FALSE(pPanel->IsShownAsButton());
    EXPECT_FALSE(a->GetElementRect().IsRectEmpty());
}

TEST_F(RibbonPanelLayout, TheLaunchButtonTakesASquareInTheCaptionsCorner)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Paragraph"));
    Small(pPanel, 1, _T("Left"));
    int nCaptionWithout = pPanel->CaptionSize(&dc).cx;
    pPanel->SetLaunchButtonId(900);
    int ch = CaptionHeight(pPanel);
    // The launch button widens the caption by its height, for the square, and a gap of 2.
    EXPECT_EQ(nCaptionWithout + ch + 2, pPanel->CaptionSize(&dc).cx);
    pPanel->Arrange(&dc, CRect(0, 0, 300, 100));
    CRect rect = pPanel->GetRect();
    // With a caption of 16 and a right edge of 100 this is (84, 84, 99, 99): a square of 15, one
    // less than the caption's height, and one pixel clear of the right and bottom edges.
    EXPECT_EQ(CRect(rect.right - 1 - ch + 1, 99 - ch + 1, rect.right - 1, 99),
              pPanel->GetLaunchButton().GetElementRect());
    CVrxPRibbonElementArray elements;
    pPanel->CollectElements(elements);
    ASSERT_EQ(3, elements.GetSize());
    // The launch button is collected right after the panel's own element.
    EXPECT_EQ(&pPanel->GetLaunchButton(), elements[1]);
}

TEST_F(RibbonPanelLayout, ACaptionWiderThanTheElementsCentresThem)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("A caption much wider than its button"));
    CVrxPRibbonButton* a = Small(pPanel, 1, _T(""));
    pPanel->Arrange(&dc, CRect(0, 0, 400, 100));
    int cw = pPanel->CaptionSize(&dc).cx;
    // The button without a label is 22 wide. The caption must be wider than that and the margins,
    // or there is nothing to centre in.
    ASSERT_GT(cw, 22 + 4);
    // The element moved right by half the spare width from its place at
    // the horizontal margin.
    EXPECT_EQ(2 + (cw - (2 + 22)) / 2, a->GetElementRect().left);
    EXPECT_EQ(cw + 4, pPanel->GetRect().Width());
}

TEST_F(RibbonPanelLayout, ColumnWidthStepsShrinkToTheCollapsedWidth)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Clipboard"));
    Large(pPanel, 1, _T("Paste"));
    Large(pPanel, 2, _T("Copy"));
    Small(pPanel, 3, _T("Cut"));
    Small(pPanel, 4, _T("Format"));
    pPanel->ComputeWidthSteps(&dc, 100);
    const CArray<int, int>& steps = pPanel->GetWidthSteps();
    ASSERT_GE(steps.GetSize(), 3);
    for (INT_PTR i = 1; i < steps.GetSize(); ++i)
    {
        // Strictly falling, so no width is offered twice.
        EXPECT_LT(steps[i], steps[i - 1]) << i;
    }
    // The last step is the collapsed button, the least the panel can take.
    EXPECT_EQ(pPanel->GetDefaultButton().RegularSize(&dc).cx, steps[steps.GetSize() - 1]);
    // The widest step is everything side by side at full size.
    pPanel->Arrange(&dc, CRect(0, 0, 2000, 100));
    EXPECT_EQ(pPanel->ContentWidth(), steps[0]);
}

TEST_F(RibbonPanelLayout, MeasuringNeverCollapses)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Tall"));
    // Taller than the panel: outside the measuring the panel collapses.
    pPanel->AppendElement(new FixedElement(CSize(80, 300)));
    pPanel->Arrange(&dc, CRect(0, 0, 400, 100));
    EXPECT_TRUE(pPanel->IsShownAsButton());
    // While widths are measured, the panel must not collapse, or the first step would be the
    // button's width and not that of the element.
    pPanel->ComputeWidthSteps(&dc, 100);
    EXPECT_GE(pPanel->GetWidthSteps().GetSize(), 2);
    // The element's 80 plus one margin of 2.
    EXPECT_EQ(80 + 2, pPanel->GetWidthSteps()[0]);
}

// The second argument of FixedElement says whether it can stack in a column. One that cannot is
// still allowed, and the stackable one after it changes nothing; the second that cannot switches
// the panel to flowing rows. Removing the elements brings columns back.
TEST_F(RibbonPanelLayout, ASecondElementThatCannotStackMakesThePanelFlow)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Groups"));
    pPanel->AppendElement(new FixedElement(CSize(40, 20), FALSE));
    EXPECT_TRUE(pPanel->IsColumnLayout());
    pPanel->AppendElement(new FixedElement(CSize(40, 20), TRUE));
    EXPECT_TRUE(pPanel->IsColumnLayout());
    pPanel->AppendElement(new FixedElement(CSize(40, 20), FALSE));
    EXPECT_FALSE(pPanel->IsColumnLayout());
    pPanel->RemoveAllElements();
    EXPECT_TRUE(pPanel->IsColumnLayout());
}

TEST_F(RibbonPanelLayout, FlowRowsOfferNoOneRowStepBesideATwoRowOne)
{
    CVrxPRibbonPanel* pPanel = NewPanel(_T("Flow"));
    for (int i = 0; i < 4; ++i)
    {
        pPanel->AppendElement(new FixedElement(CSize(40, 20), FALSE));
    }
    ASSERT_FALSE(pPanel->IsColumnLayout());
    // Wide enough for the four in one row, to learn the width that the steps must leave out.
    pPanel->Arrange(&dc, CRect(0, 0, 1000, 100));
    EXPECT_EQ(1, pPanel->GetRowCount());
    int nOneRow = pPanel->GetRect().Width();

    pPanel->ComputeWidthSteps(&dc, 100);
    const CArray<int, int>& steps = pPanel->GetWidthSteps();
    ASSERT_GE(steps.GetSize(), 2);
    // Two rows of two: the first step.
    EXPECT_EQ(2 * 40 + 2, steps[0]);
    // The widest step is clearly narrower than one row: four of 40 need at least 160, while two
    // rows need 82.
    EXPECT_LT(steps[0], nOneRow - 4);
    EXPECT_EQ(pPanel->GetDefaultButton().RegularSize(&dc).cx, steps[steps.GetSize() - 1]);

    // A step does not include the whole margin, so 4 is added to get a rectangle in which the two
    // rows fit.
    pPanel->Arrange(&dc, CRect(0, 0, steps[0] + 4, 100));
    EXPECT_EQ(2, pPanel->GetRowCount());
    CRect first = pPanel->GetElement(0)->GetElementRect();
    CRect third = pPanel->GetElement(2)->GetElementRect();
    // The third element opens the second row, under the first.
    EXPECT_EQ(first.left, third.left);
    EXPECT_GT(third.top, first.top);
}

// Each new panel takes the next lower ID for its default button. Panels built earlier in the same
// run have used some up, so the first is only known to be -10 or less, and the second is compared
// with it: after -10 comes -11.
TEST_F(RibbonPanelLayout, DefaultButtonsTakeConsecutiveNegativeIds)
{
    CVrxPRibbonPanel first(_T("One"));
    CVrxPRibbonPanel second(_T("Two"));
    // The ID is unsigned, so the cast is needed to see it as negative.
    int nFirst = static_cast<int>(first.GetDefaultButton().CommandId());
    EXPECT_LE(nFirst, -10);
    EXPECT_EQ(nFirst - 1, static_cast<int>(second.GetDefaultButton().CommandId()));
    // A negative ID still counts as valid.
    EXPECT_TRUE(second.GetDefaultButton().HasValidId());
}
}
