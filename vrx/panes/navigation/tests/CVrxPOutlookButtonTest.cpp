// An outlook button drawn across a bar rather than down a pane: its label
// stands beside the image, one word a line.

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(CVrxPOutlookButton, AcrossABarTheLabelStandsBesideTheImage)
{
    VrxPStartLibrary();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "#32770", "pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                              CRect(60, 60, 360, 320), nullptr, 0));
    CVrxPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host, CVrxPOutlookBar::customPageStyle, 5, 0));
    const COLORREF ink = RGB(255, 0, 0);
    pane.textColor = ink;
    ASSERT_TRUE(pane.AddButton(::LoadIcon(NULL, IDI_APPLICATION), "Sent and received items", 500));
    auto* pButton = dynamic_cast<CVrxPOutlookButton*>(pane.ButtonAt(0));
    ASSERT_NE(nullptr, pButton);
    CVrxPToolbarImageList* pImages = CVrxPOutlookBarPane::PaneImages();
    const CSize image = pImages->GetImageSize();

    TestCanvas canvas(300, 120);
    CDC& dc = canvas.DC();
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    int nWidest = 0;
    for (const char* word : {"Sent", "and", "received", "items"})
        nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(CString(word)).cx));
    const int nLine = dc.GetTextExtent(CString("Sent")).cy;
    // Four lines are taller than the image; the height given caps them.
    const int nCap = image.cy + nLine / 2;
    ASSERT_GT(4 * nLine, nCap);
    const CSize size = pButton->Measure(dc, image.cx, nCap, FALSE);
    EXPECT_EQ(image.cx + nWidest + 10, size.cx) << "the widest word beside the image";
    EXPECT_EQ(std::max(static_cast<int>(image.cy), nCap), size.cy);

    const CRect rect(CPoint(0, 0), size);
    pButton->Draw(&dc, rect, pImages, TRUE, FALSE, FALSE, TRUE, TRUE);
    // The image 5 pixels in from the button's inner edge, centred
    // vertically: as the list draws it there.
    const int nInset = pButton->UsesBarPadding() ? 1 : 0;
    const CPoint origin(nInset + 5, nInset + (size.cy - 2 * nInset - image.cy) / 2);
    TestCanvas expected(300, 120);
    CVrxPImageDrawState state;
    ASSERT_TRUE(pImages->BeginDraw(state));
    pImages->DrawImage(&expected.DC(), origin.x, origin.y, pButton->GetEffectiveImage(), FALSE, FALSE);
    pImages->EndDraw(state);
    int nDiffering = 0;
    for (int y = origin.y; y < origin.y + image.cy; y++)
        for (int x = origin.x; x < origin.x + image.cx; x++)
            nDiffering += canvas.Pixel(x, y) != expected.Pixel(x, y);
    EXPECT_EQ(0, nDiffering) << "the image where the list draws it";

    // The label's ink lies right of the image and its gap, over more than
    // one line, within the button.
    CRect inked;
    for (int y = 0; y < canvas.Height(); y++)
        for (int x = 0; x < canvas.Width(); x++)
            if (canvas.Pixel(x, y) == ink)
                inked = inked.IsRectNull() ? CRect(x, y, x + 1, y + 1)
                                           : CRect(std::min(inked.left, static_cast<LONG>(x)), inked.top,
                                                   std::max(inked.right, static_cast<LONG>(x + 1)), y + 1);
    ASSERT_FALSE(inked.IsRectNull()) << "the label is drawn";
    EXPECT_GE(inked.left, nInset + image.cx + 10);
    EXPECT_LE(inked.right, rect.right);
    EXPECT_LE(inked.bottom, rect.bottom);
    EXPECT_GT(inked.Height(), nLine) << "a word a line";
    dc.SelectObject(pOldFont);
    host.DestroyWindow();
}
} // namespace
