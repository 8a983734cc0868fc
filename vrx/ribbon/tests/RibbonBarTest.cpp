// The ribbon bar's own members: which categories may become active and what
// the frame hears of it, lookups across every category, context names, the
// print-preview switch and the caption buttons of a maximised MDI child.

#include "RibbonTestFixtures.h"

#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/tests/TestCanvas.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCaptionButton.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "themes/tests/LookTheme.h"

#include "MessagePump.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Gives each test a laid-out ribbon with five indexed categories: Home 0, Insert 1, Design 2
// (hidden), View 3 and Print Preview 4. The main category stands outside that index. Tests rely on
// this order, so a category added in between shifts their expected values.
class RibbonBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pHome = host.AddCategory(_T("Home"));
        pHome->AddPanel(new CVrxPRibbonPanel(_T("Clipboard")))->AppendElement(new CVrxPRibbonButton(501, _T("Cut"), 0));
        pInsert = host.AddCategory(_T("Insert"));
        pInsert->AddPanel(new CVrxPRibbonPanel(_T("Tables")))->AppendElement(new CVrxPRibbonButton(502, _T("Table"), 1));
        pHidden = host.AddCategory(_T("Design"));
        pHidden->AddPanel(new CVrxPRibbonPanel(_T("Themes")))->AppendElement(new CVrxPRibbonButton(503, _T("Theme"), 2));
        // The one hidden category sits between two visible ones, so that tests can see whether tab
        // switching and lookups pass it over.
        pHidden->SetVisible(FALSE);
        pView = host.AddCategory(_T("View"));
        // Uses 501 a second time on purpose: lookups must pick the one in Home, and collecting by
        // id must return both.
        pView->AddPanel(new CVrxPRibbonPanel(_T("Zoom")))->AppendElement(new CVrxPRibbonButton(501, _T("Cut too"), 3));
        pMain = new CVrxPRibbonCategory(_T("File"));
        pMain->AddPanel(new CVrxPRibbonPanel(_T("Main")))->AppendElement(new CVrxPRibbonButton(504, _T("Open"), 0));
        host.bar.SetMainCategory(pMain);
        pPreview = new CVrxPRibbonCategory(_T("Print Preview"));
        pPreview->AddPanel(new CVrxPRibbonPanel(_T("Print")))->AppendElement(new CVrxPRibbonButton(505, _T("Print"), 0));
        host.bar.SetPrintPreviewCategory(pPreview);
        host.Layout();
        // Building the ribbon may itself have changed the active category, so counting starts only
        // here.
        host.window.categoryChanges = 0;
    }

    // One entry for each category in index order. The main category is not among them, so the
    // result has five entries with this fixture.
    std::vector<BOOL> Visibility()
    {
        std::vector<BOOL> visible;
        for (int i = 0; i < host.bar.CategoryCount(); ++i)
        {
            visible.push_back(host.bar.CategoryAt(i)->IsVisible());
        }
        return visible;
    }

    RibbonHost host;
    // Plain pointers into the ribbon under test; the fixture deletes none of them.
    CVrxPRibbonCategory* pHome = nullptr;
    CVrxPRibbonCategory* pInsert = nullptr;
    CVrxPRibbonCategory* pHidden = nullptr;
    CVrxPRibbonCategory* pView = nullptr;
    CVrxPRibbonCategory* pMain = nullptr;
    CVrxPRibbonCategory* pPreview = nullptr;
};

