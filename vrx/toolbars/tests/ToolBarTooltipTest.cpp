// Who gives a button's tooltip: the frame the bar serves (an MDI frame or an
// MDI child holding the bar) before the bar's own text, and the library
// frame over a window asked by the button itself. Each bar keeps its own
// tooltip, with a tool over every button, and shows it under the mouse.

#include "controls/CToolTipCtrl.h"
#include "docking/VrxPBarStyles.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "MessagePump.h"
#include "TestMdiFrame.h"
#include "foundation/tests/TestFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// The tests add offsets to this id: 0, 1 and 3 on the main bar, where index 2 is a separator, 10
// for the other bar's button and 20 to 22 for the buttons with hosted controls.
const UINT tipCommand = 0x8420;

// Both frames answer with the text they are given, none when it is empty.
class TipFrame : public TestMdiFrame
{
public:
    CString tip;
    BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString& text) override
    {
        text = tip;
        // The result says whether the frame has an answer. On FALSE the cases below expect the bar
        // to fall back to the button's own text.
        return !tip.IsEmpty();
    }
};

// Answers the button hit test with its answer, noting the button asked for.
template <class Base> class HitTestFrame : public Base
{
public:
    int answer = 0;
    CVrxPToolbarButton* asked = nullptr;
    int SupplyButtonToolHit(CVrxPToolbarButton* pButton, TOOLINFO*) override
    {
        asked = pButton;
        return answer;
    }

protected:
    // These frames live on the test's stack, so nothing may delete them when their windows go. The
    // empty override keeps the base class's handling from running.
    void PostNcDestroy() override {}
};

class TipChild : public CVrxPMDIChildWnd
{
    // The MDI frame creates the child itself from its runtime class, which needs the dynamic
    // creation support declared here.
    DECLARE_DYNCREATE(TipChild)
public:
    // Static, so a test can set the answer without reaching the object that the frame creates. It
    // therefore outlives each test, and TearDown empties it.
    static CString tip;
    BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString& text) override
    {
        text = tip;
        return !tip.IsEmpty();
    }
};
IMPLEMENT_DYNCREATE(TipChild, CVrxPMDIChildWnd)
CString TipChild::tip;

// The text the bar gives the tooltip for the point.
std::string ShownTip(const CVrxPToolBar& bar, CPoint point)
{
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    // A hit test of -1 means there is no tool at the point. That case and a tool without text both
    // come back as an empty string.
    if (bar.OnToolHitTest(point, &info) == -1 || info.lpszText == nullptr)
        return std::string();
    // The text handed back by the hit test is the caller's to free, so it is copied into the
    // string first and then released with free, the counterpart of malloc.
    std::string text = info.lpszText;
    free(info.lpszText);
    return text;
}

class ToolBarTooltipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "tips", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
        child = dynamic_cast<TipChild*>(frame.CreateNewChild(RUNTIME_CLASS(TipChild), 0));
        ASSERT_NE(nullptr, child);
    }
    void TearDown() override
    {
        TipChild::tip.Empty();
        frame.DestroyWindow();
    }
    // A bar of one button whose own tip is "Print", placed in the window.
    void MakeBar(CVrxPToolBar& bar, CWnd* pParent)
    {
        // A failed assertion here returns from this helper only, and the calling test goes on with
        // a bar that has no window.
        ASSERT_TRUE(bar.CreateWithDefaultStyle(pParent, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0x8421));
        bar.InsertButtonCopy(CVrxPToolbarButton(tipCommand, -1, "&Print"));
        // The bar is not docked, so no frame lays it out. It gets its size by hand and
        // LayoutButtons then gives the button the rectangle whose centre the tests probe.
        bar.SetWindowPos(nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.LayoutButtons();
    }

    TipFrame frame;
    TipChild* child = nullptr;
};
} // namespace

