// Seeded random categories laid out at random widths: after every
// arrangement the panels keep their order and gaps, a panel is either
// collapsed into its default button or shows its elements inside its own
// rectangle without overlaps, and a category wide enough for every panel's
// widest step shrinks nothing.

#include "RibbonTestFixtures.h"

#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonLabel.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Values 4 and 5 share the default, so a plain button comes up in two of six cases. Labels and
// fixed elements take no id, which leaves gaps in the numbering.
CVrxPBaseRibbonElement* RandomElement(std::mt19937& random, UINT nID)
{
    static const LPCTSTR labels[] = {_T("Go"), _T("Paste"), _T("Format Painter"), _T(""), _T("Insert a table")};
    LPCTSTR lpszLabel = labels[random() % 5];
    switch (random() % 6)
    {
    case 0:
        return new CVrxPRibbonButton(nID, lpszLabel, static_cast<int>(random() % 4), static_cast<int>(random() % 4));
    case 1:
    {
        CVrxPRibbonButton* pButton = new CVrxPRibbonButton(nID, lpszLabel, static_cast<int>(random() % 4), 0);
        pButton->SetMenu(::CreatePopupMenu(), TRUE);
        pButton->SetSplit(random() % 2 == 0);
        return pButton;
    }
    case 2:
        return new CVrxPRibbonLabel(lpszLabel);
    case 3:
        // The size runs from 20 by 16 to 79 by 45.
        return new FixedElement(CSize(20 + static_cast<int>(random() % 60), 16 + static_cast<int>(random() % 30)),
                                random() % 4 != 0);
    default:
        return new CVrxPRibbonButton(nID, lpszLabel, static_cast<int>(random() % 4), -1);
    }
}

// Checks one arrangement, panel by panel from the left. The seed and width go into the messages
// because the caller sets no trace.
void CheckInvariants(CVrxPRibbonCategory& category, unsigned nSeed, int nWidth)
{
    CRect rectWork = category.GetRect();
    rectWork.DeflateRect(CVrxPRibbonCategory::insetX, CVrxPRibbonCategory::insetY);
    // x holds the left edge the next panel must have. It starts at the inset and moves to the
    // panel's right edge plus one gap, so a panel that is shifted, or a gap of another size, fails
    // at once.
    int x = rectWork.left;
    for (int i = 0; i < category.GetPanelCount(); ++i)
    {
        CVrxPRibbonPanel* pPanel = category.GetPanel(i);
        CRect rect = pPanel->GetRect();
        ASSERT_EQ(x, rect.left) << "seed " << nSeed << " width " << nWidth << " panel " << i;
        ASSERT_EQ(rectWork.top, rect.top) << "seed " << nSeed << " width " << nWidth << " panel " << i;
        ASSERT_GE(pPanel->GetCurrentStep(), 0);
        // The step is an index into the width steps: with three steps, 0 to 2 are allowed. An
        // empty list fails for any step.
        ASSERT_LT(pPanel->GetCurrentStep(), pPanel->GetWidthSteps().GetSize());
        x = rect.right + CVrxPRibbonCategory::panelGap;
        // A collapsed panel hands its whole rectangle to the default button, and each of its
        // elements must have an empty one. The continue skips the checks meant for shown elements;
        // x has already moved on.
        if (pPanel->IsShownAsButton())
        {
            ASSERT_EQ(rect, pPanel->GetDefaultButton().GetElementRect()) << "seed " << nSeed << " width " << nWidth;
            for (int j = 0; j < pPanel->GetCount(); ++j)
            {
                ASSERT_TRUE(pPanel->GetElement(j)->GetElementRect().IsRectEmpty())
                    << "seed " << nSeed << " width " << nWidth << " panel " << i << " element " << j;
            }
            continue;
        }
        for (int j = 0; j < pPanel->GetCount(); ++j)
        {
            CRect rectElement = pPanel->GetElement(j)->GetElementRect();
            if (rectElement.IsRectEmpty())
            {
                continue;
            }
            CRect rectInside;
            // An element lies inside the panel when the intersection leaves it unchanged. One from
            // 10 to 50 in a panel ending at 40 is cut to 10 to 40 and fails.
            rectInside.IntersectRect(rectElement, rect);
            ASSERT_EQ(rectElement, rectInside)
                << "seed " << nSeed << " width " << nWidth << " panel " << i << " element " << j;
            // Starting at j + 1 compares each pair once. IntersectRect gives FALSE for an empty
            // rectangle and for edges that merely touch, such as 10 to 30 beside 30 to 50.
            for (int k = j + 1; k < pPanel->GetCount(); ++k)
            {
                CRect rectOverlap;
                ASSERT_FALSE(rectOverlap.IntersectRect(rectElement, pPanel->GetElement(k)->GetElementRect()))
                    << "seed " << nSeed << " width " << nWidth << " panel " << i << " elements " << j << ", " << k;
            }
        }
    }
}

TEST(RibbonRandomLayout, ArrangementsKeepTheirInvariantsAtEveryWidth)
{
    FixedFontDC dc;
    for (unsigned nSeed = 1; nSeed <= 150; ++nSeed)
    {
        // Each seed starts its own generator, so a failing category can be rebuilt from the
        // reported seed without running the seeds before it.
        std::mt19937 random(nSeed);
        CVrxPRibbonCategory category(_T("Random"));
        FillImages(category);
        UINT nID = 100;
        const int nPanels = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < nPanels; ++i)
        {
            CVrxPRibbonPanel* pPanel = category.AddPanel(new CVrxPRibbonPanel(_T("Panel")));
            // Zero is possible, so panels without elements are arranged too.
            const int nElements = static_cast<int>(random() % 7);
            for (int j = 0; j < nElements; ++j)
            {
                // The test on j comes first, so a panel never begins with a separator and no
                // number is drawn for its first element.
                if (j > 0 && random() % 6 == 0)
                {
                    pPanel->AppendSeparator();
                }
                pPanel->AppendElement(RandomElement(random, nID++));
            }
        }
        // Arranged once at a generous width before the width steps are read for the sum below.
        category.SetRect(CRect(0, 0, 3000, 110));
        category.ArrangePanels(&dc);
        int nWidest = 2 * CVrxPRibbonCategory::insetX;
        for (int i = 0; i < category.GetPanelCount(); ++i)
        {
            CVrxPRibbonPanel* pPanel = category.GetPanel(i);
            // A gap is counted after the last panel as well, so nWidest lies one gap above the
            // insets, panels and the gaps between them. Widths within that last gap are not held
            // to the rule.
            nWidest += pPanel->GetWidthSteps()[0] + 2 * pPanel->GetHorizontalMargin() + CVrxPRibbonCategory::panelGap;
        }
        for (int nStep = 0; nStep < 12; ++nStep)
        {
            // Widths run from 60 to 1459 in no order, so the same category both shrinks and grows
            // from one arrangement to the next.
            const int nWidth = 60 + static_cast<int>(random() % 1400);
            category.SetRect(CRect(0, 0, nWidth, 110));
            category.ArrangePanels(&dc);
            CheckInvariants(category, nSeed, nWidth);
            if (HasFatalFailure())
            {
                return;
            }
            // Step 0 is the widest. Narrower categories may be at any step and are held only to
            // CheckInvariants.
            if (nWidth >= nWidest)
            {
                for (int i = 0; i < category.GetPanelCount(); ++i)
                {
                    ASSERT_EQ(0, category.GetPanel(i)->GetCurrentStep()) << "seed " << nSeed << " width " << nWidth;
                }
            }
        }
    }
}
}
