// The showcase's ribbon in a virtual desktop, in the looks that draw the
// ribbon (base, XP, 2003, and 2007 with the blue test style), at three
// widths: full, compacted and with a collapsed panel. One picture per look
// and width; in the base and 2007 looks the pixels their rules place are
// probed.

#include "InkContrast.h"
#include "MessagePump.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "ShowcaseLooks.h"
#include "ShowcaseRibbon.h"
#include "StyleRibbonStrips.h"
#include "TextContrastCheck.h"

#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPContrast.h"
#include "themes/CVrxPVisualManager.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "ribbon/CVrxPRibbonCustomize.h"
#include "ribbon/CVrxPRibbonEdit.h"
#include "ribbon/CVrxPRibbonEditSpin.h"
#include "ribbon/CVrxPRibbonEditWindow.h"
#include "ribbon/CVrxPRibbonCustomizePage.h"
#include "ribbon/CVrxPRibbonKeysDialog.h"
#include "ribbon/VrxPRibbonResources.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "app/CRecentFileList.h"
#include "app/CWinApp.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"
#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"
#include "ribbon/mainpanel/CVrxPRibbonRecentFilesList.h"
#include "panes/colours/CColorButton.h"
#include "panes/colours/CColorPopup.h"
#include "ribbon/pickers/CVrxPRibbonColorButton.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "themes/xp/CVrxPVisualManagerXP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string g_shot = "ribbon.bmp";

// Beside the run's own picture, whichever looks the run takes.
std::string PictureName(const std::string& look, const char* width)
{
    const std::string::size_type nSlash = g_shot.find_last_of("/\\");
    const std::string folder = nSlash == std::string::npos ? "" : g_shot.substr(0, nSlash + 1);
    return folder + "ribbon_" + look + "_" + width + ".bmp";
}