TEST_F(ToolBarTooltipTest, TheOwnerFrameGivesTheTipBeforeTheButton)
{
    CVrxPToolBar inFrame;
    CVrxPToolBar inChild;
    MakeBar(inFrame, &frame);
    MakeBar(inChild, child);
    // In three of the four cases the frame that should not be asked holds a text of its own or the
    // asked one is silent, so an answer from the wrong place shows up as a different string.
    const struct
    {
        const char* name;
        CVrxPToolBar& bar;
        const char* frameTip;
        const char* childTip;
        const char* shown;
    } cases[] = {
        {"the MDI frame answers", inFrame, "From the frame", "", "From the frame"},
        {"the frame has nothing to say", inFrame, "", "From the child", "Print"},
        {"a bar in a child asks the child", inChild, "From the frame", "From the child", "From the child"},
        {"the child has nothing to say", inChild, "From the frame", "", "Print"},
    };
    for (const auto& c : cases)
    {
        frame.tip = c.frameTip;
        TipChild::tip = c.childTip;
        const CPoint point = c.bar.ButtonAt(0)->rect.CenterPoint();
        EXPECT_EQ(c.shown, ShownTip(c.bar, point)) << c.name;
        CString asked;
        // AskFrameForTooltip must report success just where a frame supplied the text. "Print" is
        // the button's own text and so marks the two cases where the frame declined.
        EXPECT_EQ(std::string(c.shown) != "Print", c.bar.AskFrameForTooltip(c.bar.ButtonAt(0), asked) != FALSE)
            << c.name;
    }
}

TEST(ButtonFrameToolHitTest, TheLibraryFrameOverTheWindowAnswers)
{
    HitTestFrame<TestMdiFrame> mdi;
    HitTestFrame<CVrxPFrameWnd> sdi;
    TestFrame plain;
    ASSERT_TRUE(mdi.Create(nullptr, "mdi", WS_OVERLAPPEDWINDOW, CRect(40, 40, 400, 300)));
    ASSERT_TRUE(sdi.Create(nullptr, "sdi", WS_OVERLAPPEDWINDOW, CRect(60, 60, 420, 320)));
    ASSERT_TRUE(plain.Create(nullptr, "plain", WS_OVERLAPPEDWINDOW, CRect(80, 80, 440, 340)));
    // Different answers tell which frame replied: 7 comes from the MDI frame, 9 from the other
    // library frame, and 0 is expected when neither is found.
    mdi.answer = 7;
    sdi.answer = 9;
    CWnd inMdi, inSdi, inPlain;
    ASSERT_TRUE(inMdi.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &mdi, 1));
    ASSERT_TRUE(inSdi.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &sdi, 1));
    ASSERT_TRUE(inPlain.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &plain, 1));
    // The second case passes the frame itself, so the search has to begin with the given window
    // and not with its parent.
    const struct
    {
        const char* name;
        CWnd* window;
        int answer;
    } cases[] = {
        {"a window of the MDI frame", &inMdi, 7},
        {"the MDI frame itself", &mdi, 7},
        {"a window of the frame", &inSdi, 9},
        {"a window of a frame that is not the library's", &inPlain, 0},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarButton button(tipCommand, -1, "Print", FALSE, TRUE);
        TOOLINFO info = {};
        info.cbSize = sizeof(info);
        EXPECT_EQ(c.answer, button.FrameToolHitTest(c.window, &info)) << c.name;
        if (c.answer != 0)
        {
            // The answer alone does not show that the right button was passed on. The frame that
            // replied also noted its argument, which must be this case's button.
            EXPECT_EQ(&button, c.answer == 7 ? mdi.asked : sdi.asked) << c.name;
        }
    }
    plain.DestroyWindow();
    sdi.DestroyWindow();
    mdi.DestroyWindow();
}

