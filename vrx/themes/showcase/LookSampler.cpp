/*
 * Paints one fixed picture of 720 by 440 pixels with the current visual manager and remembers
 * where its texts lie. A WM_PAINT runs PaintSamples into a kept off-screen DC, and the result is
 * copied to the window. PaintSamples empties the ink list, sets up font and text mode, then lets
 * one helper after another paint its own region. The helpers write their texts through Label or
 * note a rectangle by hand, and both end in the same static list, which Inks hands out. Samples
 * are built as plain local objects, so their fields must be set before the look is asked to paint
 * them.
 */
#include "LookSampler.h"

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/frames/CVrxPCaptionBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/VrxPNoColor.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "panes/CVrxPBaseTabWnd.h"
#include "panes/CVrxPHeaderCtrl.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/CVrxPToolBoxButton.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPStatusPaneInfo.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
// One list serves the whole process, not one per window: with two samplers it holds the inks of
// whichever painted last. Before the first paint it is empty.
std::vector<LookSampler::Ink>& SampledInks()
{
    static std::vector<LookSampler::Ink> inks;
    return inks;
}

// The rectangle is stored as given, so it must already be in client coordinates. Label converts
// its own; the direct callers paint with no shifted origin, where both systems agree. The name is
// copied into a string.
void NoteInk(const char* lpszName, const CRect& rect, bool bDisabled = false)
{
    SampledInks().push_back(LookSampler::Ink{lpszName, rect, bDisabled});
}

// A text in the colour the look answered for its cell; the ink noted is
// the text's own extent.
void Label(CDC* pDC, const char* lpszText, CRect rect, COLORREF color, UINT nFormat = DT_CENTER,
           bool bDisabled = false)
{
    // The colour stays set on the DC after the call; PaintSamples undoes it at its end.
    pDC->SetTextColor(color);
    pDC->DrawText(lpszText, -1, &rect, nFormat | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // Measured with the font now selected in the DC, so the font has to be chosen before the first
    // label, or the noted extent would not fit the drawn text.
    const CSize size = pDC->GetTextExtent(lpszText);
    // The text is centred vertically and starts at the left edge. A text of 20 by 14 in the cell
    // (626, 84, 710, 104) gets top 87 and bottom 101; centring then moves it by (84 - 20) / 2 =
    // 32, to 658 through 678.
    CRect text(rect.left, (rect.top + rect.bottom - size.cy) / 2, rect.left + size.cx,
               (rect.top + rect.bottom + size.cy) / 2);
    // DT_LEFT is zero and cannot be tested as a bit, so left alignment is the case where neither
    // branch applies.
    if ((nFormat & DT_CENTER) != 0)
        text.OffsetRect((rect.Width() - size.cx) / 2, 0);
    else if ((nFormat & DT_RIGHT) != 0)
        text.OffsetRect(rect.Width() - size.cx, 0);
    // A text wider than its cell gets a negative offset when centred or right-aligned. DrawText
    // clips at the cell, so the noted part is cut there too.
    text.IntersectRect(&text, &rect);
    // Noted where it shows, whatever origin a sample painted in.
    pDC->LPtoDP(&text);
    NoteInk(lpszText, text, bDisabled);
}

void PaintCaptionSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    const CRect rectCaption(40, 10, 300, 28);
    // The look paints the caption and answers the colour for text on it, so this call has to come
    // before the label.
    const COLORREF colorText = pLook->PaintBarCaption(pDC, nullptr, TRUE, rectCaption, CRect());
    Label(pDC, "Active pane", CRect(46, 10, 240, 28), colorText, DT_LEFT);
    // A highlighted menu button, a pressed pin and a disabled close button.
    const int hits[3] = {CVrxPMiniFrameTitleButton::hitMenu, CVrxPMiniFrameTitleButton::hitPin,
                         CVrxPMiniFrameTitleButton::hitPaneClose};
    for (int i = 0; i < 3; i++)
    {
        CVrxPMiniFrameTitleButton button(hits[i], FALSE);
        // With the caption's right edge at 300, the three buttons start at x 246, 264 and 282, a
        // pitch of 18 pixels.
        button.x = rectCaption.right - 18 * (3 - i);
        button.y = rectCaption.top + 1;
        button.highlighted = i < 2;
        button.pushed = i == 1;
        pLook->PaintCaptionButton(pDC, &button, TRUE, TRUE, i == 0, i == 2);
    }
    // A button has no text for Label to measure, so the area of the third one is noted by hand:
    // (282, 11, 297, 27). It follows the x and y set in the loop and must move with them.
    NoteInk("disabled close button", CRect(rectCaption.right - 18, rectCaption.top + 1, rectCaption.right - 3,
                                           rectCaption.bottom - 1),
            true);
    const CRect rectInactive(40, 32, 300, 50);
    const COLORREF colorInactive = pLook->PaintBarCaption(pDC, nullptr, FALSE, rectInactive, CRect());
    Label(pDC, "Inactive pane", CRect(46, 32, 240, 50), colorInactive, DT_LEFT);
    // The pin of a pane hidden at its side (state 1), then a close button.
    CVrxPMiniFrameTitleButton pin(CVrxPMiniFrameTitleButton::hitPin, FALSE);
    // Pin and close button take x 264 and 282, the same columns as in the active caption above.
    pin.x = rectInactive.right - 36;
    pin.y = rectInactive.top + 1;
    pLook->PaintCaptionButton(pDC, &pin, FALSE, TRUE, TRUE, FALSE);
    CVrxPMiniFrameTitleButton close(CVrxPMiniFrameTitleButton::hitPaneClose, FALSE);
    close.x = rectInactive.right - 18;
    close.y = rectInactive.top + 1;
    pLook->PaintCaptionButton(pDC, &close, FALSE, TRUE, FALSE, FALSE);
}

void PaintBarSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CVrxPCaptionBar captionBar;
    const CRect rectBar = LookSampler::CaptionBarRect();
    pLook->PaintBarBackground(pDC, &captionBar, rectBar, rectBar);
    Label(pDC, "Caption bar", rectBar, pLook->QueryCaptionBarTextColor(&captionBar));
    const CRect rectRaised(310, 32, 500, 50);
    // This variant gets its text colour from the globals, while the plain caption bar above asks
    // the look for it.
    pLook->PaintCaptionBarBackground(pDC, &captionBar, rectRaised, VrxPNoColor, FALSE);
    Label(pDC, "Caption bar, raised", rectRaised, globals.colorBarText);

    CVrxPPopupMenuBar whiteMenu;
    // Set before the first use, because the background and both text colours are asked for with
    // this same menu object.
    whiteMenu.whiteBackground = TRUE;
    const CRect rectMenu(510, 8, 710, 52);
    pLook->PaintBarBackground(pDC, &whiteMenu, rectMenu, rectMenu);
    // The frame goes on after the background, which covers the same rectangle and would paint over
    // it.
    pLook->PaintMenuFrame(pDC, nullptr, rectMenu);
    // Items that are not highlighted take their text colour as a popup menu
    // asks for it.
    CVrxPToolbarButton item;
    pLook->PaintMenuCheckMark(pDC, &item, CRect(514, 12, 532, 30), FALSE, FALSE);
    Label(pDC, "Checked item", CRect(536, 12, 640, 30), pLook->QueryHighlightedMenuTextColor(&whiteMenu, nullptr, FALSE),
          DT_LEFT);
    // The same item is used again; changing its style here turns the second row into a disabled
    // one, to match the TRUE given to the colour query and the disabled flag of its ink.
    item.style = CVrxPToolbarButton::styleDisabled;
    pLook->PaintMenuCheckMark(pDC, &item, CRect(514, 30, 532, 48), FALSE, TRUE);
    Label(pDC, "Disabled radio", CRect(536, 30, 640, 48),
          pLook->QueryHighlightedMenuTextColor(&whiteMenu, nullptr, TRUE), DT_LEFT, true);
    pLook->PaintSplitMenuSeparator(pDC, &item, CRect(660, 12, 690, 48), FALSE, FALSE);
}

void PaintToolbarButtonSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    // Plain, highlighted, pressed, checked and disabled.
    const int states[5] = {0, CVrxPVisualManager::stateHighlighted, CVrxPVisualManager::statePressed, 0, 0};
    // Read in step with the states: highlighted and pressed come from the state argument, checked
    // and disabled from the button's style with state 0. Both arrays need an entry for each pass
    // of the loop.
    const UINT styles[5] = {0, 0, 0, CVrxPToolbarButton::styleChecked, CVrxPToolbarButton::styleDisabled};
    for (int i = 0; i < 5; i++)
    {
        CVrxPToolbarButton button;
        button.style = styles[i];
        // Cells are 34 wide with gaps of 2: the first spans 530 to 564 and the fifth 674 to 708,
        // still inside the picture's width of 720.
        const CRect rect(530 + 36 * i, 56, 564 + 36 * i, 80);
        // Face, frame and text go on in this order, since each may cover what lies under it.
        pLook->PaintButtonFace(pDC, &button, rect, states[i]);
        pLook->PaintButtonFrame(pDC, &button, rect, states[i]);
        Label(pDC, "Ab", rect, pLook->QueryButtonTextColor(&button, states[i]), DT_CENTER, i == 4);
    }
    const CRect rectCombo(530, 84, 620, 104);
    pLook->PaintComboBorder(pDC, rectCombo, FALSE, FALSE, TRUE, nullptr);
    // The drop button lies 2 pixels inside the combo's border, and the label's cell ends at 600,
    // left of the button's 604.
    pLook->PaintComboDropButton(pDC, CRect(604, 86, 618, 102), FALSE, FALSE, TRUE, nullptr);
    Label(pDC, "Combo", CRect(534, 84, 600, 104), VrxPGlobals().colorBarText, DT_LEFT);
    const CRect rectEdit(626, 84, 710, 104);
    pLook->PaintEditBorder(pDC, rectEdit, FALSE, TRUE, nullptr);
    Label(pDC, "Edit", rectEdit, VrxPGlobals().colorBarText);
}

void PaintControlSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    for (int nState = 0; nState < 3; nState++)
        pLook->PaintCheckBox(pDC, LookSampler::CheckBoxRect(nState), nState, FALSE, FALSE, TRUE);
    pLook->PaintSpinButton(pDC, LookSampler::SpinRect(), 0x1, FALSE, nullptr);
    pLook->PaintSpinButton(pDC, CRect(130, 58, 160, 72), 0x12, TRUE, nullptr);
    CRect rectPush(170, 56, 230, 80);
    // Passed by address, so the look can set the text colour while it paints the face. It is not
    // reset before the pressed button: a look that leaves it alone there keeps the first button's
    // colour.
    COLORREF colorText = 0;
    pLook->PaintPushButtonFace(pDC, &rectPush, FALSE, FALSE, &colorText);
    pLook->PaintPushButtonFrame(pDC, &rectPush, FALSE, FALSE);
    Label(pDC, "Push", rectPush, colorText);
    CRect rectPushed(236, 56, 296, 80);
    pLook->PaintPushButtonFace(pDC, &rectPushed, TRUE, TRUE, &colorText);
    pLook->PaintPushButtonFrame(pDC, &rectPushed, TRUE, TRUE);
    Label(pDC, "Pushed", rectPushed, colorText);
    // A status bar's progress pane: the pane's border, the progress inside.
    pLook->PaintStatusPaneBorder(pDC, nullptr, LookSampler::ProgressRect(), 0, 0);
    CRect rectProgress = LookSampler::ProgressRect();
    // The border covers the outermost pixel, so the progress is painted one pixel inside it: (301,
    // 61, 499, 75).
    rectProgress.DeflateRect(1, 1);
    pLook->PaintStatusProgress(pDC, nullptr, rectProgress, 100, 60, globals.colorSelection, VrxPNoColor, VrxPNoColor,
                               TRUE);
    CVrxPStatusPaneInfo pane;
    const CRect rectReady(300, 80, 400, 96);
    pLook->PaintStatusPaneBorder(pDC, nullptr, rectReady, 0, pane.style);
    Label(pDC, "Ready", rectReady, pLook->QueryStatusPaneTextColor(nullptr, &pane));
    // The border call takes the style and the colour query takes the pane, so the style is changed
    // in the pane itself and both see the same value.
    pane.style = CVrxPStatusPaneInfo::stylePopOut | CVrxPStatusPaneInfo::styleDisabled;
    const CRect rectPopOut(404, 80, 500, 96);
    pLook->PaintStatusPaneBorder(pDC, nullptr, rectPopOut, 1, pane.style);
    Label(pDC, "Pop-out", rectPopOut, pLook->QueryStatusPaneTextColor(nullptr, &pane), DT_CENTER, true);
    pLook->PaintSizeGrip(pDC, nullptr, CRect(504, 80, 520, 96));
}

