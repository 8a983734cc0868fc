// A category's shrink loop over panels with given width steps, its insets
// and gaps, its lookups, and its images' drop shades after a colour change.

#include "RibbonTestFixtures.h"

#include "foundation/CVrxPGlobals.h"
#include "ribbon/CVrxPRibbonButton.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{
// A panel with fixed width steps that takes exactly the width it is given.
class StepPanel : public CVrxPRibbonPanel
{
public:
    StepPanel(std::initializer_list<int> steps, int& nArranged) : m_nArranged(nArranged)
    {
        for (int nStep : steps)
        {
            m_widthSteps.Add(nStep);
        }
    }
    void ComputeWidthSteps(CDC*, int) override {}
    void Arrange(CDC*, CRect rect) override
    {
        m_rect = rect;
        ++m_nArranged;
    }

private:
    int& m_nArranged;
};

struct ShrinkCase
{
    int nWidth;
    std::vector<int> steps;
};

class CategoryShrink : public ::testing::TestWithParam<ShrinkCase>
{
};

// Steps (300, 200, 80), (250, 80), (90). A panel is given its step + 4
// and the next starts 3 further; the work area is 12 narrower than the
// category: the steps fit while their sum is at most the width - 33.
TEST_P(CategoryShrink, ThePanelsThatShrankLeastAndAmongThemTheWidestShrinkFirst)
{
    const ShrinkCase& c = GetParam();
    int nArranged = 0;
    CVrxPRibbonCategory category(_T("Home"));
    category.AddPanel(new StepPanel({300, 200, 80}, nArranged));
    category.AddPanel(new StepPanel({250, 80}, nArranged));
    category.AddPanel(new StepPanel({90}, nArranged));
    category.SetRect(CRect(0, 0, c.nWidth, 100));
    FixedFontDC dc;
    category.ArrangePanels(&dc);
    std::vector<int> steps;
    for (int i = 0; i < category.GetPanelCount(); ++i)
    {
        steps.push_back(category.GetPanel(i)->GetCurrentStep());
    }
    EXPECT_EQ(c.steps, steps) << c.nWidth;
}

INSTANTIATE_TEST_SUITE_P(ShrinkOrder, CategoryShrink,
                         ::testing::Values(ShrinkCase{673, {0, 0, 0}}, ShrinkCase{672, {1, 0, 0}},
                                           ShrinkCase{573, {1, 0, 0}}, ShrinkCase{572, {1, 1, 0}},
                                           ShrinkCase{403, {1, 1, 0}}, ShrinkCase{402, {2, 1, 0}},
                                           ShrinkCase{100, {2, 1, 0}}));

TEST(RibbonCategory, OfTwoEqualPanelsTheEarlierShrinksFirst)
{
    int nArranged = 0;
    CVrxPRibbonCategory category;
    category.AddPanel(new StepPanel({100, 50}, nArranged));
    category.AddPanel(new StepPanel({100, 50}, nArranged));
    // 100 + 100 + 14 does not fit in 200 - 12; 50 + 100 + 14 does.
    category.SetRect(CRect(0, 0, 200, 80));
    FixedFontDC dc;
    category.ArrangePanels(&dc);
    EXPECT_EQ(1, category.GetPanel(0)->GetCurrentStep());
    EXPECT_EQ(0, category.GetPanel(1)->GetCurrentStep());
}

TEST(RibbonCategory, PanelsSitInsideTheInsetsThreePixelsApartAndStayUntilTheWidthChanges)
{
    int nArranged = 0;
    CVrxPRibbonCategory category;
    category.AddPanel(new StepPanel({60}, nArranged));
    category.AddPanel(new StepPanel({40}, nArranged));
    category.SetRect(CRect(10, 20, 400, 120));
    FixedFontDC dc;
    category.ArrangePanels(&dc);
    EXPECT_EQ(CRect(16, 24, 16 + 64, 116), category.GetPanel(0)->GetRect());
    EXPECT_EQ(CRect(16 + 64 + 3, 24, 16 + 64 + 3 + 44, 116), category.GetPanel(1)->GetRect());
    EXPECT_EQ(2, nArranged);

    category.ArrangePanels(&dc);
    EXPECT_EQ(2, nArranged);
    category.SetRect(CRect(10, 20, 401, 120));
    category.ArrangePanels(&dc);
    EXPECT_EQ(4, nArranged);
}

