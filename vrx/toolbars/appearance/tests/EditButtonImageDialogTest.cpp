// The button image editor as the user works it: tools chosen on the
// palette and dragged on the canvas with the mouse, colours picked and
// chosen, the clipboard, the 8-bit palette and the preview.

#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "panes/colours/CColorButton.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/appearance/CVrxPEditButtonImageDialog.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"

#include "DialogScript.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

// A look that pads every toolbar button.
class EditorPaddingLook : public CVrxPVisualManager
{
    // Gives the class the runtime class information that SelectClass is handed through
    // RUNTIME_CLASS.
    DECLARE_DYNCREATE(EditorPaddingLook)
public:
    CSize QueryButtonExtraSize() override { return CSize(8, 8); }
};
IMPLEMENT_DYNCREATE(EditorPaddingLook, CVrxPVisualManager)

namespace
{
const char editorTitle[] = "Edit Button Image";
// Pixel vectors hold rows of 16, so pixel (5, 4) is entry 4 * 16 + 5 = 69.
const int imageWidth = 16;
const int imageHeight = 15;
const COLORREF black = RGB(0, 0, 0);
const COLORREF red = RGB(255, 0, 0);
const COLORREF blue = RGB(0, 0, 255);

// Asked for on each call because the button face colour is a user setting, not a constant. The
// tests use it as the image background.
COLORREF Face()
{
    return ::GetSysColor(COLOR_BTNFACE);
}

// Pixels of a bitmap, rows from the top.
std::vector<COLORREF> PixelsOf(CBitmap& bitmap, int nWidth, int nHeight)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
            pixels.push_back(dc.GetPixel(x, y));
    // A bitmap can be selected into only one DC at a time, so it is released here for the next
    // reader or painter.
    dc.SelectObject(pOld);
    return pixels;
}

// A screen-compatible bitmap filled by the painter.
void MakeBitmap(CBitmap& bitmap, int nWidth, int nHeight, const std::function<COLORREF(int, int)>& painter)
{
    // Compatibility is taken from the screen DC: a new memory DC holds a monochrome bitmap, and a
    // bitmap made to match it would lose the colours.
    CClientDC dcScreen(nullptr);
    bitmap.CreateCompatibleBitmap(&dcScreen, nWidth, nHeight);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
            dc.SetPixel(x, y, painter(x, y));
    dc.SelectObject(pOld);
}

// Runs the editor on a shared bitmap that steps can read while the dialog is still open. pDialog
// is set only during Run, so anything a test wants from the dialog must be copied out by a step
// before Run returns.
class EditButtonImageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MakeBitmap(bitmap, imageWidth, imageHeight, [](int, int) { return Face(); });
    }

    // Blocks until the dialog closes; the steps run from timer messages inside DoModal. A script
    // whose steps did not all run leaves scriptFinished false, so tests check that flag as well as
    // the pixels.
    INT_PTR Run(std::vector<ScriptStep> steps, int nBitsPerPixel = -1)
    {
        CVrxPEditButtonImageDialog dialog(&bitmap, nullptr, nBitsPerPixel);
        pDialog = &dialog;
        // Declared after the dialog and so destroyed before it: the timer is gone by the time the
        // dialog object is.
        DialogScript script(std::move(steps));
        const INT_PTR nResult = dialog.DoModal();
        scriptFinished = script.Finished();
        pDialog = nullptr;
        return nResult;
    }
    std::vector<COLORREF> Pixels() { return PixelsOf(bitmap, imageWidth, imageHeight); }
    // Reads the whole bitmap again on each call, so a ready condition polling it sees what has
    // been drawn by that tick.
    COLORREF Pixel(int x, int y) { return Pixels()[y * imageWidth + x]; }

    // The screen point at the centre of a canvas cell.
    POINT CellOnScreen(int x, int y) const
    {
        // Cells start one pixel in from the client corner. With cells of 10 by 10, cell (2, 3) has
        // its centre at 1 + 20 + 5 = 26 across and 1 + 30 + 5 = 36 down, which is then turned into
        // screen coordinates for the mouse.
        const CSize cell = pDialog->Canvas().GetCellSize();
        CPoint point(1 + x * cell.cx + cell.cx / 2, 1 + y * cell.cy + cell.cy / 2);
        pDialog->Canvas().ClientToScreen(&point);
        return point;
    }
    void ClickTool(UINT nCommand)
    {
        // Finds the button by command, so the order of the tools does not matter. The command must
        // be on the palette, as the button is used without a check.
        CVrxPEditorToolBar& palette = pDialog->ToolPalette();
        const CVrxPToolbarButton* pButton = palette.ButtonAt(palette.IndexOfCommand(nCommand));
        windriver::click(palette.GetSafeHwnd(), pButton->rect.CenterPoint());
    }
    // Takes screen points. The move to the midpoint makes the canvas see a pointer under way
    // before it reaches the end; with equal points the press and release fall on the same spot,
    // which is how the tests make a plain click.
    void Drag(POINT from, POINT to)
    {
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, from);
        windriver::send_mouse(0, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        windriver::send_mouse(0, to);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, to);
    }
    // First condition of each script. The null check keeps it false outside Run, and
    // FindDialogTitled wants a visible window, so no input is sent before the editor shows.
    bool EditorOpen() const { return pDialog != nullptr && FindDialogTitled(editorTitle) != NULL; }
    void Ok() { windriver::press_button(FindDialogTitled(editorTitle), IDOK); }

    CBitmap bitmap;
    CVrxPEditButtonImageDialog* pDialog = nullptr;
    bool scriptFinished = false;
};

