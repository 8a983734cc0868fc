#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/RealInput.h"
#include "foundation/CVrxPGlobals.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// A look that gives docking captions three more pixels.
class DeepPaneCaptionLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(DeepPaneCaptionLook)
public:
    int QueryDockingCaptionExtraHeight() override { return 3; }
};
IMPLEMENT_DYNCREATE(DeepPaneCaptionLook, CVrxPVisualManager)

namespace
{
class PaneCaptionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(560, 420)); }
    void TearDown() override
    {
        CVrxPVisualManager::SelectClass(nullptr);
        frame.DestroyWindow();
    }

    void AddPane()
    {
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(200, 150), TRUE, 32804, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
    }
    // How far the client area starts below the window's top.
    int ClientOffset() { return ClientOffsetOf(pane); }
    static int ClientOffsetOf(CWnd& wnd)
    {
        CRect rectWindow;
        wnd.GetWindowRect(&rectWindow);
        CPoint origin(0, 0);
        wnd.ClientToScreen(&origin);
        return origin.y - rectWindow.top;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
};

// The caption is the library's text height (the regular font with its
// margin) and 2 x 2 + 1 more; the look adds its own extra height, and the
// caption takes it as soon as the pane is measured again.
TEST_F(PaneCaptionTest, IsTheTextHeightWithItsMarginsAndTheLooksExtra)
{
    AddPane();
    const int nBase = VrxPGlobals().textHeight + 5;
    EXPECT_EQ(nBase, ClientOffset());
    EXPECT_EQ(0, pane.GetStyle() & WS_CAPTION) << "the pane draws its caption itself";

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(DeepPaneCaptionLook));
    pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(nBase + 3, ClientOffset());

    // As a tab the pane shows no caption; out of the group it shows it again.
    pane.SetCaptionShown(FALSE);
    EXPECT_EQ(0, ClientOffset());
    pane.SetCaptionShown(TRUE);
    EXPECT_EQ(nBase + 3, ClientOffset());

    CVrxPVisualManager::SelectClass(nullptr);
    pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(nBase, ClientOffset()) << "and back with the base look";
}

// Only a pane made with a gripper or the caption style has a caption strip;
// without one it shows neither strip nor buttons, even when a layout asks
// for its caption again.
TEST_F(PaneCaptionTest, ComesWithAGripperOrTheCaptionStyleOnly)
{
    struct Case
    {
        const char* name;
        BOOL bHasGripper;
        DWORD dwCaptionStyle;
        BOOL bCaption;
    };
    const Case cases[] = {
        {"gripper", TRUE, 0, TRUE},
        {"caption style", FALSE, WS_CAPTION, TRUE},
        {"neither", FALSE, 0, FALSE},
    };
    UINT nId = 500;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto pPane = std::make_unique<CVrxPDockingControlBar>();
        ASSERT_TRUE(pPane->Create("Pane", &frame, CSize(200, 150), c.bHasGripper, nId++,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | c.dwCaptionStyle, 32, 15));
        frame.PlaceBarDocked(pPane.get());
        ASSERT_TRUE(pPane->IsDocked());
        const int nExpected = c.bCaption ? VrxPGlobals().textHeight + 5 : 0;
        EXPECT_EQ(0, pPane->GetStyle() & WS_CAPTION) << "the pane draws its caption itself";
        EXPECT_EQ(0u, pPane->GetBarStyle() & CVrxPBaseControlBar::styleGripper) << "no gripper from the caption style";
        EXPECT_EQ(nExpected, pPane->GetCaptionHeight());
        EXPECT_EQ(nExpected, ClientOffsetOf(*pPane));
        EXPECT_EQ(c.bCaption, pPane->IsCaptionShown());
        pPane->SetCaptionShown(FALSE);
        pPane->SetCaptionShown(TRUE);
        EXPECT_EQ(nExpected, ClientOffsetOf(*pPane)) << "shown again, as after leaving a tab group";
        EXPECT_EQ(!c.bCaption, pPane->FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose)->hidden);
        for (INT_PTR i = 0; i < pPane->GetCaptionButtonCount() && !c.bCaption; i++)
            EXPECT_TRUE(pPane->GetCaptionButton(i)->hidden) << "button " << i;
        pPane->DestroyWindow();
    }
}