// Tabs left of the active one first, from the last, then the active one: a
// tab window's order, so that neighbours overlap as the style wants.
void PaintTabStrip(CVrxPVisualManager* pLook, CDC* pDC, CVrxPBaseTabWnd& tabs, int nWidth, int nStep)
{
    pLook->PaintTabAreaBackground(pDC, tabs.tabArea, &tabs);
    // The active tab has to be a valid index into the tabs; it is painted whether or not the loop
    // has met it.
    const int nCount = static_cast<int>(tabs.tabs.size());
    // In a tab window's inks: button text, and window text for the active tab.
    pDC->SetTextColor(VrxPGlobals().colorButtonText);
    // The value -1 stands for the active tab, painted last. With three tabs and tab 1 active, i =
    // 2 paints tab 2, i = 1 is skipped, i = 0 paints tab 0, and i = -1 paints tab 1 over both
    // neighbours.
    for (int i = nCount - 1; i >= -1; i--)
    {
        const int nIndex = i >= 0 ? i : tabs.activeTab;
        if (i >= 0 && i == tabs.activeTab)
            continue;
        if (i < 0)
            pDC->SetTextColor(VrxPGlobals().colorWindowText);
        // Whether neighbours overlap follows from width and step. From left edge 260 with width
        // 100 and step 70, tab 0 spans 260 to 360 and tab 1 330 to 430, sharing 30 pixels; width
        // 76 with step 80 leaves a gap of 4.
        const CRect rectTab(tabs.tabArea.left + nStep * nIndex, tabs.tabArea.top,
                            tabs.tabArea.left + nStep * nIndex + nWidth, tabs.tabArea.bottom);
        // Drawing the label is left to the look, so tab texts add nothing to the ink list.
        pLook->PaintTab(pDC, rectTab, nIndex, nIndex == tabs.activeTab, &tabs);
    }
}

// Fills in by hand the layout a tab window needs for painting. Labels are appended to what is
// there, so it expects a newly made object.
void SetUpTabs(CVrxPBaseTabWnd& tabs, int nStyle, CVrxPBaseTabWnd::TabLocation location, const CRect& area,
               std::initializer_list<const char*> labels, int nActive)
{
    tabs.styleCode = nStyle;
    tabs.location = location;
    tabs.tabArea = area;
    tabs.tabAreaHeight = area.Height();
    for (const char* label : labels)
    {
        CVrxPBaseTabWnd::Tab tab;
        tab.label = label;
        tabs.tabs.push_back(tab);
    }
    tabs.activeTab = nActive;
}

void PaintTabSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPBaseTabWnd threeD;
    SetUpTabs(threeD, 0, CVrxPBaseTabWnd::TabsAtTop, LookSampler::TabAreaRect(), {"Output", "Tasks", "Coloured"}, 0);
    // Possible only after SetUpTabs, which creates the tabs; index 2 needs the third label.
    threeD.tabs[2].color = RGB(255, 220, 160);
    PaintTabStrip(pLook, pDC, threeD, 86, 90);

    CVrxPBaseTabWnd flat;
    SetUpTabs(flat, 1, CVrxPBaseTabWnd::TabsAtBottom, CRect(350, 110, 520, 128), {"Sheet 1", "Sheet 2"}, 0);
    PaintTabStrip(pLook, pDC, flat, 90, 70);

    CVrxPBaseTabWnd slanted;
    // The middle tab is active here, so it overlaps a neighbour on each side. The tabs span 10 to
    // 110, 80 to 180 and 150 to 250, and the last one ends exactly at the area's edge.
    SetUpTabs(slanted, 4, CVrxPBaseTabWnd::TabsAtBottom, CRect(10, 138, 250, 158), {"One", "Two", "Three"}, 1);
    PaintTabStrip(pLook, pDC, slanted, 100, 70);
    CVrxPBaseTabWnd straight;
    // The header promises that the first tab of this strip is active, so the last argument has to
    // stay 0.
    SetUpTabs(straight, 5, CVrxPBaseTabWnd::TabsAtTop, LookSampler::StraightTabAreaRect(), {"One", "Two", "Three"}, 0);
    straight.tabs[2].color = RGB(200, 230, 255);
    PaintTabStrip(pLook, pDC, straight, 100, 70);

    CVrxPBaseTabWnd stepped;
    SetUpTabs(stepped, 6, CVrxPBaseTabWnd::TabsAtBottom, CRect(10, 166, 250, 188), {"Page", "Steps", "More"}, 0);
    PaintTabStrip(pLook, pDC, stepped, 76, 80);
    CVrxPBaseTabWnd steppedTop;
    SetUpTabs(steppedTop, 7, CVrxPBaseTabWnd::TabsAtTop, CRect(260, 166, 510, 188), {"Page", "Steps", "More"}, 1);
    steppedTop.tabs[2].color = RGB(255, 220, 160);
    PaintTabStrip(pLook, pDC, steppedTop, 76, 80);
}

void PaintMenuSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    const CRect rectMenu(10, 196, 170, 306);
    // The inside is filled here before the look adds the frame, title and items on top.
    pDC->FillRect(&rectMenu, &globals.brushBarFace);
    pLook->PaintMenuFrame(pDC, nullptr, rectMenu);
    const COLORREF colorTitle = pLook->PaintMenuTitle(pDC, CRect(12, 198, 168, 218));
    Label(pDC, "Menu title", CRect(16, 198, 168, 216), colorTitle, DT_LEFT);
    const CRect rectItem(14, 224, 166, 242);
    COLORREF colorItem = 0;
    pLook->PaintMenuItemHighlight(pDC, nullptr, rectItem, &colorItem);
    CVrxPToolbarButton item;
    Label(pDC, "Highlighted item", CRect(38, 224, 166, 242), pLook->QueryMenuItemTextColor(&item), DT_LEFT);
    const CRect rectRare(14, 246, 166, 264);
    pLook->PaintRarelyUsedBand(pDC, rectRare);
    Label(pDC, "Rarely used", CRect(38, 246, 166, 264), globals.colorBarText, DT_LEFT);
    pLook->PaintShowAllButton(pDC, CRect(14, 268, 166, 282), 0);
    pLook->PaintDropDownArrow(pDC, CRect(14, 284, 166, 302), FALSE);
}

void PaintFrameSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    for (int nMode = 0; nMode < 3; nMode++)
    {
        CVrxPMiniFrameWnd frame;
        // The look receives the frame object, so the mode must be set before the border is
        // painted.
        frame.pendingDockMode = nMode;
        const CRect rect(190 + 60 * nMode, 196, 240 + 60 * nMode, 246);
        pDC->FillSolidRect(&rect, globals.colorBarFace);
        pLook->PaintMiniFrameBorder(pDC, &frame, rect, CRect(4, 4, 4, 4));
        // The frame's pane covers what the border leaves inside.
        CRect rectPane = rect;
        // The inset has to equal the border widths passed above: a smaller one would cover part of
        // the border. For the first frame the pane is (194, 200, 236, 242).
        rectPane.DeflateRect(4, 4);
        pDC->FillSolidRect(&rectPane, globals.colorBarFace);
    }
    // A floating toolbar: its frame and its caption.
    const CRect rectFloating(530, 340, 700, 392);
    CVrxPMiniFrameWnd floating;
    pDC->FillSolidRect(&rectFloating, globals.colorBarFace);
    pLook->PaintFloatingToolbarBorder(pDC, &floating, rectFloating, CRect(3, 3, 3, 3));
    // Lies 3 pixels inside the frame, matching the border widths given to the look.
    const CRect rectCaption(533, 343, 697, 361);
    const COLORREF colorCaption = pLook->PaintMiniFrameCaption(pDC, rectCaption, &floating, TRUE);
    Label(pDC, "Floating toolbar", CRect(537, 343, 697, 361), colorCaption, DT_LEFT);

    CVrxPHeaderCtrl header;
    CRect rectHeader(190, 256, 290, 276);
    pLook->PaintHeaderBackground(&header, pDC, rectHeader);
    pLook->PaintHeaderItem(&header, pDC, &rectHeader, FALSE, FALSE);
    Label(pDC, "Name", CRect(196, 256, 260, 276), globals.colorBarText, DT_LEFT);
    // The arrow starts at 270, to the right of the label's cell, which ends at 260, so the two do
    // not touch.
    CRect rectArrow(270, 262, 280, 270);
    pLook->PaintHeaderSortArrow(&header, pDC, &rectArrow, TRUE);
    CRect rectPressed(292, 256, 360, 276);
    pLook->PaintHeaderBackground(&header, pDC, rectPressed);
    pLook->PaintHeaderItem(&header, pDC, &rectPressed, TRUE, FALSE);
    Label(pDC, "Size", rectPressed, globals.colorBarText);
    pLook->PaintPlusMinusBox(pDC, CRect(190, 284, 199, 293), FALSE, globals.colorBarShade);
    pLook->PaintPlusMinusBox(pDC, CRect(204, 284, 213, 293), TRUE, globals.colorBarShade);

    const char* keys[3] = {"7", "8", "9"};
    for (int nState = 0; nState < 3; nState++)
    {
        // The state picks both the column and the digit, so there must be as many keys as states.
        // The keys start at x 380, 412 and 444.
        const CRect rectKey(380 + 32 * nState, 196, 408 + 32 * nState, 220);
        pLook->PaintCalculatorButton(pDC, rectKey, nullptr, nState, 0, nullptr);
        Label(pDC, keys[nState], rectKey, globals.colorBarText);
    }
    const CRect rectDisplay(380, 226, 500, 246);
    pLook->PaintCalculatorDisplay(pDC, rectDisplay, nullptr, FALSE, nullptr);
    // The trailing blanks count in the measured extent, so the noted ink is wider than the visible
    // characters.
    Label(pDC, "0.  ", rectDisplay, globals.colorWindowText, DT_RIGHT);
    pLook->PaintBrowseButton(pDC, CRect(480, 256, 500, 276), nullptr, 0, nullptr);
    CVrxPMenuGlyphs::DrawGlyphCentered(pDC, CVrxPMenuGlyphs::arrowDown, CRect(480, 256, 500, 276),
                                       CVrxPMenuGlyphs::black);
    CVrxPToolBoxButton tool;
    tool.checked = TRUE;
    CRect rectTool(380, 256, 470, 276);
    pLook->PaintToolItemFace(pDC, rectTool, &tool);
    pLook->PaintToolItemBorder(pDC, &rectTool, &tool, 0);
    Label(pDC, "Pointer", rectTool, globals.colorBarText);
    pLook->PaintTearOffCaption(pDC, CRect(380, 284, 500, 292), TRUE);
    // The button of a pane hidden at the bottom edge, as its bar shows it.
    const CRect rectHidden(380, 296, 470, 318);
    // Bar and pane are declared before the button made with them, so they are destroyed after it.
    CVrxPAutoHideToolBar hiddenBar;
    CVrxPDockingControlBar hiddenPane;
    CVrxPAutoHideButton hidden;
    hidden.Create(&hiddenBar, &hiddenPane, CBRS_ALIGN_BOTTOM);
    pLook->PaintAutoHideButtonFace(pDC, rectHidden, &hidden);
    pLook->PaintAutoHideButtonFrame(pDC, rectHidden, CRect(1, 0, 1, 2), &hidden);
    Label(pDC, "Hidden", rectHidden, pLook->QueryAutoHideButtonTextColor(&hidden));
}

