/*
 * Builds a sample ribbon, either in a window of its own through Open or in an MDI frame through
 * OpenInFrame. Both create the bar first and then call Fill, which adds the categories, their
 * pictures, the panels and the quick access commands in that order. The bar's height follows from
 * its contents, so the window is fitted only after Fill. In its own window, commands are counted
 * and otherwise have no effect.
 */
#include "ShowcaseRibbon.h"

#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "frames/FrameIds.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonLabel.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"
#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"

namespace
{
enum : UINT
{
    // The IDs run from 2001 to 2031. Menu items and sub-elements use offsets of 100 and more from
    // them, the lowest being 2114 for the first bullet style, so the list must stay below that.
    idPaste = 2001,
    idCut,
    idCopy,
    idFormatPainter,
    idBold,
    idItalic,
    idUnderline,
    idFontGrow,
    idFontShrink,
    idFontDialog,
    idLeft,
    idCentre,
    idRight,
    idBullets,
    idPicture,
    idTable,
    idShapes,
    idChart,
    idZoom,
    idRuler,
    idGrid,
    idWindows,
    idTextBox,
    idSymbol,
    idNewWindow,
    idSplit,
    idNew,
    idOpen,
    idBrightness,
    idContrast,
    idCrop
};

// These bound the picture indexes the buttons may use: 0 to 7 for small ones, 0 to 5 for large
// ones. An index of -1 means no picture of that size.
const int kSmallImages = 8;
const int kLargeImages = 6;

// A strip of coloured squares, each with a dark frame and a light centre,
// so that images show where they land.
void AppendStrip(CVrxPToolbarImageList& list, int nSize, int nCount)
{
    static const COLORREF colors[] = {RGB(200, 60, 60),  RGB(60, 140, 60),  RGB(50, 90, 190),  RGB(200, 150, 40),
                                      RGB(130, 70, 160), RGB(40, 150, 160), RGB(150, 100, 60), RGB(90, 90, 90)};
    list.SetImageSize(CSize(nSize, nSize));
    list.ChangeTransparentColor(RGB(255, 0, 255));
    // A null window gives the screen's DC. The strip is made compatible with it because a bitmap
    // made from a fresh memory DC would be monochrome.
    CClientDC screen(static_cast<HWND>(nullptr));
    CBitmap strip;
    strip.CreateCompatibleBitmap(&screen, nSize * nCount, nSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* pOld = dc.SelectObject(&strip);
    for (int i = 0; i < nCount; ++i)
    {
        CRect rect(i * nSize, 0, (i + 1) * nSize, nSize);
        dc.FillSolidRect(rect, RGB(255, 0, 255));
        // A rim of one pixel keeps the transparent colour. In a cell of 16 the square is 14 wide
        // and its light centre 14 - 2 * 4 = 6; in a cell of 32 they are 30 and 14.
        rect.DeflateRect(1, 1);
        dc.FillSolidRect(rect, colors[i % 8]);
        rect.DeflateRect(nSize / 4, nSize / 4);
        dc.FillSolidRect(rect, RGB(250, 250, 230));
    }
    // The strip must leave the DC before its handle is passed on, because a bitmap can be selected
    // into only one DC at a time.
    dc.SelectObject(pOld);
    list.AppendImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
}

// The second item's ID is the first one's plus 100, so both must be free. The menu is handed to
// the caller, who attaches it to a button.
HMENU NewMenu(UINT nFirst, LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, nFirst, lpszFirst);
    ::AppendMenu(hMenu, MF_STRING, nFirst + 100, lpszSecond);
    return hMenu;
}
}

ShowcaseRibbon::~ShowcaseRibbon()
{
    // There is no window to destroy when Open was never called or the ribbon was put in a frame by
    // OpenInFrame.
    if (::IsWindow(GetSafeHwnd()))
    {
        DestroyWindow();
    }
}

