// Bars in rows of the top and the left dock bar and one torn off into a
// floating frame, in a virtual desktop; the screen is kept.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingViewHarness.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

namespace
{
using Harness = DockingViewHarness;

// A bar that shows its name beside its gripper.
class LabelledBar : public ToolbarLikeBar
{
public:
    LabelledBar(int nLength, int nThickness) : ToolbarLikeBar(nLength, nThickness) {}

    // The base class paints first; the border, the gripper and the label go on top of it. The
    // gripper takes the leading 8 pixels, at the left end of a horizontal bar and at the top of a
    // vertical one, and the label starts beyond it.
    void PaintBar(CDC* pDC) override
    {
        ToolbarLikeBar::PaintBar(pDC);
        CRect rect;
        GetClientRect(&rect);
        CVrxPVisualManager::Instance()->PaintBarBorder(pDC, this, rect);
        CRect rectGripper = rect;
        if (IsAlignedHorizontally())
            rectGripper.right = rectGripper.left + 8;
        else
            rectGripper.bottom = rectGripper.top + 8;
        CVrxPVisualManager::Instance()->PaintBarGripper(pDC, rectGripper, IsAlignedHorizontally(), this);
        CString text;
        GetWindowText(text);
        pDC->SetBkMode(TRANSPARENT);
        if (IsAlignedHorizontally())
        {
            // The text starts 10 pixels in, 2 past the gripper, and ends 2 short of the right
            // edge.
            CRect rectText = rect;
            rectText.DeflateRect(10, 0, 2, 0);
            pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
            return;
        }
        DrawDownwards(pDC, text, rect);
    }

private:
    // A vertical bar reads from top to bottom below its gripper, the tops
    // of the letters facing right, centred across the bar.
    static void DrawDownwards(CDC* pDC, const CString& text, const CRect& rect)
    {
        // Size and weight come from the stock GUI font; only the angle and the face are replaced.
        LOGFONT font = {};
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
        // Tenths of a degree, counterclockwise: 2700 is 270 degrees, so the line runs straight
        // down.
        font.lfEscapement = 2700;
        font.lfOrientation = 2700;
        // Tahoma is a TrueType face, which GDI can turn; a bitmap font may stay upright whatever
        // the escapement.
        lstrcpy(font.lfFaceName, "Tahoma");
        HFONT hFont = ::CreateFontIndirect(&font);
        HDC hDC = pDC->GetSafeHdc();
        // The old font is kept to be selected again at the end, since a font must not be deleted
        // while a DC still holds it.
        HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        TEXTMETRIC tm;
        ::GetTextMetrics(hDC, &tm);
        const UINT nAlign = ::SetTextAlign(hDC, TA_LEFT | TA_TOP);
        // With the text turned, the tops of its letters lie at x and the letters reach tmHeight to
        // the left of it. In a bar 28 wide with text 14 high, x is (28 + 14) / 2 = 21 and the
        // letters cover 7 to 21, leaving 7 free on both sides.
        const int x = rect.left + (rect.Width() + tm.tmHeight) / 2;
        ::ExtTextOut(hDC, x, rect.top + 12, ETO_CLIPPED, &rect, text, static_cast<UINT>(text.GetLength()), nullptr);
        ::SetTextAlign(hDC, nAlign);
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hFont);
    }
};

