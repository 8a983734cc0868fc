// A palette popup shows its commands as a grid of images, two rows here:
// a look that pads toolbar buttons leaves its cells alone, and the strip
// below a cell that ends its row reaches from that cell to the grid's
// right edge.
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"
#include "SolidImage.h"

#include <gtest/gtest.h>

namespace
{
// Four commands in two rows make two cells a row, so index 1 ends the first row.
const UINT kCommands[] = {900, 901, 902, 903};

HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    for (UINT nID : kCommands)
        ::AppendMenu(hMenu, MF_STRING, nID, "Colour");
    return hMenu;
}

// A look that pads every toolbar button.
class PaddingLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(PaddingLook)
public:
    // If this padding reached the palette, a cell under this look would be 8 larger each way than
    // under the default one.
    CSize QueryButtonExtraSize() override { return CSize(8, 8); }
};
IMPLEMENT_DYNCREATE(PaddingLook, CVrxPVisualManager)

class PopupMenuPaletteTest : public MenuFrameTest<>
{
protected:
    void SetUp() override
    {
        MenuFrameTest<>::SetUp();
        HBITMAP hImage = SolidImage(m_images.GetImageSize(), RGB(200, 0, 0));
        m_images.AppendImage(hImage);
        ::DeleteObject(hImage);
        // The list is shared by all toolbars, not only this popup, which is why TearDown has to
        // withdraw it.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &m_images);
        for (UINT nID : kCommands)
            CVrxPCommandManager::Get().AssignImage(nID, 0, FALSE);
        // The popup takes palette mode from the button that opens it, so a test that wants a plain
        // menu changes it here before calling Open.
        m_opener.paletteMode = TRUE;
        m_opener.paletteRows = 2;
    }
    void TearDown() override
    {
        MenuFrameTest<>::TearDown();
        CVrxPVisualManager::SelectClass(nullptr);
        CVrxPCommandManager::Get().Clear();
        // m_images goes away with the fixture, so the shared pointer must not outlast it.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    }
    // The grid, painted; null when it did not open.
    CVrxPPopupMenuBar* Open()
    {
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->openingButton = &m_opener;
        if (OpenPopup(pPopup, MakeMenu()) == nullptr)
            return nullptr;
        // Painting at once fills in each item's lastImageRect, which would otherwise not be ready
        // when Open returns.
        pPopup->MenuBar()->UpdateWindow();
        return pPopup->MenuBar();
    }
    static void CloseAll()
    {
        // With no popup open there is nothing to close and the wait ends at once.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }

    CVrxPToolbarImageList m_images;
    CVrxPToolbarMenuButton m_opener{kCommands[0], NULL, 0, "Colour"};
};
} // namespace

TEST_F(PopupMenuPaletteTest, ALookThatPadsToolbarButtonsLeavesTheCellsAlone)
{
    CRect rectCell[2], rectImage[2];
    // A null class stands for the default look, which gives the measure for the padded one.
    CRuntimeClass* looks[] = {nullptr, RUNTIME_CLASS(PaddingLook)};
    for (int i = 0; i < 2; i++)
    {
        // The look is changed while no popup is open, so each grid is laid out entirely under one
        // look.
        CVrxPVisualManager::SelectClass(looks[i]);
        CVrxPPopupMenuBar* pGrid = Open();
        ASSERT_NE(nullptr, pGrid) << i;
        ASSERT_TRUE(pGrid->paletteMode);
        ASSERT_EQ(4, pGrid->ButtonCount());
        EXPECT_EQ(CVrxPToolBar::ButtonSize(), pGrid->GetEffectiveButtonSize()) << i;
        // The rectangles are copied, since the grid they come from is closed before the two rounds
        // are compared.
        rectCell[i] = pGrid->ButtonAt(0)->rect;
        rectImage[i] = pGrid->ButtonAt(0)->lastImageRect;
        // Without this check two images that were not drawn at all would count as being in the
        // same place.
        EXPECT_FALSE(rectImage[i].IsRectEmpty()) << i;
        CloseAll();
    }
    EXPECT_EQ(rectCell[0], rectCell[1]) << "the cell keeps its size";
    EXPECT_EQ(rectImage[0], rectImage[1]) << "and its image its place";
}

TEST_F(PopupMenuPaletteTest, TheStripBelowACellThatEndsItsRowRunsToTheGridsRightEdge)
{
    CVrxPPopupMenuBar* pGrid = Open();
    ASSERT_NE(nullptr, pGrid);
    CRect rectClient;
    pGrid->GetClientRect(&rectClient);
    const CVrxPToolbarButton* pFirst = pGrid->ButtonAt(0);
    const CVrxPToolbarButton* pRowEnd = pGrid->ButtonAt(1);
    ASSERT_FALSE(pFirst->wrap);
    ASSERT_TRUE(pRowEnd->wrap);
    // The cell must not begin at the grid's left edge, or a strip wrongly drawn across the whole
    // width would pass as well.
    ASSERT_GT(pRowEnd->rect.left, rectClient.left) << "the second cell of its row";
    const CVrxPToolBar& bar = *pGrid;
    // For a cell from x = 24 to 48 with its bottom at 22, in a grid 50 wide, the strip runs from
    // 24 to 50 and from 22 down by rowGap. Without the strip flag, or without a wrap, the answer
    // is the cell's own rectangle.
    const struct
    {
        const CVrxPToolbarButton* item;
        BOOL strip;
        CRect expected;
        const char* why;
    } cases[] = {
        {pRowEnd, TRUE,
         CRect(pRowEnd->rect.left, pRowEnd->rect.bottom, rectClient.right,
               pRowEnd->rect.bottom + CVrxPToolbarLayout::rowGap),
         "the strip below the row's last cell"},
        {pRowEnd, FALSE, pRowEnd->rect, "the cell itself"},
        {pFirst, TRUE, pFirst->rect, "a cell inside its row has no strip"},
    };
    for (const auto& c : cases)
    {
        CRect rect;
        bar.ButtonFullRect(c.item, &rect, c.strip);
        EXPECT_EQ(c.expected, rect) << c.why;
    }
}

// Outside palette mode an item is only its rectangle, wrapped or not.
TEST_F(PopupMenuPaletteTest, AMenuItemHasNoStripBelowIt)
{
    m_opener.paletteMode = FALSE;
    CVrxPPopupMenuBar* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_FALSE(pMenu->paletteMode);
    CVrxPToolbarButton* pItem = pMenu->ButtonAt(0);
    // The wrap is forced and the strip is asked for, so the mode is the only reason left for
    // getting the plain rectangle.
    pItem->wrap = TRUE;
    CRect rect;
    static_cast<const CVrxPToolBar*>(pMenu)->ButtonFullRect(pItem, &rect, TRUE);
    EXPECT_EQ(pItem->rect, rect);
}