// A group caption's name: between its icon or expand box and its button.
void NoteCaptionInk(const CTasksPaneGroupItem& group)
{
    // This is a computed cell, not a measured text, because the look places the name itself. For
    // the caption (536, 116, 704, 141), whose height is 25, the ink is (560, 119, 679, 138).
    const CRect& rect = group.captionRect;
    NoteInk(static_cast<LPCTSTR>(group.name), CRect(rect.left + 24, rect.top + 3, rect.right - rect.Height(), rect.bottom - 3));
}

void PaintTasksPaneSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    CVrxPGlobals& globals = VrxPGlobals();
    CRect rectPane = LookSampler::TasksPaneRect();
    pLook->PaintTasksPaneBackground(pDC, rectPane);
    pLook->PaintTasksPaneBorder(pDC, &rectPane);

    // The groups and tasks below hold plain pointers to their pane and group, so these locals must
    // stay alive until the last paint call that uses them.
    CVrxPTasksPane pane;
    CTasksPaneGroupItem special;
    special.pane = &pane;
    special.captionRect = CRect(rectPane.left + 6, rectPane.top + 6, rectPane.right - 6, rectPane.top + 31);
    special.name = "Common tasks";
    special.special = TRUE;
    // A system icon loaded with a null instance is shared, so it is not destroyed here.
    special.icon = ::LoadIcon(NULL, IDI_INFORMATION);
    special.iconSize = CSize(globals.smallIconWidth, globals.smallIconHeight);
    pLook->PaintTaskGroupCaption(pDC, &special, TRUE, FALSE, TRUE);
    NoteCaptionInk(special);
    // The height of 72 holds four rows of 16 with 4 pixels above and below: the area runs from y
    // 141 to 213, the rows from 145 to 209. A further row needs a larger area.
    CRect rectGroup(special.captionRect.left, special.captionRect.bottom, special.captionRect.right,
                    special.captionRect.bottom + 72);
    // The tasks pane paints every group's area as a plain group's.
    pLook->PaintTaskGroupBackground(pDC, rectGroup, FALSE);
    pLook->PaintTaskGroupFrame(pDC, rectGroup, TRUE, FALSE);
    // A hot command, a disabled one, a separator and a bold label.
    const char* texts[4] = {"Open a file", "Close it", "", "A bold label"};
    for (int i = 0; i < 4; i++)
    {
        CTasksPaneTaskItem task;
        task.group = &special;
        task.rect =
            CRect(rectGroup.left + 12, rectGroup.top + 4 + 16 * i, rectGroup.right - 4, rectGroup.top + 20 + 16 * i);
        task.text = texts[i];
        // The first two rows are commands, with ids 100 and 101; the separator and the bold label
        // get 0.
        task.commandId = i < 2 ? 100 + static_cast<UINT>(i) : 0;
        task.enabled = i != 1;
        task.separator = i == 2;
        task.bold = i == 3;
        pLook->PaintTask(pDC, &task, nullptr, i == 0, 0);
        // The look lays out the text inside the row, so the whole row is noted as ink. The
        // separator shows no text and is left out.
        if (!task.separator)
            NoteInk(texts[i], task.rect, !task.enabled);
    }

    CTasksPaneGroupItem plain;
    plain.pane = &pane;
    // Each caption is placed from what lies above it: 8 pixels of gap, then 25 of height. This one
    // covers y 221 to 246 and the toolbox page 254 to 279, which leaves room for the scroll button
    // at 300.
    plain.captionRect = CRect(rectGroup.left, rectGroup.bottom + 8, rectGroup.right, rectGroup.bottom + 33);
    plain.name = "Details";
    plain.collapsed = TRUE;
    pLook->PaintTaskGroupCaption(pDC, &plain, FALSE, FALSE, TRUE);
    NoteCaptionInk(plain);

    CVrxPToolBoxEx toolBox;
    CTasksPaneGroupItem page;
    // Pointing at a toolbox instead of the tasks pane is what marks this group as a toolbox page;
    // no flag is set on the group.
    page.pane = &toolBox;
    page.captionRect = CRect(plain.captionRect.left, plain.captionRect.bottom + 8, plain.captionRect.right,
                             plain.captionRect.bottom + 33);
    page.name = "Toolbox page";
    pLook->PaintTaskGroupCaption(pDC, &page, FALSE, FALSE, TRUE);
    NoteCaptionInk(page);

    CRect rectScroll(rectPane.left + 6, rectPane.bottom - 20, rectPane.right - 6, rectPane.bottom - 6);
    pLook->PaintTasksPaneScrollButton(pDC, &rectScroll, 0, CVrxPMenuGlyphs::arrowDown, TRUE);
}

