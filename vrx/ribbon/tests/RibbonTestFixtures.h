#pragma once

// What the ribbon tests share: a device context with a fixed font, image
// lists of known sizes, an element of fixed size, and a top-level window
// that notes the commands it receives, hosting a ribbon bar.

#include "gdi/CDC.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "gdi/CFont.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"

#include <vector>

// A memory DC of the screen with a 13-pixel sans serif font selected.
class FixedFontDC : public CDC
{
public:
    FixedFontDC();
    ~FixedFontDC() override;
    // The text's extent in this DC.
    CSize Extent(LPCTSTR lpszText);

private:
    CFont m_font;
    CFont* m_pOldFont;
};

// nCount square images of nSize pixels, each of its own colour.
void AppendStrip(CVrxPToolbarImageList& list, int nSize, int nCount);

// Four small (16 x 16) and four large (32 x 32) images.
void FillImages(CVrxPRibbonCategory& category);

// The key goes down and up; it arrives with the next messages run.
void TapKey(WORD vk);

// The pointer goes to the point and the left button clicks there; the
// click arrives with the next messages run.
void ClickAt(CPoint point);

// An element of a fixed size that may refuse the column layout.
class FixedElement : public CVrxPBaseRibbonElement
{
public:
    FixedElement(CSize size, BOOL bFitsColumns = TRUE) : m_size(size), m_bFitsColumns(bFitsColumns) {}
    CSize RegularSize(CDC*) override { return m_size; }
    BOOL FitsColumnLayout() const override { return m_bFitsColumns; }
    void Paint(CDC*) override {}

private:
    CSize m_size;
    BOOL m_bFitsColumns;
};

// A top-level window that notes the id of every WM_COMMAND it receives. A
// sent command is noted before the sender goes on; a posted one only once
// the queue runs. It counts the ribbon's category changes and customise
// requests too, and notes the system commands it gets instead of running
// them.
class CommandLogWindow : public CWnd
{
public:
    std::vector<UINT> commands;
    std::vector<UINT> sysCommands;
    int categoryChanges = 0;
    int customiseRequests = 0;
    // Non-zero: the window customises the ribbon itself.
    LRESULT customiseAnswer = 1;

    BOOL Create(const CRect& rect);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A logging window with a ribbon bar filling its client area.
class RibbonHost
{
public:
    RibbonHost();
    ~RibbonHost();
    // The bar holds the category; a fresh one has image lists filled.
    CVrxPRibbonCategory* AddCategory(LPCTSTR lpszName);
    // Lays the bar out at the window's client width.
    void Layout();
    // An element's centre, or a point inside it, on the screen.
    CPoint ScreenPoint(const CVrxPBaseRibbonElement& element, CPoint offset = CPoint(0, 0)) const;
    // Puts the pointer below and right of the window, over nothing of it.
    void PointerAway();

    CommandLogWindow window;
    CVrxPRibbonBar bar;
};

// Stands in for the library's context menus: notes the items of the menu it
// is asked to show and whether it was to keep other popups open, and
// chooses the one with the given text (none when no item has it), without a
// loop of its own.
class ChoosingMenuManager : public CVrxPContextMenuManager
{
public:
    struct Item
    {
        CString text;
        BOOL bChecked;
    };
    UINT TrackPopup(HMENU hPopup, int x, int y, CWnd* pOwner, BOOL bPlacement) override;
    BOOL Offers(LPCTSTR lpszText) const;
    BOOL IsChecked(LPCTSTR lpszText) const;

    std::vector<Item> items;
    CString choice;
    int shown = 0;
    // Whether the last menu was to leave other open popups alone.
    BOOL keptOtherPopups = FALSE;
};