// Paints the caption straight into a bitmap and finds the title by its black pixels, once with
// room to spare and once in a rectangle too narrow for it.
TEST_F(RibbonBarTest, TheBaseLookWritesTheFramesTitleInBlackCentredWhenItFits)
{
    host.window.SetWindowText(_T("Title"));
    CVrxPVisualManager look(TRUE);
    // Almost black, but not equal to the text colour, so an exact comparison tells the title from
    // the background.
    const COLORREF back = RGB(1, 2, 3);
    struct Case
    {
        CRect text;
        BOOL centred;
    };
    // The same title gets 200 pixels, where it fits and is centred, and then 12 pixels, where it
    // cannot fit.
    for (const Case& c : {Case{CRect(100, 0, 300, 24), TRUE}, Case{CRect(100, 0, 112, 24), FALSE}})
    {
        OffscreenBitmap canvas(320, 24, back);
        look.PaintRibbonCaption(canvas.Dc(), &host.bar, CRect(0, 0, 320, 24), c.text);
        int nFirst = -1, nLast = -1;
        // Columns form the outer loop, so the first black pixel found is the leftmost one and the
        // last found is the rightmost.
        for (int x = 0; x < 320; x++)
            for (int y = 0; y < 24; y++)
                if (canvas.At(x, y) == RGB(0, 0, 0))
                {
                    nFirst = nFirst < 0 ? x : nFirst;
                    nLast = x;
                }
        // Without a black pixel nFirst is still -1 and the checks below would mean nothing, so the
        // test stops here.
        ASSERT_GE(nFirst, 0) << "the title is written in black";
        EXPECT_GE(nFirst, c.text.left);
        EXPECT_LT(nLast, c.text.right);
        if (c.centred)
            EXPECT_NEAR(c.text.CenterPoint().x, (nFirst + nLast) / 2, 3);
        else
            EXPECT_LE(nFirst, c.text.left + 1) << "a title that does not fit starts at the left";
    }
}

// The frame's icon shows at the caption's left only while the ribbon is
// hidden down to its caption, wherever its toolbar sits.
TEST_F(RibbonBarTest, TheBaseLooksCaptionShowsTheFramesIconOnlyWhenHiddenToIt)
{
    const COLORREF kIcon = RGB(20, 200, 40);
    const int nSize = ::GetSystemMetrics(SM_CXSMICON);
    // The icon is one flat colour with an all-black mask, which makes every pixel opaque. Counting
    // that colour on the canvas therefore tells exactly how much of the icon was drawn.
    OffscreenBitmap colour(nSize, nSize, kIcon);
    OffscreenBitmap mask(nSize, nSize, RGB(0, 0, 0));
    ICONINFO info = {};
    info.fIcon = TRUE;
    // Borrows the bitmaps selected into the two canvases. CreateIconIndirect copies them, so the
    // canvases go on owning theirs.
    info.hbmColor = static_cast<HBITMAP>(::GetCurrentObject(colour.Dc()->GetSafeHdc(), OBJ_BITMAP));
    info.hbmMask = static_cast<HBITMAP>(::GetCurrentObject(mask.Dc()->GetSafeHdc(), OBJ_BITMAP));
    HICON hIcon = ::CreateIconIndirect(&info);
    ASSERT_NE(HICON(NULL), hIcon);
    host.window.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    host.window.SetWindowText(_T("Title"));
    CVrxPVisualManager look(TRUE);
    struct Case
    {
        const char* name;
        BOOL bCaptionMode;
        BOOL bToolbarAbove;
        BOOL bHidden;
    };
    // The first three rows vary caption mode and toolbar place with the ribbon shown, and none may
    // draw the icon. Only the last row hides the ribbon.
    for (const Case& c : {Case{"toolbar below the ribbon", TRUE, FALSE, FALSE},
                          Case{"toolbar above the ribbon", TRUE, TRUE, FALSE},
                          Case{"caption of its own", FALSE, FALSE, FALSE},
                          Case{"hidden down to its caption", TRUE, TRUE, TRUE}})
    {
        SCOPED_TRACE(c.name);
        host.bar.SetCaptionMode(c.bCaptionMode);
        host.bar.SetQuickAccessToolbarAbove(c.bToolbarAbove);
        host.bar.HideToCaption(c.bHidden);
        OffscreenBitmap canvas(320, 24, RGB(1, 2, 3));
        look.PaintRibbonCaption(canvas.Dc(), &host.bar, CRect(0, 0, 320, 24), CRect(100, 0, 300, 24));
        EXPECT_GT(canvas.Count(RGB(0, 0, 0)), 10) << "the title is written";
        if (!c.bHidden)
        {
            EXPECT_EQ(0, canvas.Count(kIcon));
            continue;
        }
        EXPECT_EQ(nSize * nSize, canvas.Count(kIcon)) << "the whole icon";
        // With a caption height of 23 and a 16-pixel icon the square is 23 wide, so the icon
        // starts at x = (23 - 16) / 2 = 3 and y = (24 - 16) / 2 = 4.
        const int nSquare = std::min(::GetSystemMetrics(SM_CYCAPTION), 24);
        const CPoint corner(std::max(0, (nSquare - nSize) / 2), (24 - nSize) / 2);
        EXPECT_EQ(kIcon, canvas.At(corner.x, corner.y)) << "centred in the caption's left square";
        // Both opposite corners together with the exact pixel count show that the icon is drawn
        // unscaled at this very place.
        EXPECT_EQ(kIcon, canvas.At(corner.x + nSize - 1, corner.y + nSize - 1));
    }
    // The window does not own an icon set by WM_SETICON, so it is taken off the window first and
    // destroyed afterwards.
    host.bar.HideToCaption(FALSE);
    host.window.SendMessage(WM_SETICON, ICON_SMALL, 0);
    ::DestroyIcon(hIcon);
}