TEST(RibbonCategory, LookupsSearchThePanelsThenTheCategorysOwnElements)
{
    CVrxPRibbonCategory category;
    CVrxPRibbonPanel* pFirst = category.AddPanel(new CVrxPRibbonPanel(_T("First")));
    CVrxPRibbonPanel* pSecond = category.AddPanel(new CVrxPRibbonPanel(_T("Second")));
    CVrxPRibbonButton* pA = new CVrxPRibbonButton(10, _T("a"));
    CVrxPRibbonButton* pB = new CVrxPRibbonButton(20, _T("b"));
    CVrxPRibbonButton* pB2 = new CVrxPRibbonButton(20, _T("b again"));
    CVrxPRibbonButton* pOwn = new CVrxPRibbonButton(30, _T("own"));
    pFirst->AppendElement(pA);
    pSecond->AppendElement(pB);
    pSecond->AppendElement(pB2);
    category.AddElement(pOwn);

    EXPECT_EQ(pB, category.LookupElementById(20, TRUE));
    EXPECT_EQ(nullptr, category.LookupElementById(30, TRUE));
    EXPECT_EQ(pOwn, category.LookupElementById(30, FALSE));
    EXPECT_EQ(&pSecond->GetDefaultButton(), category.LookupElementById(pSecond->GetDefaultButton().CommandId(), TRUE));
    EXPECT_EQ(pSecond, category.FindPanelOf(pB2));
    EXPECT_EQ(&category, pA->GetCategory());

    CVrxPRibbonElementArray found;
    category.CollectById(20, found);
    ASSERT_EQ(2, found.GetSize());
    EXPECT_EQ(pB, found[0]);
    EXPECT_EQ(pB2, found[1]);

    CVrxPRibbonElementArray all;
    all.Add(pA);
    category.CollectElements(all);
    // Each panel's elements and default button, then the own element.
    ASSERT_EQ(6, all.GetSize());
    EXPECT_EQ(pA, all[0]);
    EXPECT_EQ(&pFirst->GetDefaultButton(), all[1]);
    EXPECT_EQ(pOwn, all[5]);
}

TEST(RibbonCategory, APanelIndexOutsideTheRangeThrows)
{
    CVrxPRibbonCategory category;
    category.AddPanel(new CVrxPRibbonPanel(_T("Only")));
    EXPECT_NO_THROW(category.GetPanel(0));
    for (int nIndex : {-1, 1})
    {
        bool bThrown = false;
        try
        {
            category.GetPanel(nIndex);
        }
        catch (CInvalidArgException* pException)
        {
            bThrown = true;
            pException->Delete();
        }
        EXPECT_TRUE(bThrown) << nIndex;
    }
}

// The drop shade of a list's first image at its top-left pixel, a colour of
// the image itself when the face colour drawn on is that colour.
COLORREF FirstDropShadePixel(CVrxPToolbarImageList& images)
{
    BITMAP info = {};
    const HBITMAP hShade = images.GetDerivedImage(CVrxPToolbarImageList::dropShadeImage);
    if (hShade == nullptr || ::GetObject(hShade, sizeof(info), &info) == 0 || info.bmBits == nullptr)
    {
        return static_cast<COLORREF>(-1);
    }
    const DWORD pixel = static_cast<const DWORD*>(info.bmBits)[(info.bmHeight - 1) * info.bmWidth];
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

// Every category's lists follow a change of the face colour, not only the
// first one painted after it.
TEST(RibbonCategoryImages, EveryCategoryBuildsItsDropShadesAgainForANewFaceColour)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const COLORREF faceWas = globals.colorFace;
    // AppendStrip's first image is all this colour.
    const COLORREF firstImage = RGB(0, 100, 200);
    CVrxPRibbonCategory home(_T("Home"));
    CVrxPRibbonCategory insert(_T("Insert"));
    FillImages(home);
    FillImages(insert);
    FixedElement element(CSize(16, 16));
    FixedFontDC dc;
    for (const COLORREF face : {RGB(1, 2, 3), firstImage})
    {
        globals.colorFace = face;
        for (CVrxPRibbonCategory* pCategory : {&home, &insert})
        {
            EXPECT_TRUE(pCategory->PaintElementImage(&dc, CRect(0, 0, 16, 16), &element, FALSE, 0, FALSE));
        }
    }
    globals.colorFace = faceWas;
    for (CVrxPRibbonCategory* pCategory : {&home, &insert})
    {
        EXPECT_EQ(firstImage, FirstDropShadePixel(pCategory->GetImages(FALSE)))
            << static_cast<LPCTSTR>(pCategory->GetName());
    }
}
}