// Turns each index back into a point, so the vector must have rows of imageWidth: entry 119 gives
// x = 119 % 16 = 7 and y = 119 / 16 = 7.
std::vector<POINT> ChangedPixels(const std::vector<COLORREF>& pixels, COLORREF unchanged)
{
    std::vector<POINT> changed;
    for (int i = 0; i < static_cast<int>(pixels.size()); i++)
        if (pixels[i] != unchanged)
            changed.push_back(POINT{i % imageWidth, i / imageWidth});
    return changed;
}
} // namespace

TEST_F(EditButtonImageDialogTest, ARectangleDraggedFromCell2x2ToCell5x4CoversItsEdges)
{
    bool bDragged = false;
    // Mouse input is handled after the step that sent it, so each step waits for the effect of the
    // one before: the tool is chosen, then the band is gone and the first corner is black.
    // Pressing OK earlier could close the editor with the drag still in the queue.
    const INT_PTR nResult =
        Run({{[this] { return EditorOpen(); }, [this] { ClickTool(VrxPIdEditorRectangle); }},
             {[this] { return pDialog->Canvas().GetTool() == CVrxPImageCanvas::toolRectangle; },
              [&] {
                  Drag(CellOnScreen(2, 2), CellOnScreen(5, 4));
                  bDragged = true;
              }},
             {[this] { return !pDialog->Canvas().HasBand() && Pixel(2, 2) == black; }, [this] { Ok(); }}});
    ASSERT_TRUE(scriptFinished);
    EXPECT_EQ(IDOK, nResult);
    const std::vector<COLORREF> pixels = Pixels();
    for (int y = 0; y < imageHeight; y++)
        for (int x = 0; x < imageWidth; x++)
        {
            // The rectangle covers 4 by 3 cells. Its 10 edge cells must be black, while (3, 3) and
            // (4, 3) inside it, like the cells around it, keep the background.
            const bool bInside = x >= 2 && x <= 5 && y >= 2 && y <= 4;
            const bool bEdge = bInside && (x == 2 || x == 5 || y == 2 || y == 4);
            EXPECT_EQ(bEdge ? black : Face(), pixels[y * imageWidth + x]) << "pixel " << x << ", " << y;
        }
}

TEST_F(EditButtonImageDialogTest, AClickWithoutDraggingPaintsExactlyOnePixel)
{
    for (UINT nTool : {VrxPIdEditorLine, VrxPIdEditorRectangle, VrxPIdEditorEllipse})
    {
        // Repainted for each tool, or the pixel left by the previous one would satisfy the last
        // condition before the click had any effect.
        MakeBitmap(bitmap, imageWidth, imageHeight, [](int, int) { return Face(); });
        // The second step only checks that the pencil is no longer chosen, so one condition serves
        // all three tools.
        Run({{[this] { return EditorOpen(); }, [this, nTool] { ClickTool(nTool); }},
             {[this] { return pDialog->Canvas().GetTool() != CVrxPImageCanvas::toolPencil; },
              [this] { Drag(CellOnScreen(7, 7), CellOnScreen(7, 7)); }},
             {[this] { return Pixel(7, 7) == black; }, [this] { Ok(); }}});
        EXPECT_TRUE(scriptFinished) << nTool;
        const std::vector<POINT> changed = ChangedPixels(Pixels(), Face());
        // Stops here on a wrong count, since changed[0] below needs an element.
        ASSERT_EQ(1u, changed.size()) << nTool;
        EXPECT_EQ(7, changed[0].x);
        EXPECT_EQ(7, changed[0].y);
    }
}