// Hidden down to its caption the ribbon hides its panels as a minimised one
// does, and gives the caption's toolbar place up; it is not minimised.
TEST_F(RibbonBarTest, HiddenDownToItsCaptionTheRibbonHidesItsPanelsAndTheCaptionsToolbar)
{
    host.bar.SetCaptionMode(TRUE);
    host.bar.SetQuickAccessToolbarAbove(TRUE);
    // The toolbar needs an element to have a place in the caption at all; its empty or filled
    // rectangle is what the test watches.
    host.bar.QuickAccessToolbar().AppendElement(new CVrxPRibbonButton(900, _T("Save"), 0, -1));
    host.bar.RecalcLayout();
    // Height with the panels showing, taken before anything is hidden and compared again at the
    // end.
    const int nWhole = host.bar.CalcHeight();
    ASSERT_FALSE(host.bar.QuickAccessToolbar().GetElementRect().IsRectEmpty());
    host.bar.HideToCaption(TRUE);
    EXPECT_TRUE(host.bar.ShowsFrameIcon());
    EXPECT_FALSE(host.bar.IsMinimised());
    EXPECT_TRUE(host.bar.QuickAccessToolbar().GetElementRect().IsRectEmpty()) << "the icon's place";
    // The minimised height serves as the yardstick for a ribbon without panels. Hiding is asked
    // for again once minimising is undone, so that the next height is measured in the hidden
    // state.
    host.bar.SetMinimised(TRUE);
    const int nMinimised = host.bar.CalcHeight();
    host.bar.SetMinimised(FALSE);
    host.bar.HideToCaption(TRUE);
    EXPECT_EQ(nMinimised, host.bar.CalcHeight()) << "no panels";
    // Rules out that the two heights agree merely because the panels never went away.
    EXPECT_LT(nMinimised, nWhole);
    host.bar.HideToCaption(FALSE);
    EXPECT_EQ(nWhole, host.bar.CalcHeight());
    EXPECT_FALSE(host.bar.QuickAccessToolbar().GetElementRect().IsRectEmpty());
}

