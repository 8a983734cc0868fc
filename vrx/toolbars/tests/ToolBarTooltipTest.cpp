// Who gives a button's tooltip: the frame the bar serves (an MDI frame or an
// MDI child holding the bar) before the bar's own text, and the library
// frame over a window asked by the button itself.

#include "docking/VrxPBarStyles.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
const UINT tipCommand = 0x8420;

// Both frames answer with the text they are given, none when it is empty.
class TipFrame : public TestMdiFrame
{
public:
    CString tip;
    BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString& text) override
    {
        text = tip;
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
    void PostNcDestroy() override {}
};

class TipChild : public CVrxPMDIChildWnd
{
    DECLARE_DYNCREATE(TipChild)
public:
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
    if (bar.OnToolHitTest(point, &info) == -1 || info.lpszText == nullptr)
        return std::string();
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
        ASSERT_TRUE(bar.CreateWithDefaultStyle(pParent, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0x8421));
        bar.InsertButtonCopy(CVrxPToolbarButton(tipCommand, -1, "&Print"));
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
        EXPECT_EQ(std::string(c.shown) != "Print", c.bar.AskFrameForTooltip(c.bar.ButtonAt(0), asked) != FALSE)
            << c.name;
    }
}

TEST(ButtonFrameToolHitTest, TheLibraryFrameOverTheWindowAnswers)
{
    HitTestFrame<TestMdiFrame> mdi;
    HitTestFrame<CVrxPFrameWnd> sdi;
    CFrameWnd plain;
    ASSERT_TRUE(mdi.Create(nullptr, "mdi", WS_OVERLAPPEDWINDOW, CRect(40, 40, 400, 300)));
    ASSERT_TRUE(sdi.Create(nullptr, "sdi", WS_OVERLAPPEDWINDOW, CRect(60, 60, 420, 320)));
    ASSERT_TRUE(plain.Create(nullptr, "plain", WS_OVERLAPPEDWINDOW, CRect(80, 80, 440, 340)));
    mdi.answer = 7;
    sdi.answer = 9;
    CWnd inMdi, inSdi, inPlain;
    ASSERT_TRUE(inMdi.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &mdi, 1));
    ASSERT_TRUE(inSdi.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &sdi, 1));
    ASSERT_TRUE(inPlain.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &plain, 1));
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
            EXPECT_EQ(&button, c.answer == 7 ? mdi.asked : sdi.asked) << c.name;
        }
    }
    plain.DestroyWindow();
    sdi.DestroyWindow();
    mdi.DestroyWindow();
}