namespace
{
// A tool of a bar's own tooltip as the tooltip keeps it.
struct BarTool
{
    // Stays false when the tooltip knows no such tool, and the other members then keep their empty
    // defaults.
    bool found = false;
    CRect rect;
    bool callback = false;
    std::string text;
};

// hWndTool: a window tool; else the tool with the id over the bar.
BarTool ToolOf(const CVrxPToolBar& bar, UINT_PTR nTool, HWND hWndTool = NULL)
{
    char text[128] = {};
    TOOLINFOA info = {};
    // This size leaves out the structure's last field, so common controls older than version 6
    // accept it too. With a size it does not know, the control refuses the message and the tool
    // would look missing.
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = bar.GetSafeHwnd();
    // A tool that is a window is identified by its handle in uId, a rectangle tool by its number.
    // In both cases hwnd names the bar.
    info.uId = hWndTool != NULL ? reinterpret_cast<UINT_PTR>(hWndTool) : nTool;
    info.lpszText = text;
    BarTool tool;
    if (!bar.GetToolTip()->SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)))
        return tool;
    tool.found = true;
    tool.rect = info.rect;
    // The callback mark is a special pointer value and not the address of a string, so it has to
    // be recognised before the text is read. Reading through it would crash.
    tool.callback = info.lpszText == LPSTR_TEXTCALLBACKA;
    if (!tool.callback && info.lpszText != nullptr)
        tool.text = info.lpszText;
    return tool;
}

// What the tip window shows now; empty while it is hidden.
std::string ShownTipText(const CVrxPToolBar& bar)
{
    const CToolTipCtrl* pTip = bar.GetToolTip();
    // A hidden tip window may still hold the text of an earlier tip, so visibility is checked
    // before the text counts as shown.
    if (pTip == nullptr || !pTip->IsWindowVisible())
        return std::string();
    char text[128] = {};
    pTip->SendMessage(WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return text;
}

CPoint ScreenCentre(const CVrxPToolBar& bar, int nIndex)
{
    CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
    bar.ClientToScreen(&point);
    return point;
}

class BarToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "bar tips", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (CVrxPToolBar* pBar : {&bar, &other})
        {
            ASSERT_TRUE(pBar->CreateWithDefaultStyle(&frame, 0x50402808, pBar == &bar ? 0xE822 : 0xE823));
            pBar->AllowDocking(CBRS_ALIGN_ANY);
        }
        // A null entry stands for a separator. The id is taken from the count before the
        // insertion, so a button's id offset equals its index: Print 0, Save 1, Preview 3, with
        // the separator at 2.
        for (const char* text : std::initializer_list<const char*>{"&Print", "&Save", nullptr, "Pre&view"})
        {
            if (text == nullptr)
                bar.InsertSeparatorAt();
            else
                bar.InsertButtonCopy(CVrxPToolbarButton(tipCommand + bar.ButtonCount(), -1, text));
        }
        other.InsertButtonCopy(CVrxPToolbarButton(tipCommand + 10, -1, "Find"));
        for (CVrxPToolBar* pBar : {&bar, &other})
        {
            frame.PlaceBarDocked(pBar);
            ASSERT_NE(nullptr, pBar->GetDockSite());
        }
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::pump();
    }
    void TearDown() override
    {
        // The option belongs to the class, so a test that fails while it is off would otherwise
        // silence the tooltips of the tests after it.
        CVrxPToolBar::showTooltips = TRUE;
        frame.DestroyWindow();
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
    CVrxPToolBar other;
};
} // namespace