TEST(DockingBarsView, BarsInRowsOnTwoEdgesAndOneFloating)
{
    DockingTestFrame frame;
    ASSERT_TRUE(Harness::OpenFrame(frame, "Bars"));
    LabelledBar file(160, 26), edit(120, 26), view(200, 26), build(240, 30), left1(150, 28), left2(110, 28),
        floating(180, 26);
    struct Named
    {
        LabelledBar* bar;
        const char* name;
        UINT id;
    };
    const Named named[] = {{&file, "File", 301},  {&edit, "Edit", 302},     {&view, "View", 303},
                           {&build, "Build", 304}, {&left1, "Tools", 305}, {&left2, "Draw", 306},
                           {&floating, "Floating", 307}};
    for (const Named& n : named)
    {
        ASSERT_TRUE(n.bar->CreateIn(&frame, n.id));
        n.bar->SetWindowText(n.name);
    }
    frame.ShowWindow(SW_SHOW);
    windriver::pump_until_painted(frame);
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    CVrxPDockBar* pTop = manager.FindDockBar(CBRS_ALIGN_TOP, TRUE);
    // Puts a bar nAlong pixels along the first row. The place is stored in the dock bar's own
    // coordinates and passed to DockControlBar in screen coordinates. Across the row it starts at
    // 0, so it meets the first row: edit at 170 gets (170, 0, 290, 26). An empty dock bar has no
    // row to meet, so nullptr is passed and the bar opens one.
    auto dockInRow = [&](LabelledBar& bar, CVrxPDockBar* pSite, UINT nId, int nAlong) {
        const BOOL bHorizontal = pSite->IsAlignedHorizontally();
        bar.GetDockHistory().recentDockedRect =
            bHorizontal ? CRect(nAlong, 0, nAlong + bar.length, bar.thickness)
                        : CRect(0, nAlong, bar.thickness, nAlong + bar.length);
        CRect rectRow = bar.GetDockHistory().recentDockedRect;
        pSite->ClientToScreen(&rectRow);
        manager.DockControlBar(&bar, nId, pSite->GetRows().IsEmpty() ? nullptr : &rectRow);
    };
    dockInRow(file, pTop, CVrxPDockBar::idTop, 0);
    dockInRow(edit, pTop, CVrxPDockBar::idTop, 170);
    dockInRow(view, pTop, CVrxPDockBar::idTop, 300);
    // Without a rectangle this bar does not join the row of the three others but makes the second
    // one.
    manager.DockControlBar(&build, CVrxPDockBar::idTop, nullptr);
    CVrxPDockBar* pLeft = manager.FindDockBar(CBRS_ALIGN_LEFT, TRUE);
    dockInRow(left1, pLeft, CVrxPDockBar::idLeft, 0);
    dockInRow(left2, pLeft, CVrxPDockBar::idLeft, 160);
    // Docked first, so that floating tears it out of a dock bar. The row count and thickness
    // checked below also show that it leaves no space behind at the top.
    manager.DockControlBar(&floating, CVrxPDockBar::idTop, nullptr);
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // The rectangle gives only the corner, with no width or height; the bar keeps its own 180 x
    // 26.
    ASSERT_TRUE(floating.FloatBar(CRect(rectFrame.left + 380, rectFrame.top + 250, 0, 0),
                                  CVrxPControlBar::dockByWindowMenu, TRUE));
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Harness::WaitUntilShown(frame);

    // The row of file, edit and view is 26 thick and the row of build 30, which makes 56.
    EXPECT_EQ(2, pTop->GetRows().GetCount());
    EXPECT_EQ(56, pTop->GetThickness());
    EXPECT_EQ(1, pLeft->GetRows().GetCount());
    EXPECT_EQ(28, pLeft->GetThickness());
    EXPECT_EQ(file.GetDockBarRow(), view.GetDockBarRow());
    ASSERT_NE(nullptr, floating.FindMiniFrameParent());
    // Windows keeps an owned window above its owner, so the floating bar cannot slip behind the
    // frame.
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetWindow(floating.FindMiniFrameParent()->GetSafeHwnd(), GW_OWNER));
    EXPECT_TRUE(floating.FindMiniFrameParent()->IsWindowVisible());
    CRect rectFloating;
    floating.GetWindowRect(&rectFloating);
    EXPECT_EQ(CSize(180, 26), rectFloating.Size());
    EXPECT_EQ(floating.GetSafeHwnd(), ::WindowFromPoint(rectFloating.CenterPoint()))
        << "the floating bar is above its frame at " << rectFloating.left << "," << rectFloating.top;
    CRect rectMdi;
    ::GetWindowRect(frame.m_hWndMDIClient, &rectMdi);
    frame.ScreenToClient(&rectMdi);
    // The MDI client fills what the dock bars leave: it starts 28 in, after the left dock bar, and
    // 56 down, below the two top rows.
    EXPECT_EQ(manager.GetOuterRect(), rectMdi);
    EXPECT_EQ(CPoint(28, 56), rectMdi.TopLeft());
    windriver::save_screen(Harness::Shot());

    CVrxPMiniFrameWnd* pMiniFrame = floating.FindMiniFrameParent();
    // The bar goes back to the main frame before its floating frame lets go of it, so its window
    // is destroyed with the main frame's other children while the bar objects, locals of this
    // test, still exist.
    floating.SetParent(&frame);
    pMiniFrame->ReleaseHostedBar();
    frame.DestroyWindow();
}
} // namespace

int main(int argc, char** argv)
{
    return DockingViewHarness::Run(argc, argv, "vrx_docking_bars.bmp");
}