TEST_F(EditButtonImageDialogTest, PickingAColourSelectsItAndGoesBackToThePencil)
{
    // Only cell (1, 1) is red, so a pick that lands on another cell gives the background colour.
    MakeBitmap(bitmap, imageWidth, imageHeight, [](int x, int y) { return x == 1 && y == 1 ? red : Face(); });
    COLORREF barColor = 0, canvasColor = 0;
    int nTool = -1;
    // The return to the pencil is itself the signal that the pick was handled. The last step
    // therefore reads both colours after that, while the dialog still exists.
    Run({{[this] { return EditorOpen(); }, [this] { ClickTool(VrxPIdEditorPickColor); }},
         {[this] { return pDialog->Canvas().GetTool() == CVrxPImageCanvas::toolPickColor; },
          [this] { Drag(CellOnScreen(1, 1), CellOnScreen(1, 1)); }},
         {[this] { return pDialog->Canvas().GetTool() == CVrxPImageCanvas::toolPencil; },
          [&] {
              barColor = pDialog->ColorBar().GetSelectedColor();
              canvasColor = pDialog->Canvas().GetColor();
              nTool = pDialog->Canvas().GetTool();
              Ok();
          }}});
    ASSERT_TRUE(scriptFinished);
    EXPECT_EQ(red, barColor);
    EXPECT_EQ(red, canvasColor);
    EXPECT_EQ(CVrxPImageCanvas::toolPencil, nTool);
}

TEST_F(EditButtonImageDialogTest, LightGreyChosenInTheColourBarPaintsTheButtonFace)
{
    COLORREF canvasColor = 0;
    Run({{[this] { return EditorOpen(); },
          [this] {
              CVrxPColorBar& bar = pDialog->ColorBar();
              for (int i = 0; i < bar.ButtonCount(); i++)
              {
                  // Not every index need yield a colour button, hence the null check, and IsSwatch
                  // passes over colour buttons of other kinds.
                  const CColorButton* pButton = bar.ColorButton(i);
                  if (pButton != nullptr && pButton->IsSwatch() &&
                      pButton->color == CVrxPEditButtonImageDialog::keyColor)
                      windriver::click(bar.GetSafeHwnd(), pButton->rect.CenterPoint());
              }
          }},
         {[this] { return pDialog->ColorBar().GetSelectedColor() == CVrxPEditButtonImageDialog::keyColor; },
          [&] {
              canvasColor = pDialog->Canvas().GetColor();
              Ok();
          }}});
    ASSERT_TRUE(scriptFinished);
    // The bar keeps the key colour as its selection while the canvas is given the system's button
    // face: the two differ on purpose wherever the face is not that light grey.
    EXPECT_EQ(Face(), canvasColor);
}

TEST_F(EditButtonImageDialogTest, APastedBitmapIsCentredOrCutToTheImage)
{
    struct Case
    {
        const char* name;
        int nWidth, nHeight;
        // Where the pasted (0, 0) lands; the pasted pixel there is red, and
        // its light grey pixel (1, 0) stays background.
        int xAt, yAt;
    };
    // The smaller bitmap lands at (16 - 4) / 2 = 6 across and (15 - 5) / 2 = 5 down. The larger
    // one exceeds the image both ways, so it starts at (0, 0) and is cut at the right and bottom.
    const Case cases[] = {{"smaller", 4, 5, 6, 5}, {"larger", 20, 20, 0, 0}};
    for (const Case& c : cases)
    {
        // Blue occurs in neither the paste nor the background. After the paste pixel (0, 0) is the
        // button face in the smaller case and red in the larger, so "no longer blue" marks the end
        // of both.
        MakeBitmap(bitmap, imageWidth, imageHeight, [](int, int) { return blue; });
        CBitmap pasted;
        MakeBitmap(pasted, c.nWidth, c.nHeight, [](int x, int) {
            return x == 1 ? CVrxPEditButtonImageDialog::keyColor : red;
        });
        ASSERT_TRUE(::OpenClipboard(NULL));
        ::EmptyClipboard();
        // Detach gives up the handle because the clipboard owns it once this call succeeds; the
        // CBitmap must not delete it.
        ASSERT_NE(nullptr, ::SetClipboardData(CF_BITMAP, pasted.Detach()));
        ::CloseClipboard();
        Run({{[this] { return EditorOpen(); }, [this] { ClickTool(VrxPIdEditorPaste); }},
             {[this] { return Pixel(0, 0) != blue; }, [this] { Ok(); }}});
        EXPECT_TRUE(scriptFinished) << c.name;
        const std::vector<COLORREF> pixels = Pixels();
        EXPECT_EQ(red, pixels[c.yAt * imageWidth + c.xAt]) << c.name;
        EXPECT_EQ(Face(), pixels[c.yAt * imageWidth + c.xAt + 1]) << c.name << ": the key colour stays background";
        const int nPastedCells = std::min(c.nWidth, imageWidth) * std::min(c.nHeight, imageHeight);
        const int nCleared = static_cast<int>(std::count(pixels.begin(), pixels.end(), Face()));
        // Background cells are those the paste does not cover plus one key-coloured column inside
        // it: 240 - 20 + 5 = 225 for the smaller bitmap, 240 - 240 + 15 = 15 for the larger.
        EXPECT_EQ(imageWidth * imageHeight - nPastedCells + std::min(c.nHeight, imageHeight), nCleared) << c.name;
    }
}