TEST_F(RibbonBarTest, OnlyAVisibleTabbedCategoryBecomesActiveAndTheFrameHearsOfEachChange)
{
    struct Case
    {
        const char* name;
        CVrxPRibbonCategory* pCategory;
        BOOL bAnswer;
        CVrxPRibbonCategory* pActiveAfter;
        int nMessages;
    };
    // The rows run in order on the same ribbon, each starting from the active category the row
    // before left. The first three keep Home; choosing Home again answers TRUE but sends no
    // message.
    const Case cases[] = {
        {"the main category", pMain, FALSE, pHome, 0},
        {"an invisible category", pHidden, FALSE, pHome, 0},
        {"the active one again", pHome, TRUE, pHome, 0},
        {"another visible one", pInsert, TRUE, pInsert, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        host.window.categoryChanges = 0;
        EXPECT_EQ(c.bAnswer, host.bar.SetActiveCategory(c.pCategory));
        EXPECT_EQ(c.pActiveAfter, host.bar.GetActiveCategory());
        EXPECT_EQ(c.nMessages, host.window.categoryChanges);
    }
    // The categories' own flags have to agree with what the bar reports.
    EXPECT_TRUE(pInsert->IsActive());
    EXPECT_FALSE(pHome->IsActive());
}

TEST_F(RibbonBarTest, LookupsSearchTheMainCategoryFirstAndCollectEveryCategory)
{
    // Element 504 exists only in the main category, so finding it shows that the lookup reaches
    // beyond the indexed categories.
    EXPECT_EQ(_T("Open"), host.bar.LookupElementById(504, FALSE)->GetLabel());
    EXPECT_EQ(_T("Cut"), host.bar.LookupElementById(501, TRUE)->GetLabel());
    // TRUE limits the search to visible categories. Element 503 sits in the hidden Design
    // category, so it is found only with FALSE.
    EXPECT_EQ(nullptr, host.bar.LookupElementById(503, TRUE));
    EXPECT_EQ(_T("Theme"), host.bar.LookupElementById(503, FALSE)->GetLabel());
    EXPECT_EQ(nullptr, host.bar.LookupElementById(999, FALSE));

    CVrxPRibbonElementArray found;
    // An entry put in beforehand shows that CollectById empties the array: two results remain,
    // with Cut at index 0.
    found.Add(nullptr);
    host.bar.CollectById(501, found);
    ASSERT_EQ(2, found.GetSize());
    EXPECT_EQ(_T("Cut"), found[0]->GetLabel());
    EXPECT_EQ(_T("Cut too"), found[1]->GetLabel());

    // Four is the last valid index with this fixture. An index on either side of the range gives
    // null.
    EXPECT_EQ(pPreview, host.bar.CategoryAt(4));
    EXPECT_EQ(nullptr, host.bar.CategoryAt(5));
    EXPECT_EQ(nullptr, host.bar.CategoryAt(-1));
}

TEST_F(RibbonBarTest, AContextNameIsFoundOnlyForAnIdACaptionCarries)
{
    host.bar.AddContextCaption(7, _T("Picture Tools"), 2);
    // The text set here shows that a failed lookup leaves the caller's string alone.
    CString strName = _T("unchanged");
    EXPECT_FALSE(host.bar.GetContextName(0, strName));
    EXPECT_FALSE(host.bar.GetContextName(8, strName));
    EXPECT_EQ(_T("unchanged"), strName);
    EXPECT_TRUE(host.bar.GetContextName(7, strName));
    EXPECT_EQ(_T("Picture Tools"), strName);
}

TEST_F(RibbonBarTest, AContextsCategoriesTakeItsColourAndShowOnlyWithIt)
{
    host.bar.AddContextCaption(7, _T("Picture Tools"), 3);
    CVrxPRibbonCategory* pFormat = host.bar.AddContextCategory(new CVrxPRibbonCategory(_T("Format")), 7);
    // Context 9 has no caption, unlike context 7, whose caption hands its colour 3 on to the
    // category.
    CVrxPRibbonCategory* pLoose = host.bar.AddContextCategory(new CVrxPRibbonCategory(_T("Loose")), 9);
    EXPECT_EQ(3, pFormat->GetContextColor());
    EXPECT_EQ(7u, pFormat->GetContextId());
    EXPECT_EQ(0, pLoose->GetContextColor()) << "a context without a caption has no colour";
    EXPECT_FALSE(pFormat->IsVisible());
    // A context's categories start out hidden, and a hidden one cannot be activated.
    EXPECT_FALSE(host.bar.ActivateContextCategory(7));

    host.bar.ShowContextCategories(7, TRUE);
    EXPECT_TRUE(pFormat->IsVisible());
    EXPECT_FALSE(pLoose->IsVisible());
    EXPECT_FALSE(pFormat->GetTab().GetElementRect().IsRectEmpty());
    EXPECT_TRUE(host.bar.FindContextCaption(7)->GetElementRect().IsRectEmpty()) << "no caption band to stand in";
    // Showing a context only brings its tab up. The active category changes with the separate call
    // below.
    EXPECT_EQ(pHome, host.bar.GetActiveCategory());
    EXPECT_TRUE(host.bar.ActivateContextCategory(7));
    EXPECT_EQ(pFormat, host.bar.GetActiveCategory());

    // Hides the category that is active at this moment, so the bar has to choose another: Home, at
    // index 0.
    host.bar.ShowContextCategories(7, FALSE);
    EXPECT_FALSE(pFormat->IsVisible());
    EXPECT_EQ(pHome, host.bar.GetActiveCategory()) << "the first visible category takes over";
    EXPECT_TRUE(pFormat->GetTab().GetElementRect().IsRectEmpty());
}

TEST_F(RibbonBarTest, PrintPreviewOnAndOffRestoresTheVisibleCategoriesAndTheActiveOne)
{
    // View is neither the first visible category nor the default, so a restore that merely fell
    // back to Home would be caught.
    ASSERT_TRUE(host.bar.SetActiveCategory(pView));
    const std::vector<BOOL> before = Visibility();

    host.bar.SwitchPrintPreviewCategory(TRUE);
    // Index order as in the fixture: all four ordinary categories hidden and Print Preview, the
    // last, showing.
    EXPECT_EQ(std::vector<BOOL>({FALSE, FALSE, FALSE, FALSE, TRUE}), Visibility());
    EXPECT_EQ(pPreview, host.bar.GetActiveCategory());
    EXPECT_TRUE(pPreview->IsActive());
    EXPECT_FALSE(pView->IsActive());

    // A second start must not take the preview's state for the saved one.
    host.bar.SwitchPrintPreviewCategory(TRUE);
    host.bar.SwitchPrintPreviewCategory(FALSE);
    EXPECT_EQ(before, Visibility());
    EXPECT_EQ(pView, host.bar.GetActiveCategory());
    EXPECT_TRUE(pView->IsActive());
    EXPECT_FALSE(pPreview->IsActive());

    // Switching off while the preview is already off must not apply a saved state a second time.
    host.bar.SwitchPrintPreviewCategory(FALSE);
    EXPECT_EQ(before, Visibility());
    EXPECT_EQ(pView, host.bar.GetActiveCategory());
}

// A menu item borrows the small image of the element with its command; the
// edit menu's items stand for the edit commands.
TEST_F(RibbonBarTest, AMenuItemDrawsTheImageOfItsCommandsElementCentred)
{
    CVrxPRibbonButton* pPaste = new CVrxPRibbonButton(0xE125, _T("Paste"), 2);
    pHome->GetPanel(0)->AppendElement(pPaste);
    const COLORREF imageTwo = RGB(80, 100, 120);
    const COLORREF back = RGB(1, 2, 3);
    struct Case
    {
        UINT nCommand;
        UINT nStyle;
        CRect rect;
        BOOL bDrawn;
    };
    // The first row's command differs from pPaste's id yet must draw the same image. A rectangle
    // 15 wide is one pixel short of the 16-pixel image and is refused, as is 0xE122, which no
    // element carries. The disabled row is drawn, but in other colours.
    const Case cases[] = {
        {static_cast<UINT>(-10004), 0, CRect(2, 2, 26, 22), TRUE},
        {0xE125, 0, CRect(0, 0, 16, 16), TRUE},
        {0xE125, 0, CRect(0, 0, 15, 16), FALSE},
        {0xE122, 0, CRect(0, 0, 24, 24), FALSE},
        {0xE125, CVrxPToolbarButton::styleDisabled, CRect(0, 0, 24, 24), TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nCommand);
        TestCanvas canvas(30, 30, back);
        CVrxPToolbarMenuButton item(c.nCommand, nullptr, -1);
        item.style = c.nStyle;
        EXPECT_EQ(c.bDrawn, host.bar.DrawMenuItemImage(&canvas.DC(), &item, c.rect));
        const CPoint centre = c.rect.CenterPoint();
        if (!c.bDrawn)
            EXPECT_EQ(back, canvas.Pixel(centre.x, centre.y));
        else if (c.nStyle == 0)
            EXPECT_EQ(imageTwo, canvas.Pixel(centre.x, centre.y));
        else
            EXPECT_NE(imageTwo, canvas.Pixel(centre.x, centre.y)) << "greyed";
        // A greyed image's emboss reaches a pixel further.
        if (c.bDrawn && c.nStyle == 0)
        {
            // Where a centred 16 x 16 image begins. For the rectangle (2, 2, 26, 22) that is (2 +
            // 4, 2 + 2) = (6, 4), so the pixel at (22, 20) must still be background.
            const CPoint corner(c.rect.left + (c.rect.Width() - 16) / 2, c.rect.top + (c.rect.Height() - 16) / 2);
            EXPECT_EQ(back, canvas.Pixel(corner.x + 16, corner.y + 16)) << "right of and below the image";
            EXPECT_NE(back, canvas.Pixel(corner.x, corner.y));
        }
        // The element only lends its image. Drawing a disabled item must not leave the ribbon
        // button itself disabled or checked.
        EXPECT_FALSE(pPaste->DisabledFlag());
        EXPECT_FALSE(pPaste->CheckedFlag());
    }
}

TEST_F(RibbonBarTest, ANarrowerBarRepaintsWhollySinceItsPanelsMove)
{
    // Uses up any paint still pending, so the update rectangle read later comes from the resize
    // alone.
    host.bar.UpdateWindow();
    CRect rect;
    host.bar.GetClientRect(rect);
    // Only the width shrinks. Windows by itself need not invalidate anything when a window gets
    // smaller, so the repaint has to be asked for by the bar.
    host.bar.SetWindowPos(nullptr, 0, 0, rect.Width() - 300, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CRect rectUpdate;
    ASSERT_TRUE(::GetUpdateRect(host.bar.GetSafeHwnd(), rectUpdate, FALSE));
    host.bar.GetClientRect(rect);
    EXPECT_EQ(rect, rectUpdate);
}

// A stand-in for a maximised MDI child: a window with the caption styles
// under test that notes the system commands it is sent.
class FakeChild
{
public:
    FakeChild(DWORD dwStyle, BOOL bCloseGreyed)
    {
        CString strClass = VrxPMakeWindowClass(_T("VrxPRibbonFakeChild"));
        window.CreateEx(0, strClass, _T("child"), WS_POPUP | WS_CAPTION | dwStyle, CRect(0, 0, 80, 60), nullptr, 0);
        // GetSystemMenu with FALSE gives this window's own copy of the menu, so greying Close here
        // affects no other window.
        if (bCloseGreyed)
        {
            ::EnableMenuItem(::GetSystemMenu(window.GetSafeHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        }
    }
    // Destroys the window in the destructor's body, while the member that handles its messages is
    // still whole.
    ~FakeChild() { window.DestroyWindow(); }
    CommandLogWindow window;
};

TEST_F(RibbonBarTest, AMaximisedChildGetsTheCaptionButtonsItsStylesAllow)
{
    struct Case
    {
        const char* name;
        DWORD dwStyle;
        BOOL bCloseGreyed;
        std::vector<UINT> commands;
        BOOL bCloseDisabled;
    };
    // Each list gives the expected buttons in row order. Without a system menu there are none,
    // even with both boxes present. A greyed Close still gets its button, but a disabled one.
    const Case cases[] = {
        {"all boxes", WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, FALSE, {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}, FALSE},
        {"no min or max box", WS_SYSMENU, FALSE, {SC_CLOSE}, FALSE},
        {"Close greyed", WS_SYSMENU | WS_MAXIMIZEBOX, TRUE, {SC_RESTORE, SC_CLOSE}, TRUE},
        {"no system menu", WS_MINIMIZEBOX | WS_MAXIMIZEBOX, FALSE, {}, FALSE},
    };
    // An element that was in the tab row first: the caption buttons must line up behind it, and
    // removing them must leave it in place.
    CVrxPRibbonButton* pHelp = new CVrxPRibbonButton(506, _T("Help"));
    host.bar.AddTabRowElement(pHelp);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeChild child(c.dwStyle, c.bCloseGreyed);
        host.bar.ShowMDIChildCaptionButtons(TRUE, &child.window);
        // The same flag again changes nothing.
        host.bar.ShowMDIChildCaptionButtons(TRUE, &child.window);
        CVrxPRibbonButtonsGroup& row = host.bar.TabRowElements();
        ASSERT_EQ(static_cast<int>(c.commands.size()), host.bar.MDIButtonCount());
        // A second call that added the buttons again would show up here as a longer row.
        ASSERT_EQ(1 + host.bar.MDIButtonCount(), row.GetCount());
        EXPECT_EQ(pHelp, row.GetElement(0));
        for (size_t i = 0; i < c.commands.size(); ++i)
        {
            CVrxPBaseRibbonElement* pButton = row.GetElement(static_cast<int>(i) + 1);
            // Makes the cast to CVrxPRibbonCaptionButton below valid.
            ASSERT_TRUE(pButton->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCaptionButton)));
            EXPECT_EQ(c.commands[i], pButton->CommandId());
            EXPECT_EQ(child.window.GetSafeHwnd(), static_cast<CVrxPRibbonCaptionButton*>(pButton)->GetTarget());
            EXPECT_EQ(c.commands[i] == SC_CLOSE && c.bCloseDisabled, pButton->DisabledFlag());
        }
        // Each case ends with the buttons removed, so the next child starts from a row that holds
        // only Help.
        host.bar.ShowMDIChildCaptionButtons(FALSE, nullptr);
        EXPECT_EQ(0, host.bar.MDIButtonCount());
        EXPECT_EQ(1, row.GetCount());
    }
}

TEST_F(RibbonBarTest, ACaptionButtonClickedSendsItsSystemCommandToTheChildItWasRetargetedTo)
{
    FakeChild first(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, FALSE);
    FakeChild second(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, FALSE);
    host.bar.ShowMDIChildCaptionButtons(TRUE, &first.window);
    // The buttons were made for the first child and are now pointed at the second without being
    // rebuilt. The first child must hear nothing of the click.
    host.bar.RetargetMDIButtons(&second.window);
    host.window.SetForegroundWindow();
    // Index 0 is the first caption button, as this test adds nothing else to the tab row.
    CVrxPBaseRibbonElement* pMinimise = host.bar.TabRowElements().GetElement(0);
    ASSERT_EQ(static_cast<UINT>(SC_MINIMIZE), pMinimise->CommandId());
    // The button needs a laid-out rectangle, or there would be no point on the screen to click.
    ASSERT_FALSE(pMinimise->GetElementRect().IsRectEmpty());

    ClickAt(host.ScreenPoint(*pMinimise));
    // The click and the system command both travel as messages, so the test keeps pumping until
    // the second child has noted one.
    EXPECT_TRUE(windriver::pump_until([&] { return !second.window.sysCommands.empty(); }, 3000));
    EXPECT_EQ(std::vector<UINT>({SC_MINIMIZE}), second.window.sysCommands);
    EXPECT_TRUE(first.window.sysCommands.empty());
    // The system command goes to the child alone and must not also reach the frame as an ordinary
    // command.
    EXPECT_TRUE(host.window.commands.empty());
}
}