BOOL AnyCollapsed(CVrxPRibbonCategory& category)
{
    for (int i = 0; i < category.GetPanelCount(); ++i)
    {
        if (category.GetPanel(i)->IsShownAsButton())
        {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL AnyShrunk(CVrxPRibbonCategory& category)
{
    for (int i = 0; i < category.GetPanelCount(); ++i)
    {
        if (category.GetPanel(i)->GetCurrentStep() > 0)
        {
            return TRUE;
        }
    }
    return FALSE;
}

class CaptionViewFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Clicks the centre of a client rectangle of wnd and waits for done.
BOOL ClickAndWait(CWnd& wnd, const CRect& rect, const std::function<bool()>& done)
{
    CPoint point = rect.CenterPoint();
    wnd.ClientToScreen(&point);
    windriver::point_at(point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    return windriver::pump_until([&] { return done(); });
}

class RibbonView : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        for (const ShowcaseLook& look : ShowcaseLooks())
        {
            if (look.name == GetParam())
            {
                SelectShowcaseLook(look);
            }
        }
        // A pointer left over the ribbon by an earlier program would make
        // a panel hot, its caption drawn in the active colours.
        windriver::send_mouse(MOUSEEVENTF_MOVE, POINT{::GetSystemMetrics(SM_CXSCREEN) - 2,
                                                      ::GetSystemMetrics(SM_CYSCREEN) - 2});
        ASSERT_TRUE(ribbon.Open(CPoint(20, 20), 600));
        EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
    }
    // Every text the test drew reads.
    void TearDown() override { EXPECT_GT(contrast.ExpectReadable(), 0u); }
    void Show(int nWidth, const char* name)
    {
        ribbon.SetClientWidth(nWidth);
        EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
        windriver::save_screen(PictureName(GetParam(), name));
    }
    // The pointer leaves for the screen's corner; once the system has it
    // there and the bar has seen it leave its panels, waits for the ribbon
    // and the popup to paint it.
    void PointerToCorner(HWND hPopup)
    {
        windriver::point_at(POINT{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
        EXPECT_TRUE(windriver::pump_until([this] {
            const CVrxPRibbonCategory* pActive = ribbon.Bar().GetActiveCategory();
            for (int i = 0; pActive != nullptr && i < pActive->GetPanelCount(); ++i)
            {
                if (pActive->GetPanel(i)->IsHot())
                    return false;
            }
            return true;
        })) << "a panel stays hot";
        EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
        EXPECT_TRUE(windriver::pump_until_painted(hPopup));
    }
    // Read from the bar's own surface, painted now: on a loaded machine the
    // screen lags behind the paint.
    COLORREF BarPixel(CPoint point)
    {
        ribbon.Bar().UpdateWindow();
        HDC hDC = ::GetDC(ribbon.Bar().GetSafeHwnd());
        const COLORREF color = ::GetPixel(hDC, point.x, point.y);
        ::ReleaseDC(ribbon.Bar().GetSafeHwnd(), hDC);
        return color;
    }
    // The bar's pixels in a client rectangle, as it paints them now.
    std::vector<COLORREF> BarPixels(const CRect& rect)
    {
        CVrxPRibbonBar& bar = ribbon.Bar();
        bar.UpdateWindow();
        HDC hBar = ::GetDC(bar.GetSafeHwnd());
        HDC hMemory = ::CreateCompatibleDC(hBar);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = rect.Width();
        info.bmiHeader.biHeight = -rect.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* pBits = nullptr;
        HBITMAP hBitmap = ::CreateDIBSection(hBar, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hBar, rect.left, rect.top, SRCCOPY);
        ::GdiFlush();
        std::vector<COLORREF> pixels;
        const DWORD* pPixel = static_cast<const DWORD*>(pBits);
        for (int i = 0; i < rect.Width() * rect.Height(); ++i)
        {
            pixels.push_back(RGB(GetBValue(pPixel[i]), GetGValue(pPixel[i]), GetRValue(pPixel[i])));
        }
        ::SelectObject(hMemory, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hMemory);
        ::ReleaseDC(bar.GetSafeHwnd(), hBar);
        return pixels;
    }
    // Where a text drawn centred in the rectangle has the body of its
    // letters: as wide as the text, the middle half of its height.
    CRect TextBody(const CRect& rect, const CString& strText)
    {
        CClientDC dc(&ribbon.Bar());
        CFont* pOld = dc.SelectObject(ribbon.Bar().GetFont());
        CRect rectText(0, 0, 0, 0);
        dc.DrawText(strText, rectText, DT_CALCRECT | DT_SINGLELINE);
        dc.SelectObject(pOld);
        const CPoint centre = rect.CenterPoint();
        return CRect(centre.x - rectText.Width() / 2, centre.y - rectText.Height() / 4,
                     centre.x + rectText.Width() / 2, centre.y + rectText.Height() / 4);
    }
    // Every tab name and panel caption of the shown category reads: its ink
    // stands out from its ground by a luminance ratio of at least 3.
    void ProbeLegibleTexts()
    {
        std::vector<std::pair<CString, CRect>> texts;
        for (int i = 0; i < ribbon.Bar().CategoryCount(); ++i)
        {
            CVrxPRibbonCategoryTabElement& tab = ribbon.Bar().CategoryAt(i)->GetTab();
            if (!tab.GetElementRect().IsRectEmpty())
            {
                texts.emplace_back(ribbon.Bar().CategoryAt(i)->GetName(), tab.GetElementRect());
            }
        }
        CVrxPRibbonCategory& home = ribbon.Home();
        for (int i = 0; i < home.GetPanelCount(); ++i)
        {
            if (!home.GetPanel(i)->GetCaptionRect().IsRectEmpty())
            {
                texts.emplace_back(home.GetPanel(i)->GetName(), home.GetPanel(i)->GetCaptionRect());
            }
        }
        ASSERT_FALSE(texts.empty());
        for (const auto& text : texts)
        {
            const CRect body = TextBody(text.second, text.first);
            ASSERT_FALSE(body.IsRectEmpty()) << static_cast<LPCTSTR>(text.first);
            const Legibility legibility = InkContrast(BarPixels(body));
            EXPECT_GE(legibility.ratio, 3.0) << static_cast<LPCTSTR>(text.first);
        }
    }
    // A panel's dialog launcher shows its glyph, not an empty box.
    void ProbeLaunchers()
    {
        int nLaunchers = 0;
        for (int i = 0; i < ribbon.Home().GetPanelCount(); ++i)
        {
            CRect rect = ribbon.Home().GetPanel(i)->GetLaunchButton().GetElementRect();
            if (rect.IsRectEmpty())
            {
                continue;
            }
            ++nLaunchers;
            ribbon.Bar().ClientToScreen(&rect);
            contrast.ExpectGlyphDrawn(rect, static_cast<LPCTSTR>(ribbon.Home().GetPanel(i)->GetName()));
        }
        EXPECT_GT(nLaunchers, 0);
    }
    // The XP look's checked button: filled with the checked colour and
    // framed in the highlight frame colour.
    void ProbeCheckedButton()
    {
        if (GetParam() != "xp")
        {
            return;
        }
        CVrxPVisualManagerXP* pLook = static_cast<CVrxPVisualManagerXP*>(CVrxPVisualManager::Instance());
        CRect rect = ribbon.Bold().GetElementRect();
        ASSERT_FALSE(rect.IsRectEmpty());
        EXPECT_EQ(pLook->highlightFrameColor, BarPixel((CPoint(rect.left, rect.CenterPoint().y))));
        EXPECT_EQ(pLook->checkedColor, BarPixel((CPoint(rect.left + 2, rect.top + 2))));
    }
    // The 2007 look with the test style: the active tab from the tab
    // strip's fourth image, panels from the panel strip, a collapsed panel
    // from the collapsed-panel strip (StyleRibbonStrips.h).
    void ProbeStyledRibbon()
    {
        if (GetParam() != "2007")
        {
            return;
        }
        CRect tab = ribbon.Home().GetTab().GetElementRect();
        EXPECT_EQ(StyleRibbonEdge(240, 10, 3), BarPixel(CPoint(tab.left, tab.CenterPoint().y))) << "tab edge, image 3";
        // The active tab stands out from the others, left of its name.
        const CRect other = ribbon.Insert().GetTab().GetElementRect();
        const COLORREF active = BarPixel(CPoint(tab.left + 5, tab.CenterPoint().y));
        const COLORREF inactive = BarPixel(CPoint(other.left + 5, other.CenterPoint().y));
        EXPECT_GE(VrxPContrastRatio(active, inactive), 1.25) << std::hex << active << " beside " << inactive;
        CVrxPRibbonCategory& home = ribbon.Home();
        for (int i = 0; i < home.GetPanelCount(); ++i)
        {
            CVrxPRibbonPanel* pPanel = home.GetPanel(i);
            const CRect rect = pPanel->GetRect();
            const int nImage = pPanel->IsHot() ? 1 : 0;
            if (pPanel->IsShownAsButton())
            {
                EXPECT_EQ(StyleRibbonEdge(200, 50, nImage), BarPixel(CPoint(rect.left, rect.CenterPoint().y))) << i;
                continue;
            }
            EXPECT_EQ(StyleRibbonEdge(200, 20, nImage), BarPixel(CPoint(rect.left + 5, rect.top))) << i;
        }
    }
    // The base look's panel: an etched frame and a caption in the inactive
    // colour, or the active one while the panel is hot.
    void ProbePanels()
    {
        ProbeLaunchers();
        ProbeCheckedButton();
        ProbeStyledRibbon();
        if (GetParam() != "base")
        {
            return;
        }
        CVrxPGlobals& g = VrxPGlobals();
        CVrxPRibbonCategory& home = ribbon.Home();
        EXPECT_EQ(g.colorBarFace, BarPixel((home.GetRect().TopLeft() + CPoint(3, 3))));
        for (int i = 0; i < home.GetPanelCount(); ++i)
        {
            CVrxPRibbonPanel* pPanel = home.GetPanel(i);
            CRect rect = pPanel->GetRect();
            if (pPanel->IsShownAsButton())
            {
                // The default image: a green circle in the upper half.
                CPoint centre(rect.CenterPoint().x, (rect.top + rect.CenterPoint().y) / 2);
                EXPECT_EQ(RGB(160, 208, 128), BarPixel((centre))) << i;
                continue;
            }
            EXPECT_EQ(g.colorBarLightEdge, BarPixel((CPoint(rect.left + 5, rect.top)))) << i;
            EXPECT_EQ(g.colorBarShade, BarPixel((CPoint(rect.left + 5, rect.top - 1)))) << i;
            // A panel under the pointer is hot: its caption takes the active
            // colour.
            CRect caption = pPanel->GetCaptionRect();
            const COLORREF captionColour = pPanel->IsHot() ? g.colorActiveCaption : g.colorInactiveCaption;
            EXPECT_EQ(captionColour, BarPixel((CPoint(caption.left + 2, caption.CenterPoint().y)))) << i;
        }
    }

    TextContrastCheck contrast{GetParam()};
    ShowcaseRibbon ribbon;
};

TEST_P(RibbonView, OneCategoryAtThreeWidths)
{
    const int nFull = ribbon.FullWidth();
    Show(nFull, "full");
    EXPECT_FALSE(AnyShrunk(ribbon.Home()));
    EXPECT_FALSE(AnyCollapsed(ribbon.Home()));
    ProbePanels();
    ProbeLegibleTexts();

    int nWidth = nFull;
    while (nWidth > 100 && !AnyShrunk(ribbon.Home()))
    {
        nWidth -= 10;
        ribbon.SetClientWidth(nWidth);
    }
    // The first panel to shrink compacts its elements instead of collapsing.
    ASSERT_TRUE(AnyShrunk(ribbon.Home()));
    Show(nWidth, "compacted");
    EXPECT_FALSE(AnyCollapsed(ribbon.Home()));
    ProbePanels();

    while (nWidth > 100 && !AnyCollapsed(ribbon.Home()))
    {
        nWidth -= 10;
        ribbon.SetClientWidth(nWidth);
    }
    ASSERT_TRUE(AnyCollapsed(ribbon.Home()));
    Show(nWidth, "collapsed");
    ProbePanels();
}

// The frame whole: the quick access toolbar under the ribbon, another
// category chosen with a click on its tab, then the ribbon minimised by a
// double click on that tab.
TEST_P(RibbonView, QuickAccessToolbarAnotherCategoryAndTheMinimisedRibbon)
{
    CVrxPRibbonBar& bar = ribbon.Bar();
    Show(ribbon.FullWidth(), "frame");
    CVrxPRibbonQuickAccessToolbar& toolbar = bar.QuickAccessToolbar();
    ASSERT_EQ(5, toolbar.GetCount());
    CRect rectClient;
    bar.GetClientRect(rectClient);
    for (int i = 0; i < toolbar.GetCount(); ++i)
    {
        CRect rect = toolbar.GetElement(i)->GetElementRect();
        EXPECT_FALSE(rect.IsRectEmpty()) << i;
        EXPECT_TRUE(rect.top >= ribbon.Home().GetRect().bottom && rect.bottom <= rectClient.bottom) << i;
    }

    const CRect rectTab = ribbon.Insert().GetTab().GetElementRect();
    ASSERT_TRUE(ClickAndWait(bar, rectTab, [&] { return bar.GetActiveCategory() == &ribbon.Insert(); }));
    CPoint tab = rectTab.CenterPoint();
    bar.ClientToScreen(&tab);
    windriver::send_mouse(MOUSEEVENTF_MOVE, POINT{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
    Show(ribbon.FullWidth(), "insert");
    EXPECT_FALSE(ribbon.Insert().GetPanel(0)->GetRect().IsRectEmpty());

    windriver::send_mouse(0, tab);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, tab);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, tab);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, tab);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, tab);
    ASSERT_TRUE(windriver::pump_until([&] { return bar.IsMinimised() != FALSE; }));
    windriver::send_mouse(MOUSEEVENTF_MOVE, POINT{::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
    Show(ribbon.FullWidth(), "minimised");
    bar.GetClientRect(rectClient);
    EXPECT_TRUE(ribbon.Insert().GetRect().IsRectEmpty());
    EXPECT_EQ(CVrxPRibbonBar::tabRowHeight + toolbar.GetElementRect().Height(), rectClient.Height());
    EXPECT_FALSE(toolbar.GetElement(0)->GetElementRect().IsRectEmpty());
}

// The ribbon's popups opened by clicks: a collapsed panel's, then, with the
// ribbon minimised, another category's below its tab.
TEST_P(RibbonView, ACollapsedPanelsPopupAndTheMinimisedRibbonsPopup)
{
    CVrxPRibbonBar& bar = ribbon.Bar();
    int nWidth = ribbon.FullWidth();
    while (nWidth > 100 && !AnyCollapsed(ribbon.Home()))
    {
        nWidth -= 10;
        ribbon.SetClientWidth(nWidth);
    }
    CVrxPRibbonPanel* pCollapsed = nullptr;
    for (int i = 0; i < ribbon.Home().GetPanelCount() && pCollapsed == nullptr; ++i)
    {
        if (ribbon.Home().GetPanel(i)->IsShownAsButton())
        {
            pCollapsed = ribbon.Home().GetPanel(i);
        }
    }
    ASSERT_NE(nullptr, pCollapsed);
    CVrxPRibbonDefaultPanelButton& button = pCollapsed->GetDefaultButton();
    ASSERT_TRUE(ClickAndWait(bar, button.GetElementRect(), [&] { return button.PopupOpenFlag() != FALSE; }));
    CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(button.GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    PointerToCorner(pPopup->GetSafeHwnd());
    windriver::save_screen(PictureName(GetParam(), "panel_popup"));
    CVrxPRibbonPanel* pShown = pPopup->PanelMenuBar().GetPanel();
    ASSERT_EQ(pCollapsed->GetCount(), pShown->GetCount());
    for (int i = 0; i < pShown->GetCount(); ++i)
    {
        EXPECT_FALSE(pShown->GetElement(i)->GetElementRect().IsRectEmpty()) << i;
    }
    button.ClosePopup();
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));

    ribbon.SetClientWidth(ribbon.FullWidth());
    ribbon.Home().SetRibbonExpanded(FALSE);
    bar.RelayoutAfterChange();
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
    CVrxPRibbonCategoryTabElement& tab = ribbon.Insert().GetTab();
    ASSERT_TRUE(ClickAndWait(bar, tab.GetElementRect(), [&] { return tab.PopupOpenFlag() != FALSE; }));
    pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(tab.GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    PointerToCorner(pPopup->GetSafeHwnd());
    windriver::save_screen(PictureName(GetParam(), "minimised_popup"));
    EXPECT_TRUE(bar.IsMinimised());
    CVrxPRibbonCategory* pShownCategory = pPopup->PanelMenuBar().GetCategory();
    ASSERT_NE(nullptr, pShownCategory);
    EXPECT_FALSE(pShownCategory->GetPanel(0)->GetRect().IsRectEmpty());
    tab.ClosePopup();
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
}

// A strip of nCount square images of nSize pixels, each of its own colour.
void FillStrip(CVrxPToolbarImageList& list, int nSize, int nCount)
{
    list.SetImageSize(CSize(nSize, nSize));
    CClientDC screen(static_cast<HWND>(nullptr));
    CBitmap strip;
    strip.CreateCompatibleBitmap(&screen, nSize * nCount, nSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* pOld = dc.SelectObject(&strip);
    for (int i = 0; i < nCount; ++i)
    {
        dc.FillSolidRect(CRect(i * nSize, 0, (i + 1) * nSize, nSize), RGB(20 * i % 256, 90, 220 - 15 * i % 200));
        dc.FillSolidRect(CRect(i * nSize + 4, 4, (i + 1) * nSize - 4, nSize - 4), RGB(250, 250, 240));
    }
    dc.SelectObject(pOld);
    list.AppendImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
}

// The picker's text rows show their labels whole: each fits in its
// button's inside, after the automatic button's colour sample.
void ExpectWholeLabels(CVrxPColorBar& bar)
{
    CClientDC dc(&bar);
    CFont* pOld = dc.SelectObject(&VrxPGlobals().fontRegular);
    int nLabels = 0;
    for (int i = 0; i < bar.ButtonCount(); ++i)
    {
        CColorButton* pButton = bar.ColorButton(i);
        if (pButton == nullptr || !(pButton->isAutomatic || pButton->isOther) || pButton->rect.IsRectEmpty())
        {
            continue;
        }
        ++nLabels;
        CRect rectInside = pButton->rect;
        rectInside.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
        const int nSample = pButton->isAutomatic ? rectInside.Height() : 0;
        EXPECT_LE(dc.GetTextExtent(pButton->text).cx, rectInside.Width() - nSample)
            << static_cast<LPCTSTR>(pButton->text);
    }
    dc.SelectObject(pOld);
    EXPECT_EQ(2, nLabels);
}

// A gallery's drop-down, the colour picker of a colour button, and the
// main panel with four recent files. The gallery and the button go on the
// Insert category: beside Home's panels they would widen the window past
// a 1024-pixel screen, the colour button's drop-down part at its edge.
TEST_P(RibbonView, APalettesDropDownAColourPickerAndTheMainPanel)
{
    CVrxPRibbonPanel* pPanel = ribbon.Insert().AddPanel(new CVrxPRibbonPanel(_T("Styles")));
    CVrxPRibbonPaletteButton* pPalette = new CVrxPRibbonPaletteButton(0x9101, _T("Styles"), 0, 0);
    FillStrip(pPalette->GetImages(), 20, 40);
    pPalette->AddGroup(_T("Plain"), 0);
    pPalette->AddGroup(_T("Framed"), 20);
    pPalette->AppendSubElement(new CVrxPRibbonButton(0x9102, _T("Clear Style"), 1, -1));
    pPanel->AppendElement(pPalette);
    CVrxPRibbonColorButton* pColour = new CVrxPRibbonColorButton(0x9103, _T("Colour"), 2, -1, RGB(200, 40, 40));
    pColour->EnableAutomaticButton(_T("Automatic"));
    pColour->EnableOtherButton(_T("More Colours..."));
    pPanel->AppendElement(pColour);
    ASSERT_TRUE(ribbon.Bar().SetActiveCategory(&ribbon.Insert()));
    ribbon.SetClientWidth(ribbon.FullWidth());
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
    CRect rectWindow;
    ribbon.GetWindowRect(&rectWindow);
    EXPECT_LE(rectWindow.right, ::GetSystemMetrics(SM_CXSCREEN)) << "the ribbon lies wholly on the screen";

    CVrxPRibbonPaletteIcon* pMenuIcon = nullptr;
    for (int i = 0; i < pPalette->GetIconCount(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(pPalette->GetIcon(i));
        if (pIcon != nullptr && pIcon->IsMenuIcon())
        {
            pMenuIcon = pIcon;
        }
    }
    ASSERT_NE(nullptr, pMenuIcon);
    ASSERT_FALSE(pMenuIcon->GetElementRect().IsRectEmpty());
    ASSERT_TRUE(ClickAndWait(ribbon.Bar(), pMenuIcon->GetElementRect(), [&] { return pMenuIcon->PopupOpenFlag() != FALSE; }));
    PointerToCorner(pMenuIcon->GetPopupMenu()->GetSafeHwnd());
    windriver::save_screen(PictureName(GetParam(), "palette_popup"));
    pMenuIcon->ClosePopup();
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));

    CRect rectColour = pColour->GetElementRect();
    ribbon.Bar().ClientToScreen(&rectColour);
    // The screen shows what the closed popup uncovered a moment after the paint.
    windriver::pump_until([&] {
        const std::vector<DWORD> shown = windriver::screen_pixels(rectColour);
        return std::count(shown.begin(), shown.end(), DWORD{0xC82828}) > 0;
    });
    contrast.ExpectSampleShows(rectColour, RGB(200, 40, 40), "the colour button");
    ASSERT_FALSE(pColour->GetMenuPartRect().IsRectEmpty());
    ASSERT_TRUE(ClickAndWait(ribbon.Bar(), pColour->GetMenuPartRect(), [&] { return pColour->PopupOpenFlag() != FALSE; }));
    CColorPopup* pPicker = dynamic_cast<CColorPopup*>(pColour->GetPopupMenu());
    ASSERT_NE(nullptr, pPicker);
    PointerToCorner(pPicker->GetSafeHwnd());
    windriver::save_screen(PictureName(GetParam(), "colour_popup"));
    ExpectWholeLabels(pPicker->ColorBar());
    int nSwatches = 0;
    for (int i = 0; i < pPicker->ColorBar().ButtonCount(); ++i)
    {
        CColorButton* pButton = pPicker->ColorBar().ColorButton(i);
        if (pButton == nullptr || pButton->isAutomatic || pButton->isOther || pButton->isLabel ||
            pButton->rect.IsRectEmpty() || pButton->color == static_cast<COLORREF>(-1))
        {
            continue;
        }
        ++nSwatches;
        CRect rectSwatch = pButton->rect;
        pPicker->ColorBar().ClientToScreen(&rectSwatch);
        contrast.ExpectSampleShows(rectSwatch, pButton->color, "a swatch of the colour picker");
    }
    EXPECT_GT(nSwatches, 20);
    pColour->ClosePopup();
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));

    std::unique_ptr<CWinApp> pOwnApp;
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
    {
        pOwnApp = std::make_unique<CWinApp>("korvo vrx ribbon view");
        pApp = pOwnApp.get();
    }
    CRecentFileList files(4);
    for (LPCTSTR lpszPath : {_T("C:\\plans\\delta.txt"), _T("C:\\plans\\gamma.txt"), _T("C:\\plans\\beta.txt"),
                             _T("C:\\plans\\alpha.txt")})
    {
        files.Add(lpszPath);
    }
    pApp->m_pRecentFileList = &files;
    CVrxPRibbonCategory* pMain = new CVrxPRibbonCategory;
    ribbon.Bar().SetMainCategory(pMain);
    pMain->GetImages(FALSE).SetImageSize(CSize(16, 16));
    FillStrip(pMain->GetImages(TRUE), 32, 6);
    CVrxPRibbonMainPanel* pMainPanel = static_cast<CVrxPRibbonMainPanel*>(pMain->AddPanel(new CVrxPRibbonMainPanel));
    int nImage = 0;
    for (LPCTSTR lpszItem : {_T("&New"), _T("&Open..."), _T("&Save"), _T("Save &As..."), _T("&Print...")})
    {
        pMainPanel->AppendElement(new CVrxPRibbonButton(0x9110 + nImage, lpszItem, -1, nImage));
        ++nImage;
    }
    pMainPanel->AddRecentFilesList(new CVrxPRibbonRecentFilesList(_T("Recent Documents")));
    pMainPanel->AddBottomElement(new CVrxPRibbonButton(0x9120, _T("Options"), -1, -1));
    pMainPanel->AddBottomElement(new CVrxPRibbonButton(0x9121, _T("Exit"), -1, -1));
    CVrxPRibbonMainButton* pMainButton = new CVrxPRibbonMainButton(pMainPanel);
    ribbon.Bar().SetMainButton(pMainButton);
    ribbon.SetClientWidth(ribbon.FullWidth());
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
    ASSERT_TRUE(ClickAndWait(ribbon.Bar(), pMainButton->GetElementRect(),
                             [&] { return pMainButton->PopupOpenFlag() != FALSE; }));
    CVrxPRibbonPanelMenu* pPopup = dynamic_cast<CVrxPRibbonPanelMenu*>(pMainButton->GetPopupMenu());
    ASSERT_NE(nullptr, pPopup);
    const HWND hPopup = pPopup->GetSafeHwnd();
    PointerToCorner(hPopup);
    windriver::save_screen(PictureName(GetParam(), "main_panel"));
    CVrxPRibbonMainPanel* pShown = dynamic_cast<CVrxPRibbonMainPanel*>(pPopup->PanelMenuBar().GetPanel());
    ASSERT_NE(nullptr, pShown);
    ASSERT_NE(nullptr, pShown->GetRecentFilesList());
    EXPECT_EQ(5, pShown->GetRecentFilesList()->GetCount());
    pPopup->CloseChain();
    windriver::pump_until([hPopup] { return !::IsWindow(hPopup); });
    pApp->m_pRecentFileList = nullptr;
}

// An edit with its spin in a panel of its own, then the customise sheet and
// the keyboard dialog over the ribbon.
TEST_P(RibbonView, AnEditWithItsSpinAndTheCustomiseDialogs)
{
    CVrxPRibbonPanel* pPanel = ribbon.Home().AddPanel(new CVrxPRibbonPanel(_T("Size")));
    CVrxPRibbonEdit* pEdit = new CVrxPRibbonEdit(0x9001, 50, _T("Points"), 0);
    pEdit->EnableSpin(1, 72);
    pEdit->ApplyText(_T("12"));
    pPanel->AppendElement(pEdit);
    ribbon.SetClientWidth(ribbon.FullWidth());
    EXPECT_TRUE(windriver::pump_until_painted(ribbon.GetSafeHwnd()));
    ASSERT_NE(nullptr, pEdit->GetEditWindow());
    ASSERT_NE(nullptr, pEdit->GetSpin());
    EXPECT_TRUE(pEdit->GetEditWindow()->IsWindowVisible());
    windriver::save_screen(PictureName(GetParam(), "edit"));

    CVrxPRibbonCustomize sheet(&ribbon, &ribbon.Bar());
    ASSERT_TRUE(sheet.Create(&ribbon));
    EXPECT_TRUE(windriver::pump_until_painted(sheet.GetSafeHwnd()));
    EXPECT_GT(sheet.GetPage().GetCommandList().GetCount(), 0);
    windriver::save_screen(PictureName(GetParam(), "customise"));
    sheet.DestroyWindow();

    CVrxPRibbonKeysDialog keys(&ribbon.Bar(), &ribbon);
    ASSERT_TRUE(keys.Create(IDD_VRXP_RIBBON_KEYBOARD, &ribbon));
    keys.ShowWindow(SW_SHOW);
    EXPECT_TRUE(windriver::pump_until_painted(keys.GetSafeHwnd()));
    EXPECT_GT(keys.GetCommandList().GetCount(), 0);
    windriver::save_screen(PictureName(GetParam(), "keyboard"));
    keys.DestroyWindow();
}

// The ribbon standing for a library frame's caption, first with the frame
// restored, then with a maximised child whose buttons join the tab row.
TEST_P(RibbonView, TheFramesCaptionDrawnByTheRibbon)
{
    ribbon.ShowWindow(SW_HIDE);
    // Declared first, so that the frame goes before the bar it lists.
    ShowcaseRibbon inFrame;
    CaptionViewFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, _T("Plans"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 700, 460)));
    ASSERT_TRUE(inFrame.OpenInFrame(&frame));
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    EXPECT_EQ(0u, frame.GetStyle() & WS_BORDER);
    EXPECT_EQ(3, inFrame.Bar().FrameCaptionButtons().GetCount());
    windriver::save_screen(PictureName(GetParam(), "caption"));

    inFrame.Bar().SetQuickAccessToolbarAbove(FALSE);
    inFrame.Bar().RelayoutAfterChange();
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    EXPECT_GE(inFrame.Bar().QuickAccessToolbar().GetElementRect().top, inFrame.Bar().GetCaptionRect().bottom);
    windriver::save_screen(PictureName(GetParam(), "caption_toolbar_below"));
    inFrame.Bar().SetQuickAccessToolbarAbove(TRUE);
    inFrame.Bar().RelayoutAfterChange();

    // Hidden down to its caption, the ribbon keeps its tabs; the frame's icon
    // stands in the toolbar's place.
    inFrame.Bar().HideToCaption(TRUE);
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    EXPECT_TRUE(inFrame.Bar().GetActiveCategory()->GetRect().IsRectEmpty());
    EXPECT_TRUE(inFrame.Bar().QuickAccessToolbar().GetElementRect().IsRectEmpty());
    windriver::save_screen(PictureName(GetParam(), "caption_hidden"));
    inFrame.Bar().HideToCaption(FALSE);

    inFrame.ShowPictureTools(TRUE);
    ASSERT_TRUE(inFrame.Bar().ActivateContextCategory(ShowcaseRibbon::pictureContext));
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    const CRect rectContext = inFrame.Bar().FindContextCaption(ShowcaseRibbon::pictureContext)->GetElementRect();
    EXPECT_EQ(inFrame.Format().GetTab().GetElementRect().left, rectContext.left);
    EXPECT_TRUE((rectContext & inFrame.Bar().GetCaptionTextRect()).IsRectEmpty());
    windriver::save_screen(PictureName(GetParam(), "caption_context"));
    inFrame.ShowPictureTools(FALSE);

    CMDIChildWnd* pChild = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->SetWindowText(_T("Notes"));
    // The child's view paints its whole client, as a document's would.
    CWnd view;
    ASSERT_TRUE(view.Create(_T("EDIT"), _T("Notes of the day"), WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 10, 10),
                            pChild, AFX_IDW_PANE_FIRST));
    pChild->ActivateFrame(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(windriver::pump_until_painted(frame.GetSafeHwnd()));
    EXPECT_EQ(3, inFrame.Bar().MDIButtonCount());
    EXPECT_NE(0u, pChild->GetStyle() & WS_MAXIMIZE);
    CRect rectChild;
    CRect rectArea;
    pChild->GetClientRect(rectChild);
    ::GetClientRect(frame.m_hWndMDIClient, rectArea);
    EXPECT_EQ(rectArea.Size(), rectChild.Size()) << "a maximised child fills the MDI area";
    windriver::save_screen(PictureName(GetParam(), "caption_maximised_child"));
    frame.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Looks, RibbonView, ::testing::Values("base", "xp", "2003", "2007"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    g_shot = windriver::shot_path(argc, argv, g_shot);
    return RUN_ALL_TESTS();
}