// One tool per button but the separator, id index + 1, over the button,
// its text asked for when it shows; the tools follow the buttons.
TEST_F(BarToolTipsTest, EachButtonButSeparatorsIsAToolOfTheBarsOwnTooltip)
{
    ASSERT_NE(nullptr, bar.GetToolTip());
    ASSERT_NE(nullptr, other.GetToolTip());
    EXPECT_NE(bar.GetToolTip()->GetSafeHwnd(), other.GetToolTip()->GetSafeHwnd()) << "a tooltip per bar";
    // The first round sees Print, Save, a separator and Preview: tools 1, 2 and 4, three in all.
    // With Print gone, Save, the separator and Preview give tools 1 and 3, two in all, so ids and
    // rectangles must have been renewed.
    for (int nRound = 0; nRound < 2; nRound++)
    {
        SCOPED_TRACE(nRound == 0 ? "as made" : "after the first button went");
        int nButtons = 0;
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const BarTool tool = ToolOf(bar, static_cast<UINT_PTR>(i) + 1);
            if (bar.ButtonAt(i)->IsSeparator())
            {
                EXPECT_FALSE(tool.found) << "no tool for the separator at " << i;
                continue;
            }
            nButtons++;
            ASSERT_TRUE(tool.found) << i;
            EXPECT_EQ(bar.ButtonAt(i)->rect, tool.rect) << i;
            EXPECT_TRUE(tool.callback) << i;
        }
        // The first count comes from the tooltip control and the second from the bar's own method.
        // They must agree, or the bar has lost track of the tools it registered.
        EXPECT_EQ(nButtons, bar.GetToolTip()->GetToolCount());
        EXPECT_EQ(nButtons, bar.GetToolTipToolCount());
        ASSERT_TRUE(bar.RemoveButtonAt(0));
        bar.LayoutButtons();
    }
    EXPECT_EQ(1, other.GetToolTip()->GetToolCount()) << "the other bar keeps its own";
}

// The mouse resting on a button shows that button's tip in its bar's own
// tooltip; another button, or a button of another bar, shows its own.
TEST_F(BarToolTipsTest, TheMouseRestingOnAButtonShowsItsTip)
{
    const struct
    {
        CVrxPToolBar& bar;
        int index;
        const char* shown;
    } cases[] = {
        {bar, 0, "Print"},
        {bar, 3, "Preview"},
        {other, 0, "Find"},
        {bar, 1, "Save"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Arriving in two steps, 2 px left of the centre and then on it, gives a real movement
        // even if the pointer already rested on the centre.
        windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(c.bar, c.index) + CSize(-2, 0));
        windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(c.bar, c.index));
        EXPECT_TRUE(windriver::pump_until([&] { return ShownTipText(c.bar) == c.shown; }, 5000))
            << "shown: \"" << ShownTipText(c.bar) << "\"";
    }
}

TEST_F(BarToolTipsTest, WithTheTooltipsOptionOffNoTipShows)
{
    CVrxPToolBar::showTooltips = FALSE;
    windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(bar, 1) + CSize(-2, 0));
    windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(bar, 1));
    // Nothing must show for the whole two seconds, so this wait always runs its full length when
    // the test passes. The same bar showing a tip once the option is back on proves that the
    // silence came from the option.
    EXPECT_FALSE(windriver::pump_until([&] { return bar.GetToolTip()->IsWindowVisible() != FALSE; }, 2000));
    CVrxPToolBar::showTooltips = TRUE;
    windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(bar, 0));
    EXPECT_TRUE(windriver::pump_until([&] { return ShownTipText(bar) == "Print"; }, 5000)) << "the same bar, option on";
}

