// Popups whose content is another bar than menu items (a colour grid, a
// calculator, a calendar) open through the menu chain: each becomes the
// active popup, sizes itself around its own bar's extent, keeps the keys
// in its own control, and closes on Escape as any menu.

#include "MenuTestFrame.h"

#include "panes/colours/CColorPopup.h"
#include "panes/edits/CVrxPCalculatorPopup.h"
#include "planner/calendar/CCalendarPopup.h"
#include "themes/CVrxPVisualManager.h"

#include <functional>

namespace
{
struct ContentPopupCase
{
    const char* name;
    std::function<CVrxPPopupMenu*()> make;
    CRuntimeClass* barClass;
    // The bar measures the same once laid out; a calculator's margins
    // follow the size it was given, so it measures larger afterwards.
    bool extentKept;
};

const ContentPopupCase contentPopupCases[] = {
    {"colour grid",
     [] {
         const std::vector<COLORREF> colors = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
         return new CColorPopup(colors, RGB(0, 255, 0), "Automatic", "More...", nullptr, {}, 2, 2, 2,
                                RGB(0, 0, 0), 0x8201, FALSE);
     },
     RUNTIME_CLASS(CVrxPColorBar), true},
    {"calculator", [] { return new CVrxPCalculatorPopup(12.5, 0x8202, nullptr); }, RUNTIME_CLASS(CVrxPCalculator),
     false},
    {"calendar", [] { return new CCalendarPopup(COleDateTime(2026, 5, 4, 0, 0, 0), 0x8203); },
     RUNTIME_CLASS(CVrxPCalendarBar), true},
};
} // namespace

class PopupContentTest : public MenuFrameTest<>
{
};

TEST_F(PopupContentTest, EachContentPopupIsAMenuOfTheChainSizedAroundItsOwnBar)
{
    for (const ContentPopupCase& c : contentPopupCases)
    {
        SCOPED_TRACE(c.name);
        CVrxPPopupMenu* pPopup = OpenPopup(c.make(), NULL, CPoint(120, 110));
        ASSERT_NE(pPopup, nullptr);
        const HWND hPopup = pPopup->GetSafeHwnd();
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        EXPECT_TRUE(pBar->IsKindOf(c.barClass));
        EXPECT_EQ(pBar->GetParent(), pPopup);
        EXPECT_TRUE(pBar->IsWindowVisible());
        EXPECT_EQ(CVrxPPopupMenu::ActivePopup(), pPopup);
        EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 1);

        const int nBorder = pPopup->VisualManagerOption();
        CRect rectWindow;
        pPopup->GetWindowRect(&rectWindow);
        CRect rectBar;
        pBar->GetWindowRect(&rectBar);
        EXPECT_GT(rectBar.Width(), 20);
        EXPECT_GT(rectBar.Height(), 20);
        EXPECT_EQ(rectWindow.TopLeft(), CPoint(120, 110));
        EXPECT_EQ(rectBar.TopLeft(), CPoint(120 + nBorder, 110 + nBorder));
        EXPECT_EQ(rectWindow.Size(), CSize(rectBar.Width() + 2 * nBorder + pPopup->ShadeDepth(),
                                           rectBar.Height() + 2 * nBorder + pPopup->ShadeDepth()));
        if (c.extentKept)
        {
            EXPECT_EQ(rectBar.Size(), pBar->MeasureButtonsExtent(FALSE));
        }
        EXPECT_TRUE(::IsChild(hPopup, ::GetFocus())) << "its own control takes the keys";

        TypeKey(VK_ESCAPE);
        EXPECT_TRUE(RunMessagesUntil([hPopup] { return !::IsWindow(hPopup); }, 2000));
        EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 0);
        EXPECT_FALSE(CVrxPPopupMenu::MenuHooksInstalled());
        EXPECT_TRUE(frame.commands.empty());
    }
}