// Alone in a floating frame the frame's caption stands for the pane's.
TEST_F(PaneCaptionTest, IsNoneWhileTheFloatingFrameDrawsIt)
{
    AddPane();
    const int nBase = VrxPGlobals().textHeight + 5;
    ASSERT_EQ(nBase, pane.GetCaptionHeight());
    ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 300, 300)));
    EXPECT_EQ(0, pane.GetCaptionHeight());
    EXPECT_EQ(0, ClientOffset());
    pane.DockPane();
    EXPECT_EQ(nBase, pane.GetCaptionHeight()) << "docked again";
    EXPECT_EQ(nBase, ClientOffset());
}

// A new text height (a new menu font) reaches the pane through the setting
// change: its caption is measured again and its client area moves.
TEST_F(PaneCaptionTest, FollowsANewTextHeightOnASettingChange)
{
    AddPane();
    CVrxPGlobals& globals = VrxPGlobals();
    const int nSaved = globals.textHeight;
    globals.textHeight = nSaved + 4;
    pane.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    const int nTaller = ClientOffset();
    globals.textHeight = nSaved;
    pane.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_EQ(nSaved + 4 + 5, nTaller);
    EXPECT_EQ(nSaved + 5, ClientOffset()) << "and back";
}

// A right click in the pane brings the keyboard focus there, so that its
// caption shows as the active one.
TEST_F(PaneCaptionTest, ARightClickTakesTheFocus)
{
    AddPane();
    frame.SetForegroundWindow();
    frame.UpdateWindow();
    frame.SetFocus();
    ASSERT_NE(pane.GetSafeHwnd(), ::GetFocus());
    CRect rectClient;
    pane.GetClientRect(&rectClient);
    pane.ClientToScreen(&rectClient);
    const CPoint point = rectClient.CenterPoint();
    using realinput::InputStep;
    realinput::Play({InputStep(InputStep::move, point), InputStep(InputStep::rightPress, point),
                     InputStep(InputStep::rightRelease, point)});
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
}

// With a popup open over the pane, a right click in the pane takes the
// popup's shade again: what the pane shows under it by then comes through.
TEST_F(PaneCaptionTest, ARightClickRetakesTheShadeOfAnOpenPopup)
{
    AddPane();
    frame.UpdateWindow();
    CRect rectClient;
    pane.GetClientRect(&rectClient);
    pane.ClientToScreen(&rectClient);
    const HMENU hMenu = ::CreatePopupMenu();
    for (UINT i = 0; i < 4; i++)
        ::AppendMenu(hMenu, MF_STRING, 1000 + i, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->destroyMenuHandle = FALSE;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, rectClient.left + 10, rectClient.top + 10, hMenu, FALSE, TRUE));
    const HWND hPopup = pPopup->GetSafeHwnd();
    const int d = pPopup->ShadeDepth();
    ASSERT_GT(d, 1);
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    // The top of the shade's right strip shows what lies under it.
    const CPoint probe(rectPopup.right - d + 1, rectPopup.top);
    ASSERT_TRUE(rectClient.PtInRect(probe)) << "the shade lies over the pane";
    const auto probeColour = [&] {
        pPopup->UpdateWindow();
        CPoint point = probe;
        pPopup->ScreenToClient(&point);
        const HDC hDC = ::GetDC(hPopup);
        const COLORREF colour = ::GetPixel(hDC, point.x, point.y);
        ::ReleaseDC(hPopup, hDC);
        return colour;
    };
    const COLORREF before = probeColour();
    CPoint corner(probe.x - 4, probe.y - 4);
    pane.ScreenToClient(&corner);
    const HWND hDark = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, corner.x, corner.y, 24,
                                        24, pane.GetSafeHwnd(), NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hDark);
    ::UpdateWindow(hDark);
    const HDC hDarkDC = ::GetDC(hDark);
    const COLORREF dark = ::GetPixel(hDarkDC, 4, 4);
    ::ReleaseDC(hDark, hDarkDC);
    ASSERT_NE(before, dark) << "the window differs from what lay there";
    ASSERT_EQ(before, probeColour()) << "the shade still shows its old picture";

    CPoint away(rectClient.right - 5, rectClient.bottom - 5);
    pane.ScreenToClient(&away);
    pane.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(away.x, away.y));
    ASSERT_TRUE(::IsWindow(hPopup)) << "the popup stays open";
    EXPECT_EQ(dark, probeColour()) << "the dark window shows through the shade";
    pPopup->CloseChain();
    ::DestroyWindow(hDark);
    ::DestroyMenu(hMenu);
}

