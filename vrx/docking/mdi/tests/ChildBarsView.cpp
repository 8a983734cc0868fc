// Two MDI children with bars of their own, in a virtual desktop: each child
// has a toolbar docked at its top, over its view; the screen is kept in the
// 2003 look and again after a switch to the XP look, which the open children
// follow at once.

#include "docking/CVrxPDockBar.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/tests/DockingViewHarness.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "frames/FrameIds.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <memory>
#include <vector>

namespace
{
using Harness = DockingViewHarness;

// Pairs a child with the toolbar docked in it. The child is a plain pointer that the struct does
// not delete, while the bar belongs to the struct, so the struct must stay alive until the child's
// window is gone.
struct ChildWithBar
{
    CVrxPMDIChildWnd* child = nullptr;
    std::unique_ptr<CVrxPToolBar> bar;
};

ChildWithBar OpenChild(KorvoLikeFrame& frame, const char* lpszTitle, const CRect& rect,
                       std::initializer_list<const char*> buttons)
{
    ChildWithBar made;
    made.child = dynamic_cast<CVrxPMDIChildWnd*>(frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0));
    // The cast gives null both when no child was made and when it is of another class; the bar is
    // still null then, so callers check child before they use either member.
    if (made.child == nullptr)
        return made;
    made.child->SetWindowText(lpszTitle);
    ::CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", "The child's own view, under its own toolbar.",
                     WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 10, 10, made.child->GetSafeHwnd(),
                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), NULL, NULL);
    made.child->AllowDockingSides(CBRS_ALIGN_ANY);
    made.bar = std::make_unique<CVrxPToolBar>();
    made.bar->CreateWithDefaultStyle(made.child, CVrxPFrameHelper::userToolbarStyle, 0xE820);
    // Numbering starts again in each child: with three texts, both bars carry 0x8100, 0x8101 and
    // 0x8102.
    UINT nCommand = 0x8100;
    for (const char* text : buttons)
        made.bar->InsertButtonCopy(CVrxPToolbarButton(nCommand++, -1, text));
    made.child->PlaceBarDocked(made.bar.get(), CVrxPDockBar::idTop);
    made.child->ShowWindow(SW_SHOWNORMAL);
    made.child->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
    // The edit control was created only 10 by 10; this layout gives it the area under the bar.
    made.child->RecalcLayout();
    return made;
}

// The row right of the bar, where the dock site shows through: the screen
// against what the look paints there. Black, or any other colour left over,
// shows as a mismatch.
void ExpectRowRestShowsTheLook(CVrxPToolBar& bar, const char* lpszLook)
{
    CVrxPDockBar* pSite = bar.GetDockSite();
    CRect rectSite;
    pSite->GetClientRect(&rectSite);
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    pSite->ScreenToClient(&rectBar);
    // In the site's client coordinates, two pixels in from each edge to keep borders out of the
    // comparison. A site of 450 by 30 whose bar ends at 150 gives (152, 2, 448, 28).
    const CRect rectRest(rectBar.right + 2, rectSite.top + 2, rectSite.right - 2, rectSite.bottom - 2);
    // With an empty rectangle the loops below would compare nothing and the check would pass.
    ASSERT_FALSE(rectRest.IsRectEmpty()) << lpszLook;

    // The canvas is as large as the whole site, not just the rest, so that a background that
    // varies across the site has the same colour at the same position.
    TestCanvas painted(rectSite.Width(), rectSite.Height());
    CVrxPVisualManager::Instance()->PaintBarBackground(&painted.DC(), pSite, rectSite, rectSite, FALSE);

    // Only the copy goes to screen coordinates; rectRest stays in client coordinates, which index
    // the canvas.
    CRect rectShown = rectRest;
    pSite->ClientToScreen(&rectShown);
    const std::vector<DWORD> shown = windriver::screen_pixels(rectShown);
    int nWrong = 0;
    DWORD firstWrong = 0;
    DWORD firstExpected = 0;
    for (int y = 0; y < rectRest.Height(); ++y)
        for (int x = 0; x < rectRest.Width(); ++x)
        {
            const COLORREF colour = painted.Pixel(rectRest.left + x, rectRest.top + y);
            // A COLORREF keeps red in its low byte, the screen's pixels keep blue there: RGB(0x12,
            // 0x34, 0x56) is 0x563412 and becomes 0x123456.
            const DWORD expected = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
            // The rows follow one another without gaps: at a width of 296, x = 3 in row 2 is
            // element 595.
            const DWORD actual = shown[y * rectRest.Width() + x];
            // The count rises only on a mismatch, and the colours are kept only for the first,
            // when the count was still 0.
            if (actual != expected && nWrong++ == 0)
            {
                firstWrong = actual;
                firstExpected = expected;
            }
        }
    EXPECT_EQ(0, nWrong) << lpszLook << ": the row right of the bar shows " << std::hex << firstWrong
                         << " where the look paints " << firstExpected;
}

CRect RectIn(CWnd& owner, HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    owner.ScreenToClient(&rect);
    return rect;
}

TEST(ChildBarsView, ChildrenCarryTheirOwnDockedBarsAndFollowALookSwitch)
{
    VrxPStartLibrary();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    KorvoLikeFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "korvo", WS_OVERLAPPEDWINDOW, CRect(20, 20, 860, 640)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    // The children overlap, but the second starts at y = 180, well below the first one's bar row,
    // which therefore stays visible for the comparison with the screen.
    ChildWithBar first = OpenChild(frame, "COM connection", CRect(10, 10, 470, 330), {"Connect", "Send", "Clear"});
    ChildWithBar second = OpenChild(frame, "Flash image", CRect(220, 180, 760, 520), {"Open", "Dump", "Upgrade"});
    ASSERT_NE(nullptr, first.child);
    ASSERT_NE(nullptr, second.child);
    frame.ShowWindow(SW_SHOW);
    frame.SetForegroundWindow();
    windriver::pump_until_painted(frame);

    for (ChildWithBar* made : {&first, &second})
    {
        CRect rectClient;
        made->child->GetClientRect(&rectClient);
        const CRect rectSite = RectIn(*made->child, made->bar->GetDockSite()->GetSafeHwnd());
        // Only the row's height is left open; the view must then begin exactly where the row ends.
        EXPECT_EQ(CRect(0, 0, rectClient.right, rectSite.bottom), rectSite) << "the bar's row spans the child's top";
        const HWND hView = ::GetDlgItem(made->child->GetSafeHwnd(), AFX_IDW_PANE_FIRST);
        EXPECT_EQ(CRect(0, rectSite.bottom, rectClient.right, rectClient.bottom), RectIn(*made->child, hView));
        EXPECT_FALSE(made->bar->CanFloat());
    }
    // RDW_UPDATENOW has the painting done before the call returns, and RDW_ALLCHILDREN takes it
    // down to the children's bars.
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::Shot());
    for (ChildWithBar* made : {&first, &second})
        ExpectRowRestShowsTheLook(*made->bar, "2003");

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);
    windriver::save_screen(Harness::ShotNamed("_xp"));
    for (ChildWithBar* made : {&first, &second})
        ExpectRowRestShowsTheLook(*made->bar, "XP");
    // Destroyed here, while both bar objects still exist; as later locals they would otherwise be
    // destructed before the frame.
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_child_bars.bmp");
}