TEST_F(EditButtonImageDialogTest, CopyPutsTheImageOnTheClipboard)
{
    MakeBitmap(bitmap, imageWidth, imageHeight, [](int x, int y) { return (x + y) % 3 == 0 ? red : blue; });
    bool bCopied = false;
    Run({{[this] { return EditorOpen(); },
          [this] {
              ::OpenClipboard(NULL);
              ::EmptyClipboard();
              ::CloseClipboard();
              // The clipboard was emptied just before, so a bitmap left there earlier cannot make
              // the next step ready.
              ClickTool(VrxPIdEditorCopy);
          }},
         {[] { return ::IsClipboardFormatAvailable(CF_BITMAP) != FALSE; },
          [&] {
              bCopied = true;
              Ok();
          }}});
    ASSERT_TRUE(bCopied);
    ASSERT_TRUE(::OpenClipboard(NULL));
    CBitmap copy;
    // The clipboard still owns this handle. It is read while the clipboard is open and detached
    // before closing, so that the CBitmap's destructor does not delete it.
    copy.Attach(::GetClipboardData(CF_BITMAP));
    const std::vector<COLORREF> copied = PixelsOf(copy, imageWidth, imageHeight);
    copy.Detach();
    ::CloseClipboard();
    EXPECT_EQ(Pixels(), copied);
}

TEST_F(EditButtonImageDialogTest, AnEightBitImageGetsSixteenSystemColoursInFourColumns)
{
    struct Case
    {
        int nBitsPerPixel;
        int nColumns;
        size_t nColors;
        bool bOther;
    };
    // The 24-bit case is the contrast: it gets all 20 colours in 5 columns and a button marked
    // isOther, which the 8-bit bar lacks.
    for (const Case& c : {Case{8, 4, 16, false}, Case{24, 5, 20, true}})
    {
        int nColumns = 0;
        size_t nColors = 0;
        bool bOther = false;
        Run({{[this] { return EditorOpen(); },
              [&] {
                  // The bar goes away with the dialog, so its figures are copied into locals
                  // before OK is pressed.
                  CVrxPColorBar& bar = pDialog->ColorBar();
                  nColumns = bar.columns;
                  nColors = bar.colors.size();
                  for (int i = 0; i < bar.ButtonCount(); i++)
                      if (bar.ColorButton(i) != nullptr && bar.ColorButton(i)->isOther)
                          bOther = true;
                  Ok();
              }}},
            c.nBitsPerPixel);
        EXPECT_TRUE(scriptFinished);
        EXPECT_EQ(c.nColumns, nColumns) << c.nBitsPerPixel;
        EXPECT_EQ(c.nColors, nColors) << c.nBitsPerPixel;
        EXPECT_EQ(c.bOther, bOther) << c.nBitsPerPixel;
    }
    // The palette belongs to the caller, which deletes it once the entries are copied out.
    HPALETTE hPalette = CVrxPEditButtonImageDialog::MakeSystemPalette();
    PALETTEENTRY entries[16] = {};
    PALETTEENTRY stock[20] = {};
    EXPECT_EQ(16u, ::GetPaletteEntries(hPalette, 0, 16, entries));
    ::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0, 20, stock);
    ::DeleteObject(hPalette);
    // Tests both sides of the gap in the 20 stock colours: entry 7 is still stock entry 7, while
    // entry 8 is stock entry 8 + 4 = 12. The comparison takes in the flags byte as well as the
    // colour.
    EXPECT_EQ(0, memcmp(&entries[7], &stock[7], sizeof(PALETTEENTRY)));
    EXPECT_EQ(0, memcmp(&entries[8], &stock[12], sizeof(PALETTEENTRY))) << "entries 8 to 11 are left out";
}