BOOL ShowcaseRibbon::Open(CPoint point, int nWidth)
{
    CString strClass = VrxPMakeWindowClass(_T("VrxPShowcaseRibbon"));
    // The height of 200 is provisional; SetClientWidth replaces it once the bar has contents to
    // measure.
    if (!CreateEx(0, strClass, _T("Ribbon"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(point, CSize(nWidth, 200)),
                  nullptr, 0))
    {
        return FALSE;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    if (!bar_.CreateBar(this, 1, rectClient))
    {
        return FALSE;
    }
    Fill();
    ShowWindow(SW_SHOW);
    SetClientWidth(nWidth);
    return TRUE;
}

// The bar is a child of the given frame here and this object gets no window, so its WindowProc
// sees none of the bar's commands.
BOOL ShowcaseRibbon::OpenInFrame(CVrxPMDIFrameWnd* pFrame)
{
    bar_.SetCaptionMode(TRUE);
    bar_.SetQuickAccessToolbarAbove(TRUE);
    if (!bar_.CreateBar(pFrame, AFX_IDW_CONTROLBAR_FIRST + 30))
    {
        return FALSE;
    }
    Fill();
    CVrxPRibbonCategory* pMain = new CVrxPRibbonCategory;
    bar_.SetMainCategory(pMain);
    // The small list gets a size but no pictures, which is why both buttons below pass -1 as their
    // small index.
    pMain->GetImages(FALSE).SetImageSize(CSize(16, 16));
    AppendStrip(pMain->GetImages(TRUE), 32, kLargeImages);
    CVrxPRibbonMainPanel* pPanel = static_cast<CVrxPRibbonMainPanel*>(pMain->AddPanel(new CVrxPRibbonMainPanel));
    pPanel->AppendElement(new CVrxPRibbonButton(idNew, _T("&New"), -1, 0));
    pPanel->AppendElement(new CVrxPRibbonButton(idOpen, _T("&Open..."), -1, 1));
    // The main button and the main category refer to the same panel, so the panel is added to the
    // category first and then passed on.
    bar_.SetMainButton(new CVrxPRibbonMainButton(pPanel));
    // The bar is registered before the layout runs so that the frame makes room for it.
    pFrame->RegisterBar(&bar_);
    pFrame->RecalcLayout();
    return TRUE;
}

void ShowcaseRibbon::SetClientWidth(int nWidth)
{
    // The width is the client's, while MoveWindow takes the outer size, so the borders and caption
    // are added first. FALSE says that the window has no menu. The top left corner stays where it
    // is.
    int nHeight = bar_.CalcHeight();
    CRect rectWindow(0, 0, nWidth, nHeight);
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    CRect rectNow;
    GetWindowRect(rectNow);
    MoveWindow(rectNow.left, rectNow.top, rectWindow.Width(), rectWindow.Height());
    bar_.MoveWindow(0, 0, nWidth, nHeight);
    bar_.RecalcLayout();
    bar_.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The width at which every Home panel has its first width step. It needs home_, so Fill must have
// run. With an inset of 2, margins of 3, a gap of 1 and two panels of 100 and 80, it gives 4 + 107
// + 87 = 198.
int ShowcaseRibbon::FullWidth()
{
    CClientDC dc(&bar_);
    // Must come before the loop, which reads the steps it prepares.
    home_->PrepareWidthSteps(&dc);
    int nWidth = 2 * CVrxPRibbonCategory::insetX;
    for (int i = 0; i < home_->GetPanelCount(); ++i)
    {
        CVrxPRibbonPanel* pPanel = home_->GetPanel(i);
        nWidth += pPanel->GetWidthSteps()[0] + 2 * pPanel->GetHorizontalMargin() + CVrxPRibbonCategory::panelGap;
    }
    return nWidth;
}

LRESULT ShowcaseRibbon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
    {
        // Commands from buttons and menus alike end here; the base class does not see them.
        ++commands_;
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Adds to the Home category only; the other categories are given their panels directly.
CVrxPRibbonPanel* ShowcaseRibbon::AddPanel(LPCTSTR lpszName)
{
    return home_->AddPanel(new CVrxPRibbonPanel(lpszName));
}

void ShowcaseRibbon::Fill()
{
    home_ = bar_.AddCategory(new CVrxPRibbonCategory(_T("&Home")));
    insert_ = bar_.AddCategory(new CVrxPRibbonCategory(_T("&Insert")));
    view_ = bar_.AddCategory(new CVrxPRibbonCategory(_T("&View")));
    // The caption is registered under pictureContext before the category that belongs to it.
    // ShowPictureTools later uses the same ID to show or hide them.
    bar_.AddContextCaption(pictureContext, _T("Picture Tools"), 2);
    format_ = bar_.AddContextCategory(new CVrxPRibbonCategory(_T("&Format")), pictureContext);
    // Each category has its own image lists, so all four get the same strips and an index means
    // the same picture in each.
    for (CVrxPRibbonCategory* pCategory : {home_, insert_, view_, format_})
    {
        AppendStrip(pCategory->GetImages(FALSE), 16, kSmallImages);
        AppendStrip(pCategory->GetImages(TRUE), 32, kLargeImages);
    }
    AddClipboard();
    AddFont();
    AddParagraph();
    AddInsert();
    AddView();
    AddOtherCategories();
    CList<UINT, UINT> quickAccess;
    // The casts give the braced list a single element type; the enum and 0u together would not
    // deduce one.
    for (UINT nID : {static_cast<UINT>(idCut), static_cast<UINT>(idCopy), 0u, static_cast<UINT>(idBold)})
    {
        quickAccess.AddTail(nID);
    }
    // The list holds bare command IDs, so it is loaded after the panels have the buttons that
    // carry them.
    bar_.QuickAccessToolbar().LoadCommandList(&bar_, quickAccess, new CVrxPRibbonQuickAccessCustomizeButton);
}

void ShowcaseRibbon::AddOtherCategories()
{
    CVrxPRibbonPanel* pText = insert_->AddPanel(new CVrxPRibbonPanel(_T("Text")));
    pText->AppendElement(new CVrxPRibbonButton(idTextBox, _T("Text Box"), 1, 4));
    pText->AppendElement(new CVrxPRibbonButton(idSymbol, _T("Symbol"), 2, -1));
    CVrxPRibbonPanel* pWindow = view_->AddPanel(new CVrxPRibbonPanel(_T("Window")));
    pWindow->AppendElement(new CVrxPRibbonButton(idNewWindow, _T("New Window"), 3, 5));
    pWindow->AppendElement(new CVrxPRibbonButton(idSplit, _T("Split"), 4, -1));
    CVrxPRibbonPanel* pAdjust = format_->AddPanel(new CVrxPRibbonPanel(_T("Adjust")));
    pAdjust->AppendElement(new CVrxPRibbonButton(idBrightness, _T("Brightness"), 5, 2));
    pAdjust->AppendElement(new CVrxPRibbonButton(idContrast, _T("Contrast"), 6, -1));
    pAdjust->AppendElement(new CVrxPRibbonButton(idCrop, _T("Crop"), 7, -1));
}

void ShowcaseRibbon::ShowPictureTools(BOOL bShow)
{
    bar_.ShowContextCategories(pictureContext, bShow);
}

void ShowcaseRibbon::AddClipboard()
{
    CVrxPRibbonPanel* pPanel = AddPanel(_T("Clipboard"));
    CVrxPRibbonButton* pPaste = new CVrxPRibbonButton(idPaste, _T("Paste"), 0, 0);
    // The menu's items get 2201 and 2301, clear of the button's own 2001.
    pPaste->SetMenu(NewMenu(idPaste + 200, _T("Paste"), _T("Paste Special...")), TRUE);
    pPanel->AppendElement(pPaste);
    pPanel->AppendElement(new CVrxPRibbonButton(idCut, _T("Cut"), 1, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idCopy, _T("Copy"), 2, -1));
    CVrxPRibbonButton* pPainter = new CVrxPRibbonButton(idFormatPainter, _T("Format Painter"), 3, -1);
    pPainter->SetDisabled(TRUE);
    pPanel->AppendElement(pPainter);
}

void ShowcaseRibbon::AddFont()
{
    CVrxPRibbonPanel* pPanel = AddPanel(_T("Font"));
    pPanel->SetLaunchButtonId(idFontDialog);
    pPanel->AppendElement(new CVrxPRibbonLabel(_T("Style:")));
    bold_ = new CVrxPRibbonButton(idBold, _T("Bold"), 4, -1);
    bold_->SetChecked(TRUE);
    pPanel->AppendElement(bold_);
    pPanel->AppendElement(new CVrxPRibbonButton(idItalic, _T("Italic"), 5, -1));
    pPanel->AppendSeparator();
    pPanel->AppendElement(new CVrxPRibbonButton(idUnderline, _T("Underline"), 6, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idFontGrow, _T("Grow Font"), 7, -1));
    // The small picture index starts again at 0 after 7, the last of the eight.
    pPanel->AppendElement(new CVrxPRibbonButton(idFontShrink, _T("Shrink Font"), 0, -1));
}

void ShowcaseRibbon::AddParagraph()
{
    CVrxPRibbonPanel* pPanel = AddPanel(_T("Paragraph"));
    pPanel->AppendElement(new CVrxPRibbonButton(idLeft, _T("Align Left"), 1, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idCentre, _T("Centre"), 2, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idRight, _T("Align Right"), 3, -1));
    CVrxPRibbonButton* pBullets = new CVrxPRibbonButton(idBullets, _T("Bullets"), 4, 1);
    // The two sub-elements get 2114 and 2115.
    pBullets->AppendSubElement(new CVrxPRibbonButton(idBullets + 100, _T("Round"), 5, -1));
    pBullets->AppendSubElement(new CVrxPRibbonButton(idBullets + 101, _T("Square"), 6, -1));
    pPanel->AppendElement(pBullets);
}

// Despite its name this fills a panel on Home; the Insert category gets its panel in
// AddOtherCategories.
void ShowcaseRibbon::AddInsert()
{
    CVrxPRibbonPanel* pPanel = AddPanel(_T("Illustrations"));
    pPanel->AppendElement(new CVrxPRibbonButton(idPicture, _T("Picture"), 7, 2));
    pPanel->AppendElement(new CVrxPRibbonButton(idTable, _T("Table"), 0, 3));
    // The button has ID 0 and is not split, so the commands come from its menu: 2017 for Line and
    // 2117 for Rectangle.
    CVrxPRibbonButton* pShapes = new CVrxPRibbonButton(0, _T("Shapes"), 1, -1);
    pShapes->SetMenu(NewMenu(idShapes, _T("Line"), _T("Rectangle")), TRUE);
    pShapes->SetSplit(FALSE);
    pPanel->AppendElement(pShapes);
    pPanel->AppendElement(new CVrxPRibbonButton(idChart, _T("Chart"), 2, -1));
}

// This panel also goes on Home, not into the View category.
void ShowcaseRibbon::AddView()
{
    CVrxPRibbonPanel* pPanel = AddPanel(_T("Show"));
    pPanel->AppendElement(new CVrxPRibbonButton(idZoom, _T("Zoom"), 3, 0));
    pPanel->AppendSeparator();
    pPanel->AppendElement(new CVrxPRibbonButton(idRuler, _T("Ruler"), 4, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idGrid, _T("Gridlines"), 5, -1));
    pPanel->AppendElement(new CVrxPRibbonButton(idWindows, _T("Windows"), 6, -1));
}
