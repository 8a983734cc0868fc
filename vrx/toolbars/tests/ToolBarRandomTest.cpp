// Random operations on a docked toolbar (insert, remove, move, wrap,
// resize, store, restore), checked after every step against a plain list of
// the commands that follows the bar's separator rules.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
// The key is kept in two forms: testRoot without the final backslash for deleting the whole tree
// before and after the test, and profile with it as the path handed to the bar's store and
// restore.
const char testRoot[] = "Software\\korvo vrx toolbar random tests";
const char profile[] = "Software\\korvo vrx toolbar random tests\\";
// Stands for a separator in the model. It cannot collide with a command, because the test numbers
// its commands from 50000 upwards.
const UINT separator = 0;

class ToolBarRandomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        // A failed ASSERT here ends SetUp, and gtest then skips the test body but still runs
        // TearDown, which is why that method checks the window handle first.
        ASSERT_TRUE(frame.Create(nullptr, "random", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    static std::vector<UINT> Commands(const CVrxPToolBar& toolBar)
    {
        std::vector<UINT> commands;
        for (int i = 0; i < toolBar.ButtonCount(); i++)
            commands.push_back(toolBar.ButtonAt(i)->IsSeparator() ? separator : toolBar.ButtonAt(i)->commandId);
        return commands;
    }
    // The bar's rules for what a removal takes with it.
    static void RemoveFromModel(std::vector<UINT>& model, size_t nIndex)
    {
        // Removing index 2 from {A, 0, B} leaves {A, 0}, and the loop below then drops the
        // trailing separator to give {A}. A separator that ends up first stays: removing index 0
        // leaves {0, B}.
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(nIndex));
        // The size test keeps a separator that is the last item left, so this loop does not empty
        // the model.
        while (model.size() > 1 && model.back() == separator)
            model.pop_back();
        // Removing B from {A, 0, B, 0, C} brings two separators together at indexes 1 and 2, and
        // one of them goes. The size is tested again because the loop above may have cut the model
        // to nIndex or shorter.
        if (nIndex > 0 && nIndex < model.size() && model[nIndex - 1] == separator && model[nIndex] == separator)
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(nIndex));
    }
    int InsertCommand(UINT nID, int nAt)
    {
        CString text;
        // 50000 gives "C0" and 50012 gives "C12". The text depends on the command alone, so a
        // moved button gets the same label again when it is rebuilt.
        text.Format("C%u", nID % 1000);
        CVrxPToolbarButton button(nID, -1, text);
        button.textShown = TRUE;
        return bar.InsertButtonCopy(button, nAt);
    }

    void CheckBar(const std::vector<UINT>& model, const std::string& step)
    {
        // A failed ASSERT leaves just this method, not the test, so the caller asks
        // HasFatalFailure() afterwards.
        ASSERT_EQ(model, Commands(bar)) << step;
        CRect rectClient;
        bar.GetClientRect(&rectClient);
        std::vector<CRect> placed;
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const CVrxPToolbarButton* pButton = bar.ButtonAt(i);
            ASSERT_EQ(&bar, pButton->parent) << step;
            // Separators and buttons with an empty rectangle are left out of the geometry checks,
            // though their parent has been checked by now.
            if (pButton->IsSeparator() || pButton->rect.IsRectEmpty())
                continue;
            // A docked row longer than its dock runs on past the right edge;
            // it never leaves the bar's height nor starts left of it.
            const CRect& rect = pButton->rect;
            EXPECT_TRUE(rect.left >= rectClient.left && rect.top >= rectClient.top && rect.bottom <= rectClient.bottom)
                << step << ": button " << i << " at (" << rect.left << ", " << rect.top << ", " << rect.right << ", "
                << rect.bottom << ") outside the bar's " << rectClient.Width() << " x " << rectClient.Height();
            for (const CRect& other : placed)
            {
                // IntersectRect returns FALSE for rectangles that merely touch, so a button may
                // start exactly where its neighbour ends.
                CRect rectShared;
                EXPECT_FALSE(rectShared.IntersectRect(&pButton->rect, &other)) << step << ": button " << i << " overlaps";
            }
            placed.push_back(pButton->rect);
        }
        // -1 means that no button has the role. After a removal none of these indexes may still
        // point past the last button.
        for (int nIndex : {bar.GetHotIndex(), bar.GetPressedIndex(), bar.GetSelectedIndex(), bar.GetKeyboardIndex()})
            EXPECT_TRUE(nIndex >= -1 && nIndex < bar.ButtonCount()) << step << ": index " << nIndex;
    }

    // The bar is declared after the frame and so is destroyed before it.
    TestMdiFrame frame;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(ToolBarRandomTest, OperationsKeepTheBarInLineWithItsModel)
{
    // The fixed seed repeats the same sequence of numbers on every run, so a failing step can be
    // reached again.
    std::mt19937 random(20261211);
    std::vector<UINT> model;
    // The number only grows, so a command is on the bar at most once and a mismatch points to one
    // button.
    UINT nNextCommand = 50000;
    for (int nStep = 0; nStep < 300; nStep++)
    {
        const int nCount = bar.ButtonCount();
        // Returns 0 to nBelow - 1. The max keeps the range valid for nBelow 0, where the result is
        // 0.
        const auto pick = [&](int nBelow) { return std::uniform_int_distribution<int>(0, std::max(0, nBelow - 1))(random); };
        std::string step = "step " + std::to_string(nStep) + ": ";
        // Below four buttons just cases 0 and 1 can come up, so the bar grows before anything is
        // removed. From four on, inserting and removing have two chances in eight and the other
        // operations one.
        switch (pick(nCount < 4 ? 2 : 8))
        {
        case 0:
        case 1: {
            // Gives -1 to nCount: with three buttons, -1 to 3. Both -1 and 3 append, and the
            // returned index is then 3.
            const int nAt = pick(nCount + 2) - 1;
            step += "insert at " + std::to_string(nAt);
            const UINT nID = nNextCommand++;
            ASSERT_EQ(nAt == -1 ? nCount : nAt, InsertCommand(nID, nAt)) << step;
            model.insert(nAt == -1 ? model.end() : model.begin() + nAt, nID);
            break;
        }
        case 2: {
            const int nAt = pick(nCount + 1);
            step += "separator at " + std::to_string(nAt);
            // A separator is refused at the front with -1, and the model stays as it is. Elsewhere
            // it may stand beside another separator or at the end.
            const int nResult = bar.InsertSeparatorAt(nAt);
            if (nAt == 0)
                ASSERT_EQ(-1, nResult) << step;
            else
            {
                ASSERT_EQ(nAt, nResult) << step;
                model.insert(model.begin() + nAt, separator);
            }
            break;
        }
        case 3:
        case 4: {
            const int nAt = pick(nCount);
            step += "remove " + std::to_string(nAt);
            ASSERT_TRUE(bar.RemoveButtonAt(nAt)) << step;
            RemoveFromModel(model, static_cast<size_t>(nAt));
            break;
        }
        case 5: {
            const int nFrom = pick(nCount);
            // The continue belongs to the for loop, so this step also skips the layout, the check
            // and any store below. Nothing has changed on the bar by then.
            if (bar.ButtonAt(nFrom)->IsSeparator())
                continue;
            // Read before the removal, after which nFrom names another button or none.
            const UINT nID = bar.ButtonAt(nFrom)->commandId;
            ASSERT_TRUE(bar.RemoveButtonAt(nFrom));
            RemoveFromModel(model, static_cast<size_t>(nFrom));
            // The count is asked again because the removal may have taken separators too: {A, 0,
            // B} without B has one button left, so nTo is 0 or 1.
            const int nTo = pick(bar.ButtonCount() + 1);
            step += "move " + std::to_string(nFrom) + " to " + std::to_string(nTo);
            ASSERT_EQ(nTo, InsertCommand(nID, nTo)) << step;
            model.insert(model.begin() + nTo, nID);
            break;
        }
        case 6: {
            const int nLength = 40 + pick(600);
            step += "wrap at " + std::to_string(nLength);
            // Rows break before buttons only: a run of separators may hang
            // past the length at a row's end.
            int nWidest = 0;
            int nRun = 0;
            int nLongestRun = 0;
            for (int i = 0; i < bar.ButtonCount(); i++)
            {
                const CVrxPToolbarButton* pButton = bar.ButtonAt(i);
                // Adds up neighbouring separators and starts again at zero with the next button,
                // so nLongestRun ends as the widest run in pixels.
                nRun = pButton->IsSeparator() ? nRun + CVrxPToolBar::separatorWidth : 0;
                nLongestRun = std::max(nLongestRun, nRun);
                if (!pButton->IsSeparator())
                    nWidest = std::max(nWidest, static_cast<int>(pButton->rect.Width()));
            }
            const CSize size = bar.SizeForLength(nLength, FALSE);
            // A button wider than nLength still needs a row, so the larger of the two is the base.
            // The longest separator run and the offset of the first button come on top.
            EXPECT_LE(size.cx, std::max(nLength, nWidest) + nLongestRun + CVrxPToolBar::firstPosition) << step;
            break;
        }
        default: {
            const int nWidth = 300 + pick(500);
            step += "resize to " + std::to_string(nWidth);
            frame.SetWindowPos(nullptr, 0, 0, nWidth, 400, SWP_NOMOVE | SWP_NOZORDER);
            frame.RecalcLayout();
            break;
        }
        }
        // Places the buttons again after the operation, since CheckBar reads their rectangles.
        bar.RecalcBarLayout();
        CheckBar(model, step);
        if (HasFatalFailure())
            return;
        // True at steps 49, 99 and so on up to 299. The restored bar has no window, so the number
        // that the fixture's bar was created with is passed to it.
        if (nStep % 50 == 49)
        {
            ASSERT_TRUE(bar.StoreToRegistry(profile)) << step;
            CVrxPToolBar restored;
            ASSERT_TRUE(restored.RestoreFromRegistry(profile, 0xE820)) << step;
            EXPECT_EQ(model, Commands(restored)) << step << ": restored";
            // The comparison above does not stop the test when it fails, so the loop is bounded by
            // both counts.
            for (int i = 0; i < restored.ButtonCount() && i < bar.ButtonCount(); i++)
                EXPECT_STREQ((LPCTSTR)bar.ButtonAt(i)->text, (LPCTSTR)restored.ButtonAt(i)->text) << step;
        }
    }
}
