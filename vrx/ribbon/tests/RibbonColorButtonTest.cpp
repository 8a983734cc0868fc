// The ribbon's colour button: a picked colour reaches every button of its
// command and is sent once, the same colour sends nothing, a disabled
// button shows the disabled strip and opens nothing, and a swatch picked
// with the mouse in its popup becomes the button's colour.

#include "RibbonTestFixtures.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "panes/colours/CColorButton.h"
#include "panes/colours/CColorPopup.h"
#include "ribbon/pickers/CVrxPRibbonColorButton.h"
#include "toolbars/CVrxPPopupMenu.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
// The fixture lays out a small ribbon in a host window, and the tests come at its colour button
// from three sides: a colour applied to a copy of it, an image painted into a memory bitmap, and
// mouse clicks on its menu part and popup. The outcome is read from the colours the buttons hold
// and from the host window's list of received commands. Layout has to come before a test asks for
// a rectangle.
constexpr UINT colourId = 900;

class RibbonColorButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPRibbonCategory* pCategory = host.AddCategory(_T("Home"));
        CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(_T("Font")));
        pColour = new CVrxPRibbonColorButton(colourId, _T("Colour"), 1, -1, RGB(10, 20, 30));
        pPanel->AppendElement(pColour);
        pPanel->AppendElement(new CVrxPRibbonButton(901, _T("Bold"), 2, -1));
        host.Layout();
        // The swatch test clicks at screen positions, so the host window has to be in front to
        // receive the clicks.
        host.window.SetForegroundWindow();
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so a popup left open by a test that stopped early
        // does not reach into the next one.
        pColour->ClosePopup();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }

    RibbonHost host;
    CVrxPRibbonColorButton* pColour = nullptr;
};

TEST_F(RibbonColorButtonTest, APickedColourReachesEveryButtonOfItsCommandAndIsSentOnceUnlessUnchanged)
{
    host.bar.QuickAccessToolbar().InsertElementCopy(pColour);
    CVrxPRibbonColorButton* pCopy = nullptr;
    for (int i = 0; i < host.bar.QuickAccessToolbar().GetCount() && pCopy == nullptr; ++i)
    {
        // The toolbar may hold other elements as well, so the copy is recognised by its type.
        pCopy = dynamic_cast<CVrxPRibbonColorButton*>(host.bar.QuickAccessToolbar().GetElement(i));
    }
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(RGB(10, 20, 30), pCopy->GetColor());

    struct Step
    {
        const char* name;
        COLORREF picked;
        std::vector<UINT> commands;
    };
    const Step steps[] = {
        {"a new colour", RGB(200, 0, 0), {colourId}},
        {"the same colour again", RGB(200, 0, 0), {}},
        {"automatic", CVrxPRibbonColorButton::automatic, {colourId}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Cleared for each step, so the comparison sees only what this step sent. The colours do
        // carry over: the second step picks what the first one left and so sends nothing.
        host.window.commands.clear();
        pCopy->ApplyPickedColor(step.picked);
        EXPECT_EQ(step.commands, host.window.commands);
        EXPECT_EQ(step.picked, pColour->GetColor());
        EXPECT_EQ(step.picked, pCopy->GetColor());
    }
    // The last step left the colour at automatic, so the strip now takes the automatic colour.
    pColour->SetAutomaticColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), pColour->StripColor());
}

// The colour of the strip under a 16 x 16 image, as painted.
COLORREF PaintedStrip(CVrxPRibbonColorButton& button)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    CClientDC screen(nullptr);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and one
    // made to match it would lose the colour.
    bitmap.CreateCompatibleBitmap(&screen, 16, 16);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 16, 16), RGB(255, 255, 255));
    button.PaintImage(&dc, TRUE, CRect(0, 0, 16, 16));
    // Row 13 of rows 0 to 15, in the middle column: inside the strip near the image's lower edge.
    const COLORREF color = dc.GetPixel(8, 13);
    // GDI does not delete a bitmap that is still selected into a DC, and bitmap is destroyed
    // before dc.
    dc.SelectObject(pOld);
    return color;
}

TEST_F(RibbonColorButtonTest, TheStripShowsTheColourOrTheDisabledColour)
{
    EXPECT_EQ(RGB(10, 20, 30), PaintedStrip(*pColour));
    pColour->SetDisabled(TRUE);
    EXPECT_EQ(VrxPGlobals().colorShade, PaintedStrip(*pColour));
}

TEST_F(RibbonColorButtonTest, ADisabledButtonShowsTheDisabledStripAndOpensNothing)
{
    pColour->SetDisabled(TRUE);
    EXPECT_EQ(VrxPGlobals().colorShade, pColour->StripColor());
    pColour->OpenPopup();
    EXPECT_EQ(nullptr, pColour->GetPopupMenu());
    EXPECT_FALSE(pColour->PopupOpenFlag());
}

TEST_F(RibbonColorButtonTest, ASwatchPickedInThePopupBecomesTheButtonsColourAndIsSentOnce)
{
    CRect rectMenu = pColour->GetMenuPartRect();
    ASSERT_FALSE(rectMenu.IsRectEmpty());
    CPoint point = rectMenu.CenterPoint();
    host.bar.ClientToScreen(&point);
    ClickAt(point);
    ASSERT_TRUE(windriver::pump_until([this] { return pColour->PopupOpenFlag() != FALSE; }, 2000));
    CColorPopup* pPopup = dynamic_cast<CColorPopup*>(pColour->GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_TRUE(host.window.commands.empty());

    CVrxPColorBar& colours = pPopup->ColorBar();
    CColorButton* pSwatch = nullptr;
    for (int i = 0; i < colours.ButtonCount() && pSwatch == nullptr; ++i)
    {
        CColorButton* pButton = dynamic_cast<CColorButton*>(colours.ButtonAt(i));
        // Picking the colour the button already has would send no command, so a swatch of another
        // colour is needed.
        if (pButton != nullptr && pButton->IsSwatch() && pButton->color != pColour->GetColor())
        {
            pSwatch = pButton;
        }
    }
    ASSERT_NE(nullptr, pSwatch);
    // Copied before the click, since the click closes the popup the swatch belongs to.
    const COLORREF picked = pSwatch->color;
    CPoint pointSwatch = pSwatch->rect.CenterPoint();
    colours.ClientToScreen(&pointSwatch);
    ClickAt(pointSwatch);
    EXPECT_TRUE(windriver::pump_until([this] { return pColour->PopupOpenFlag() == FALSE; }, 2000));
    // The command may arrive after the popup has closed, so it gets a wait of its own.
    windriver::pump_until([this] { return !host.window.commands.empty(); });
    EXPECT_EQ(picked, pColour->GetColor());
    EXPECT_EQ(std::vector<UINT>({colourId}), host.window.commands);
}
} // namespace
