// An owner-drawn drop-down list combo on a toolbar: its button asks the
// combo to draw the chosen item into the closed field, as the combo's own
// field would.

#include "controls/CComboBox.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT ownerDrawnCommand = 421;
const COLORREF fieldPaint = RGB(200, 30, 40);

// Paints each item it is asked for in one colour and notes the request.
class PaintingCombo : public CComboBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        // The struct is copied because the pointer holds only for the length of this call. The
        // copied hDC is a bare handle and must not be drawn to later; the test reads just the
        // other fields.
        asked.push_back(*lpDrawItemStruct);
        HBRUSH hBrush = ::CreateSolidBrush(fieldPaint);
        ::FillRect(lpDrawItemStruct->hDC, &lpDrawItemStruct->rcItem, hBrush);
        ::DeleteObject(hBrush);
    }
    // An owner-drawn fixed combo asks for its heights while it is being created, so this runs
    // before Create returns.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override { lpMeasureItemStruct->itemHeight = 16; }

    std::vector<DRAWITEMSTRUCT> asked;
};

class OwnerDrawnComboButton : public CVrxPToolbarComboBoxButton
{
public:
    // CBS_OWNERDRAWFIXED is what routes drawing to DrawItem. With CBS_HASSTRINGS the combo stores
    // the texts itself, which leaves itemData free for the number given with each entry.
    OwnerDrawnComboButton()
        : CVrxPToolbarComboBoxButton(ownerDrawnCommand, -1, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 120)
    {
    }
    // On failure painting stays null, which the test checks before it uses the combo.
    CComboBox* MakeComboWindow(CWnd* pParent, const CRect& rect) override
    {
        PaintingCombo* pCombo = new PaintingCombo;
        if (!pCombo->Create(m_dwComboStyle, rect, pParent, commandId))
        {
            delete pCombo;
            return nullptr;
        }
        painting = pCombo;
        return pCombo;
    }

    PaintingCombo* painting = nullptr;
};

class ComboOwnerDrawnFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "owner drawn", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 300)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE845));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        // The bar takes the button by pointer; the fixture keeps pButton just to reach it and
        // never deletes it.
        pButton = new OwnerDrawnComboButton;
        ASSERT_EQ(0, bar.InsertButtonAt(pButton));
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        // The data 10 and 20 differ from the indexes 0 and 1, so a mix-up of itemID and itemData
        // cannot pass unnoticed.
        pButton->AppendEntry("Red", 10);
        pButton->AppendEntry("Green", 20);
        windriver::pump();
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the frame may have no window.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // The bar paints afresh; the requests of this painting only.
    std::vector<DRAWITEMSTRUCT> Repaint()
    {
        // Requests from earlier paintings are dropped first. RDW_UPDATENOW then paints before
        // RedrawWindow returns, so the list is complete when it is copied out.
        pButton->painting->asked.clear();
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return pButton->painting->asked;
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
    OwnerDrawnComboButton* pButton = nullptr;
};
} // namespace

TEST_F(ComboOwnerDrawnFieldTest, TheComboDrawsItsChosenItemIntoTheClosedField)
{
    ASSERT_NE(nullptr, pButton->painting);
    for (const BOOL bDisabled : {FALSE, TRUE})
    {
        bar.ChangeButtonStyle(0, bDisabled ? CVrxPToolbarButton::styleDisabled : 0);
        const std::vector<DRAWITEMSTRUCT> asked = Repaint();
        ASSERT_EQ(1u, asked.size()) << bDisabled;
        const DRAWITEMSTRUCT& item = asked[0];
        EXPECT_EQ(UINT(ODT_COMBOBOX), item.CtlType);
        EXPECT_EQ(ownerDrawnCommand, item.CtlID);
        EXPECT_EQ(UINT(pButton->painting->GetCurSel()), item.itemID);
        EXPECT_EQ(pButton->painting->GetItemData(pButton->painting->GetCurSel()), item.itemData);
        EXPECT_EQ(pButton->painting->GetSafeHwnd(), item.hwndItem);
        // The whole state is compared: 0x1000 when enabled, 0x1004 when disabled. A stray selected
        // or focus bit fails too.
        EXPECT_EQ(UINT(ODS_COMBOBOXEDIT | (bDisabled ? ODS_DISABLED : 0)), item.itemState) << bDisabled;
        // rcItem is in the bar's client coordinates, which the pixel lookup below relies on.
        EXPECT_TRUE(CRect(pButton->ComboRect()).PtInRect(CRect(item.rcItem).CenterPoint()));

        // What the combo drew is what the bar shows there.
        HDC hDC = ::GetDC(bar.GetSafeHwnd());
        const CPoint centre = CRect(item.rcItem).CenterPoint();
        // DrawItem ignores the state, so the colour is the same in both passes.
        EXPECT_EQ(fieldPaint, ::GetPixel(hDC, centre.x, centre.y)) << bDisabled;
        ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    }
}