TEST_F(EditButtonImageDialogTest, ADragBegunOutsideTheGridDrawsNothing)
{
    // A drag that draws nothing leaves no change to wait for, so the third step pumps messages for
    // a set time to let the input arrive before OK. Timer ticks during that pumping return at
    // once, because a step is still running.
    Run({{[this] { return EditorOpen(); }, [this] { ClickTool(VrxPIdEditorRectangle); }},
         {[this] { return pDialog->Canvas().GetTool() == CVrxPImageCanvas::toolRectangle; },
          [this] {
              CRect rectClient;
              pDialog->Canvas().GetClientRect(&rectClient);
              const CRect rectGrid = pDialog->Canvas().GridRect();
              // A failed ASSERT inside a step leaves only that lambda, so the later steps still
              // run and close the dialog.
              ASSERT_LT(rectGrid.right + 1, rectClient.right) << "room right of the grid";
              CPoint outside(rectGrid.right + 1, rectGrid.top + 5);
              pDialog->Canvas().ClientToScreen(&outside);
              // Ends on a cell inside the grid, so the starting point alone must keep the
              // rectangle from being drawn.
              Drag(outside, CellOnScreen(3, 3));
          }},
         {[] { return true; }, [] { windriver::pump_for(windriver::kInputArrival); }},
         {[] { return true; }, [this] { Ok(); }}});
    ASSERT_TRUE(scriptFinished);
    EXPECT_TRUE(ChangedPixels(Pixels(), Face()).empty());
}

TEST_F(EditButtonImageDialogTest, ThePreviewShowsTheWholeImage)
{
    // Rows 13 and 14 are blue and the rest red, so a preview cut off or shifted at the bottom
    // shows the wrong colour there.
    MakeBitmap(bitmap, imageWidth, imageHeight, [](int, int y) { return y >= imageHeight - 2 ? blue : red; });
    std::vector<COLORREF> shown;
    CRect rectImage;
    Run({{[this] { return EditorOpen(); },
          [&] {
              // Paints whatever is still invalid now; otherwise the pixels read below could
              // predate the preview's drawing.
              pDialog->UpdateWindow();
              rectImage = pDialog->PreviewImageRect();
              HDC hDC = ::GetDC(pDialog->GetSafeHwnd());
              // One column is enough, as every row of the image has a single colour. Reading row y
              // at top + y relies on the preview being unscaled, which the size checks below
              // confirm.
              for (int y = 0; y < imageHeight; y++)
                  shown.push_back(::GetPixel(hDC, rectImage.left + 3, rectImage.top + y));
              ::ReleaseDC(pDialog->GetSafeHwnd(), hDC);
              Ok();
          }}});
    ASSERT_TRUE(scriptFinished);
    EXPECT_EQ(imageWidth, rectImage.Width());
    EXPECT_EQ(imageHeight, rectImage.Height());
    ASSERT_EQ(static_cast<size_t>(imageHeight), shown.size());
    for (int y = 0; y < imageHeight; y++)
        EXPECT_EQ(y >= imageHeight - 2 ? blue : red, shown[y]) << "row " << y;
}

// The palette's frame holds three tools a row whatever the look pads.
TEST_F(EditButtonImageDialogTest, TheToolPaletteTakesNoPaddingFromTheLook)
{
    // Opens the editor once under the look in force and returns the first row's button rectangles
    // with the palette's client area, all as copies that outlive the dialog.
    const auto paletteRow = [this] {
        std::vector<CRect> rects;
        CRect rectClient;
        Run({{[this] { return EditorOpen(); },
              [&] {
                  CVrxPEditorToolBar& palette = pDialog->ToolPalette();
                  palette.GetClientRect(&rectClient);
                  for (int i = 0; i < CVrxPEditorToolBar::buttonsPerRow; i++)
                      rects.push_back(palette.ButtonAt(i)->rect);
                  Ok();
              }}});
        EXPECT_TRUE(scriptFinished);
        return std::make_pair(rects, rectClient);
    };
    const auto plain = paletteRow();
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(EditorPaddingLook));
    const auto padded = paletteRow();
    // Deselects the padding look before any ASSERT can leave the test, so a failure here does not
    // carry it into other tests.
    CVrxPVisualManager::SelectClass(nullptr);
    ASSERT_EQ(plain.first.size(), padded.first.size());
    for (size_t i = 0; i < plain.first.size(); i++)
    {
        EXPECT_EQ(plain.first[i], padded.first[i]) << "tool " << i;
        // Comparing with the first tool's top shows that no button wrapped to a second row, which
        // equal rectangles alone would not prove.
        EXPECT_EQ(plain.first[0].top, padded.first[i].top) << "tool " << i << " is on the first row";
        EXPECT_LE(padded.first[i].right, padded.second.right) << "tool " << i;
    }
}