// The caption band of the base look ends two rows above the client area;
// those rows show the bar's background, as the rest of the frame's bars do.
TEST_F(PaneCaptionTest, TheBandEndsTwoRowsAboveTheClientAreaOverTheBarBackground)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    AddPane();
    const CVrxPGlobals& globals = VrxPGlobals();
    ASSERT_NE(globals.colorInactiveCaption, globals.colorBarFace);
    ASSERT_TRUE(windriver::pump_until_shown(frame.GetSafeHwnd()));
    const auto screenColour = [](COLORREF colour) {
        return static_cast<DWORD>(GetRValue(colour)) << 16 | static_cast<DWORD>(GetGValue(colour)) << 8 |
               GetBValue(colour);
    };
    CRect rectPane;
    pane.GetWindowRect(&rectPane);
    const int nCaption = ClientOffset();
    // Between the title and the buttons.
    const int x = rectPane.left + rectPane.Width() / 2;
    const std::vector<DWORD> column = windriver::pump_until_settled(CRect(x, rectPane.top, x + 1, rectPane.top + nCaption));
    ASSERT_EQ(static_cast<size_t>(nCaption), column.size());
    for (int y = 0; y < nCaption; y++)
        EXPECT_EQ(screenColour(y < nCaption - 2 ? globals.colorInactiveCaption : globals.colorBarFace), column[y])
            << "row " << y << " of " << nCaption;
}

// The caption turns active as the focus comes into the pane, and is drawn
// again then, after the client area was painted: whatever a look draws for
// an active caption, the client area keeps what the pane's window painted
// there, as a full repaint shows it.
TEST_F(PaneCaptionTest, AnActiveCaptionDrawnAgainLeavesTheClientAreaAsAFullRepaintShowsIt)
{
    CRuntimeClass* looks[] = {RUNTIME_CLASS(CVrxPVisualManager),     RUNTIME_CLASS(CVrxPVisualManagerXP),
                                    RUNTIME_CLASS(CVrxPVisualManager2003), RUNTIME_CLASS(CVrxPWinXPVisualManager),
                                    RUNTIME_CLASS(CVrxPVisualManagerVS2005), RUNTIME_CLASS(CVrxPVisualManager2007)};
    AddPane();
    frame.SetForegroundWindow();
    // The edit's border lies along the client area's first row.
    const HWND hEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, 0, 0, 10, 10,
                                        pane.GetSafeHwnd(), NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hEdit);
    for (CRuntimeClass* look : looks)
    {
        SCOPED_TRACE(look->m_lpszClassName);
        CVrxPVisualManager::SelectClass(look);
        pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        CRect rectClient;
        pane.GetClientRect(&rectClient);
        ::MoveWindow(hEdit, 0, 0, rectClient.Width(), rectClient.Height(), TRUE);
        frame.SetFocus();
        pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ASSERT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
        pane.ClientToScreen(&rectClient);
        using realinput::InputStep;
        realinput::Play({InputStep(InputStep::move, rectClient.CenterPoint()),
                         InputStep(InputStep::press, rectClient.CenterPoint()),
                         InputStep(InputStep::release, rectClient.CenterPoint())});
        ASSERT_EQ(hEdit, ::GetFocus()) << "the click brought the focus into the pane";
        // A blinking caret would never let the screen settle.
        ::HideCaret(hEdit);
        pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        CRect rectPane;
        pane.GetWindowRect(&rectPane);
        const std::vector<DWORD> seen = windriver::pump_until_settled(rectPane);
        pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::vector<DWORD> repainted = windriver::pump_until_settled(rectPane);
        ASSERT_EQ(repainted.size(), seen.size());
        int nDiffering = 0;
        int nFirstRow = rectPane.Height();
        for (size_t i = 0; i < seen.size(); i++)
            if (seen[i] != repainted[i])
            {
                nDiffering++;
                nFirstRow = std::min(nFirstRow, static_cast<int>(i / static_cast<size_t>(rectPane.Width())));
            }
        EXPECT_EQ(0, nDiffering) << "pixels differ from a full repaint, the first in the pane's row " << nFirstRow
                                 << "; the client area starts at row " << ClientOffset();
    }
    ::DestroyWindow(hEdit);
}
} // namespace