namespace
{
TEST_F(RibbonBarTest, TabsSwitchByAClickAndByTheArrowKeysPassingHiddenCategories)
{
    host.window.SetForegroundWindow();
    ClickAt(host.ScreenPoint(pInsert->GetTab()));
    EXPECT_TRUE(windriver::pump_until([&] { return host.bar.GetActiveCategory() == pInsert; }, 3000));
    EXPECT_EQ(1, host.window.categoryChanges);

    // The arrow keys go to the window with the focus, so the bar has to take it first.
    host.bar.SetFocus();
    struct Step
    {
        WORD vk;
        CVrxPRibbonCategory* pExpected;
    };
    // Starting from Insert, Right skips the hidden Design to View, and a second Right stays there
    // although Print Preview follows in index order. Left goes back over Design to Insert, then to
    // Home, where another Left stays.
    const Step steps[] = {{VK_RIGHT, pView}, {VK_RIGHT, pView}, {VK_LEFT, pInsert}, {VK_LEFT, pHome}, {VK_LEFT, pHome}};
    for (const Step& step : steps)
    {
        // Has to be read before the key is sent. On a step that stays, the wait below is satisfied
        // at once, so a wrong move would go unnoticed without the extra pumping.
        const BOOL bStays = host.bar.GetActiveCategory() == step.pExpected;
        TapKey(step.vk);
        if (bStays)
        {
            // Nothing shows a tab that stays: the time the key takes to arrive.
            windriver::pump_for(windriver::kInputArrival);
        }
        EXPECT_TRUE(windriver::pump_until([&] { return host.bar.GetActiveCategory() == step.pExpected; }, 2000))
            << step.pExpected->GetName();
    }
    // One change from the click and three from the keys (View, Insert, Home). The two steps that
    // stay add none.
    EXPECT_EQ(4, host.window.categoryChanges);
    EXPECT_TRUE(host.window.commands.empty());
}
}