// The outlook window's 2003 layout: the active page's caption, the page,
// the splitter bar and a page button below it.
void PaintOutlookSamples(CVrxPVisualManager* pLook, CDC* pDC)
{
    const CRect rectAll = LookSampler::OutlookPaneRect();
    const CRect rectCaption(rectAll.left, rectAll.top, rectAll.right, rectAll.top + 20);
    // Starts as the button text colour, which remains in use if the look does not write another
    // one.
    COLORREF colorCaption = VrxPGlobals().colorButtonText;
    pLook->PaintOutlookPageCaption(pDC, rectCaption, &colorCaption);
    Label(pDC, "Shortcuts", rectCaption, colorCaption);
    const CRect rectSplitter = LookSampler::OutlookSplitterRect();
    CRect rectPageButton(rectAll.left, rectSplitter.bottom, rectAll.right, rectAll.bottom);
    COLORREF colorPageButton = VrxPGlobals().colorButtonText;
    pLook->PaintPushButtonFace(pDC, &rectPageButton, FALSE, FALSE, &colorPageButton);
    pLook->PaintPushButtonFrame(pDC, &rectPageButton, FALSE, FALSE);
    Label(pDC, "Folders", rectPageButton, colorPageButton);

    CVrxPOutlookBarPane pane;
    // The parts meet edge to edge: caption 330 to 350, pane 350 to 402, splitter 402 to 410, page
    // button 410 to 430. The three buttons of 16 fill the pane from 352 to 400.
    const CRect rectPane(rectAll.left, rectCaption.bottom, rectAll.right, rectSplitter.top);
    pLook->PaintBarBackground(pDC, &pane, rectPane, rectPane);
    // A highlighted button, a plain one and a disabled one.
    const char* texts[3] = {"Inbox", "Calendar", "Archive"};
    for (int i = 0; i < 3; i++)
    {
        CVrxPOutlookButton button;
        // Disabled is told by the style and highlighted by the state, so each has to reach both
        // the painting calls and the colour query.
        button.style = i == 2 ? CVrxPToolbarButton::styleDisabled : 0;
        const int nState = i == 0 ? CVrxPVisualManager::stateHighlighted : 0;
        const CRect rect(rectPane.left + 30, rectPane.top + 2 + 16 * i, rectPane.right - 30,
                         rectPane.top + 18 + 16 * i);
        pLook->PaintButtonFace(pDC, &button, rect, nState);
        pLook->PaintButtonFrame(pDC, &button, rect, nState);
        Label(pDC, texts[i], rect, pLook->QueryButtonTextColor(&button, nState), DT_CENTER, i == 2);
    }
    pLook->PaintOutlookPageButton(pDC, rectSplitter);

    const CRect rectSheet(180, 330, 340, 348);
    // The argument is evaluated before Label runs, so the item is painted first and the text lands
    // on top of it in the answered colour.
    Label(pDC, "Selected sheet", rectSheet, pLook->PaintSheetListItem(pDC, nullptr, rectSheet, TRUE, TRUE));
    // A row of the customise dialog's command list, in the list's own
    // coordinates: a look may start the selection at the list's left edge.
    const CRect rectRow = LookSampler::CustomizeRowRect();
    // Moves x = 0 to the row's left edge, 180, so the rectangle 0 to 160 shows at 180 to 340.
    // Label converts its ink back, which keeps the list in client coordinates.
    const CPoint oldOrigin = pDC->OffsetViewportOrg(rectRow.left, 0);
    const CRect rectInList(0, rectRow.top, rectRow.Width(), rectRow.bottom);
    Label(pDC, "Customize selection", rectInList, pLook->PaintCustomizeSelection(pDC, rectInList, TRUE));
    // Without this the samples below would be painted 180 pixels too far right.
    pDC->SetViewportOrg(oldOrigin);

    CVrxPBaseControlBar slider;
    slider.barStyle = 0x2000;
    pLook->PaintSliderBackground(pDC, &slider, CRect(350, 330, 520, 336), TRUE);
    const CRect rectAppBar(350, 344, 520, 398);
    // The frame comes first and the caption sits 4 pixels inside it. The caption's text is handed
    // to the look, so no ink is noted for it.
    pLook->PaintAppBarFrame(pDC, nullptr, rectAppBar, CRect(4, 4, 4, 4));
    pLook->PaintAppBarCaption(pDC, nullptr, CRect(354, 348, 516, 366), "Application bar");
}
} // namespace