// A hosted window lies over its button, so the window is the tool, with the
// button's tip; a list-only combo draws its own face, and its tool is the
// button's rectangle with the text given at once.
TEST_F(BarToolTipsTest, HostedWindowsRegisterToolsOfTheirOwn)
{
    CVrxPToolbarComboBoxButton dropDown(tipCommand + 20, -1, CBS_DROPDOWN, 100);
    dropDown.text = "Configuration";
    CVrxPToolbarComboBoxButton listOnly(tipCommand + 21, -1, CBS_DROPDOWNLIST, 100);
    listOnly.text = "Platform";
    CVrxPToolbarEditBoxButton edit;
    edit.commandId = tipCommand + 22;
    edit.text = "Find what";
    // The bar takes copies, so the three local objects are only patterns. The hosted windows have
    // to be fetched from the bar's own buttons, at indices 1 to 3 behind "Find".
    for (const CVrxPToolbarButton* pButton : {static_cast<const CVrxPToolbarButton*>(&dropDown),
                                              static_cast<const CVrxPToolbarButton*>(&listOnly),
                                              static_cast<const CVrxPToolbarButton*>(&edit)})
        other.InsertButtonCopy(*pButton);
    other.RecalcBarLayout();
    windriver::pump();
    CWnd* pTextField = dynamic_cast<CVrxPToolbarComboBoxButton*>(other.ButtonAt(1))->TextField();
    CWnd* pEdit = dynamic_cast<CVrxPToolbarEditBoxButton*>(other.ButtonAt(3))->EditWindow();
    ASSERT_NE(nullptr, pTextField);
    ASSERT_NE(nullptr, pEdit);
    const struct
    {
        int index;
        HWND window;
        const char* text;
    } cases[] = {
        {1, pTextField->GetSafeHwnd(), "Configuration"},
        {2, NULL, "Platform"},
        {3, pEdit->GetSafeHwnd(), "Find what"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // With a handle the hosted window is looked up as the tool. With NULL the search goes by
        // number, so the list-only combo at index 2 is tool 3.
        const BarTool tool = ToolOf(other, static_cast<UINT_PTR>(c.index) + 1, c.window);
        ASSERT_TRUE(tool.found);
        EXPECT_FALSE(tool.callback);
        EXPECT_EQ(c.text, tool.text);
        if (c.window == NULL)
        {
            EXPECT_EQ(other.ButtonAt(c.index)->rect, tool.rect);
        }
        else
        {
            EXPECT_FALSE(ToolOf(other, static_cast<UINT_PTR>(c.index) + 1).found) << "no tool over the button too";
        }
    }
    // One tool for "Find" and one for each added button. A hosted window that had a rectangle tool
    // as well would raise the count.
    EXPECT_EQ(4, other.GetToolTip()->GetToolCount());

    CRect rectEdit;
    pEdit->GetWindowRect(&rectEdit);
    // Makes sure the pointer will meet the edit window and not the bar beneath it, since the tip
    // expected next belongs to the window tool.
    ASSERT_EQ(pEdit->GetSafeHwnd(), ::WindowFromPoint(rectEdit.CenterPoint()));
    windriver::send_mouse(MOUSEEVENTF_MOVE, rectEdit.CenterPoint() + CSize(-2, 0));
    windriver::send_mouse(MOUSEEVENTF_MOVE, rectEdit.CenterPoint());
    EXPECT_TRUE(windriver::pump_until([&] { return ShownTipText(other) == "Find what"; }, 5000))
        << "shown over the edit: \"" << ShownTipText(other) << "\"";
}

// Told that toolbars take a new kind of tooltip, a bar makes its tooltip
// again with all its tools; news for other kinds leave it as it is.
TEST_F(BarToolTipsTest, ANewKindOfToolbarTooltipIsMadeAgainWithItsTools)
{
    const struct
    {
        const char* name;
        UINT kinds;
        bool remade;
    } cases[] = {
        {"tabs only", CVrxPToolTipFactory::kindTab, false},
        {"toolbars", CVrxPToolTipFactory::kindToolBar, true},
        {"every kind", CVrxPToolTipFactory::allKinds, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the tooltip the previous one left, so the handle is read afresh
        // every time. SendMessage returns only after the bar has handled the news, so the result
        // can be checked at once.
        const HWND hBefore = bar.GetToolTip()->GetSafeHwnd();
        bar.SendMessage(VrxM_UPDATETOOLTIPS, c.kinds);
        ASSERT_NE(nullptr, bar.GetToolTip());
        EXPECT_EQ(c.remade, bar.GetToolTip()->GetSafeHwnd() != hBefore);
        EXPECT_EQ(c.remade, !::IsWindow(hBefore)) << "the old one goes";
        EXPECT_EQ(3, bar.GetToolTip()->GetToolCount());
        // Tool 4 belongs to the button at index 3, behind the separator. Its rectangle shows that
        // the tools were registered again with their places, not merely counted.
        EXPECT_EQ(bar.ButtonAt(3)->rect, ToolOf(bar, 4).rect);
    }
}