BOOL LookSampler::Create(CWnd* pParent, const CRect& rect)
{
    // The rectangle only places the window; the picture keeps its fixed size and its origin at the
    // top left. The result is zero if the window could not be made.
    return CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), "", WS_CHILD | WS_VISIBLE, rect, pParent, 1);
}

const std::vector<LookSampler::Ink>& LookSampler::Inks()
{
    // A reference to the live list: the next paint clears and refills it, so a caller comparing
    // two paints has to copy the first result.
    return SampledInks();
}

void LookSampler::PaintSamples(CDC* pDC)
{
    // Without this the list would grow with each paint and keep places from an earlier look.
    SampledInks().clear();
    // Fetched anew for each paint, so a switched look shows at the next repaint.
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const CRect rectAll(0, 0, width, height);
    pLook->PaintBarBackground(pDC, nullptr, rectAll, rectAll);
    CVrxPBaseControlBar bar;
    pLook->PaintBarGripper(pDC, GripperRect(), TRUE, &bar);
    pLook->PaintSeparator(pDC, &bar, CRect(22, 10, 30, 50), TRUE);
    // Saved before the shared font is selected, so that RestoreDC takes it out again along with
    // the text mode and colours.
    const int nSaved = pDC->SaveDC();
    pDC->SelectObject(&VrxPGlobals().fontRegular);
    // Keeps the text from filling its cell with the background colour over what the look has
    // painted.
    pDC->SetBkMode(TRANSPARENT);
    PaintCaptionSamples(pLook, pDC);
    PaintBarSamples(pLook, pDC);
    PaintControlSamples(pLook, pDC);
    PaintToolbarButtonSamples(pLook, pDC);
    PaintTabSamples(pLook, pDC);
    PaintMenuSamples(pLook, pDC);
    PaintFrameSamples(pLook, pDC);
    PaintTasksPaneSamples(pLook, pDC);
    PaintOutlookSamples(pLook, pDC);
    pDC->RestoreDC(nSaved);
}

LRESULT LookSampler::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
    {
        // Drawn off screen and put on it at once: every call on the
        // window's own DC costs a trip to the display.
        CPaintDC dc(this);
        if (m_offscreen.GetSafeHdc() == NULL)
        {
            // The bitmap is made to match the window's DC: a new memory DC holds a monochrome
            // bitmap, and one made to match that would have no colours.
            if (!m_offscreen.CreateCompatibleDC(&dc) || !m_offscreenBitmap.CreateCompatibleBitmap(&dc, width, height))
            {
                // Leaves the handle null, so this paint goes straight to the window and the next
                // one tries the buffer again.
                m_offscreen.DeleteDC();
                PaintSamples(&dc);
                return 0;
            }
            m_offscreen.SelectObject(&m_offscreenBitmap);
        }
        // Each paint starts from the DC's first state, as on a fresh one.
        const int nSaved = m_offscreen.SaveDC();
        PaintSamples(&m_offscreen);
        m_offscreen.RestoreDC(nSaved);
        dc.BitBlt(0, 0, width, height, &m_offscreen, 0, 0, SRCCOPY);
        return 0;
    }
    // Answers that the background is done: the copied picture covers it, and erasing first would
    // flicker.
    if (message == WM_ERASEBKGND)
        return 1;
    return CWnd::WindowProc(message, wParam, lParam);
}
