/*
 * Shows a set of images as a grid inside the ribbon, with a column of scroll and menu icons at its
 * right, or as an ordinary button where a grid has no place. RebuildIcons makes the elements,
 * EnsureTexts derives columns and rows from the button's rectangle, and PositionIcons places the
 * visible rows again after each scroll. Clicks arrive in OnIconClicked, which records the chosen
 * image in a store shared by key. OpenPopup reads that store first, so a choice made in one copy
 * reaches the others. Icon drawing runs between BeginIconDrawing and EndIconDrawing, which may be
 * nested.
 */
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonLabel.h"
#include "ribbon/VrxPFollowFaceColor.h"
#include "ribbon/pickers/CVrxPRibbonPaletteIcon.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNCREATE(CVrxPRibbonPaletteButton, CVrxPRibbonButton)

namespace
{
// Each palette's selected image by its key, for every copy of it.
std::map<UINT, int>& SelectionStore()
{
    // Made at the first call, so it does not depend on the order in which static objects are
    // built.
    static std::map<UINT, int> store;
    return store;
}

// Room right of the grid for the navigation column, besides its glyph.
constexpr int navigationRoom = 12;
constexpr int navigationInset = 6;
} // namespace

CVrxPRibbonPaletteButton::CVrxPRibbonPaletteButton()
{
    m_bSplit = FALSE;
}

CVrxPRibbonPaletteButton::CVrxPRibbonPaletteButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage, int nLargeImage)
    : CVrxPRibbonButton(nID, lpszLabel, nSmallImage, nLargeImage)
{
    m_bSplit = FALSE;
}

CVrxPRibbonPaletteButton::~CVrxPRibbonPaletteButton()
{
    DeleteIcons();
}

int CVrxPRibbonPaletteButton::StoredSelection(UINT nKey)
{
    // Looks up without inserting: operator[] would add a 0 for an unknown key, and that would read
    // as the first image being selected.
    std::map<UINT, int>::const_iterator found = SelectionStore().find(nKey);
    return found != SelectionStore().end() ? found->second : -1;
}

UINT CVrxPRibbonPaletteButton::SelectionKey() const
{
    // Buttons that share a selection id share one stored selection. Without such an id the command
    // id is the key.
    return m_nSelectionId != 0 ? m_nSelectionId : m_nID;
}

void CVrxPRibbonPaletteButton::DeleteIcons()
{
    // The button owns its icons and group labels, so pointers got from ImageIcon, NavigationIcon
    // or ElementAtPoint are dead after this.
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        delete m_icons[i];
    }
    m_icons.RemoveAll();
}

void CVrxPRibbonPaletteButton::AddGroup(LPCTSTR lpszCaption, int nFirstImage)
{
    // Groups must be added in rising order of their first image, with no start used twice, because
    // RebuildIcons walks both lists once. The captions show from the next rebuild on.
    m_groupCaptions.Add(lpszCaption);
    m_groupStarts.Add(nFirstImage);
}

CSize CVrxPRibbonPaletteButton::GetCellSize() const
{
    CSize size = m_images.GetImageSize();
    if (!m_bFlatCells)
    {
        // Framed cells leave an inset on both sides of the image, which DrawIcon takes off again.
        size += CSize(2 * cellInset, 2 * cellInset);
    }
    return size;
}

int CVrxPRibbonPaletteButton::ScrollStep() const
{
    return GetCellSize().cy;
}

BOOL CVrxPRibbonPaletteButton::ShowsAsButton() const
{
    return m_pPanelMenuBar != nullptr || m_bCompact || m_bQuickAccess || m_images.GetCount() == 0;
}

void CVrxPRibbonPaletteButton::RebuildIcons()
{
    DeleteIcons();
    INT_PTR nGroup = 0;
    for (int i = 0; i < m_images.GetCount(); ++i)
    {
        // With starts 0 and 8, one label goes before image 0 and one before image 8. A start that
        // never matches holds back the groups after it.
        if (nGroup < m_groupStarts.GetSize() && m_groupStarts[nGroup] == i)
        {
            m_icons.Add(new CVrxPRibbonLabel(m_groupCaptions[nGroup]));
            ++nGroup;
        }
        CVrxPRibbonPaletteIcon* pIcon = new CVrxPRibbonPaletteIcon(this, i);
        pIcon->SetChecked(i == m_nSelected);
        m_icons.Add(pIcon);
    }
    // The navigation icons come after the images, the menu icon last of all; FindDroppedDown
    // relies on that place.
    for (int nIndex : {CVrxPRibbonPaletteIcon::scrollUpIndex, CVrxPRibbonPaletteIcon::scrollDownIndex,
                       CVrxPRibbonPaletteIcon::menuIndex})
    {
        m_icons.Add(new CVrxPRibbonPaletteIcon(this, nIndex));
    }
    // The setters pass these links on just to icons that exist at the time, so new icons must be
    // given the current ones here.
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->AttachToCategory(m_pCategory);
        m_icons[i]->SetHostWindow(m_pHostWnd);
        m_icons[i]->SetPanelMenuBar(m_pPanelMenuBar);
    }
}

CVrxPRibbonPaletteIcon* CVrxPRibbonPaletteButton::ImageIcon(int nImage) const
{
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_icons[i]);
        // The test for negative numbers lets a caller pass -1, the "no selection" value, and get
        // null.
        if (pIcon != nullptr && pIcon->GetIndex() == nImage && nImage >= 0)
        {
            return pIcon;
        }
    }
    return nullptr;
}

CVrxPRibbonPaletteIcon* CVrxPRibbonPaletteButton::NavigationIcon(int nIndex) const
{
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_icons[i]);
        if (pIcon != nullptr && pIcon->GetIndex() == nIndex)
        {
            return pIcon;
        }
    }
    return nullptr;
}

CSize CVrxPRibbonPaletteButton::RegularSize(CDC* pDC)
{
    if (ShowsAsButton())
    {
        return CVrxPRibbonButton::RegularSize(pDC);
    }
    if (m_icons.GetSize() == 0)
    {
        RebuildIcons();
    }
    // The plain button's size supplies the height; the grid decides just the width.
    const CSize sizeButton = CVrxPRibbonButton::RegularSize(pDC);
    const int nImageWidth = m_images.GetImageSize().cx;
    const int nSmallWidth = m_pCategory != nullptr ? m_pCategory->GetImageSize(FALSE).cx : 0;
    int nGridWidth;
    // With small images 16 wide the limit is 24. Images 32 wide get three framed columns, 3 * 32 +
    // 24 = 120; images 24 wide get six flat ones, 6 * 24 = 144. Without a category the limit is 0,
    // so images of any positive width are framed.
    if (nImageWidth > nSmallWidth * 3 / 2)
    {
        nGridWidth = 3 * nImageWidth + 24;
        // GetCellSize, PositionIcons and DrawIcon read this flag, so measuring must come before
        // the layout.
        m_bFlatCells = FALSE;
    }
    else
    {
        nGridWidth = 6 * nImageWidth;
        m_bFlatCells = TRUE;
    }
    return CSize(nGridWidth + CVrxPMenuGlyphs::GetImageSize().cx + navigationRoom, sizeButton.cy);
}

CSize CVrxPRibbonPaletteButton::CompactSize(CDC* pDC)
{
    if (m_bQuickAccess)
    {
        return CVrxPRibbonButton::CompactSize(pDC);
    }
    // Outside the quick access toolbar the compact form is the plain button at its regular size,
    // not a smaller grid.
    return CVrxPRibbonButton::RegularSize(pDC);
}

void CVrxPRibbonPaletteButton::EnsureTexts(CDC* pDC)
{
    CVrxPRibbonButton::EnsureTexts(pDC);
    // Each layout scrolls the grid back to its first row, since the old row number may not fit the
    // new column count.
    m_nFirstRow = 0;
    m_nLastFirstRow = 0;
    const CSize sizeImage = m_images.GetImageSize();
    if (m_icons.GetSize() == 0)
    {
        RebuildIcons();
    }
    const int nGlyph = CVrxPMenuGlyphs::GetImageSize().cx;
    // Empty images are ruled out here because the other branch divides by their size.
    if (ShowsAsButton() || sizeImage.cx <= 0 || sizeImage.cy <= 0)
    {
        m_nColumns = 0;
        m_nRows = 0;
    }
    else
    {
        // A width of 156 with a glyph 12 wide leaves 132, which holds four images 32 wide. A
        // rectangle too narrow for the column gives 0, not a negative count.
        m_nColumns = std::max(0, static_cast<int>((m_rect.Width() - nGlyph - navigationRoom) / sizeImage.cx));
        m_nRows = std::max(0, static_cast<int>(m_rect.Height() / sizeImage.cy));
        // The row count is rounded up: 20 images in 6 columns make 4 rows, so with 3 visible the
        // last first row is 1. The result is negative when there are fewer rows than fit, and the
        // scroll-down icon is then disabled.
        m_nLastFirstRow = m_nColumns > 0 ? (m_images.GetCount() + m_nColumns - 1) / m_nColumns - m_nRows : 0;
    }
    PositionIcons();
    CRect rectColumn = m_rect;
    rectColumn.DeflateRect(2, 2);
    rectColumn.left = rectColumn.right - nGlyph - navigationInset;
    int nTop = rectColumn.top;
    // A column 60 high gives 60 / 3 - 1 = 19: the scroll icons take 0 to 19 and 19 to 38, and the
    // menu icon takes the rest down to 60.
    const int nThird = rectColumn.Height() / 3 - 1;
    for (int nIndex : {CVrxPRibbonPaletteIcon::scrollUpIndex, CVrxPRibbonPaletteIcon::scrollDownIndex,
                       CVrxPRibbonPaletteIcon::menuIndex})
    {
        if (CVrxPRibbonPaletteIcon* pIcon = NavigationIcon(nIndex))
        {
            const int nBottom = nIndex == CVrxPRibbonPaletteIcon::menuIndex ? static_cast<int>(rectColumn.bottom)
                                                                            : nTop + nThird;
            // In button form the navigation icons get empty rectangles, so none keeps a place from
            // an earlier grid layout.
            pIcon->SetElementRect(ShowsAsButton() ? CRect(0, 0, 0, 0)
                                                  : CRect(rectColumn.left, nTop, rectColumn.right, nBottom));
            nTop = nBottom;
        }
    }
}

void CVrxPRibbonPaletteButton::PositionIcons()
{
    CRect rect = m_rect;
    if (!m_bFlatCells)
    {
        rect.DeflateRect(0, cellInset);
    }
    const CSize cell = GetCellSize();
    // Height left over is split above and below the rows: 70 high with two rows of 32 leaves 6, so
    // the grid starts 3 lower.
    const int nOffset = std::max(0, static_cast<int>((rect.Height() - m_nRows * cell.cy) / 2));
    const int nLeft = rect.left + cellInset;
    int nColumn = 0;
    int nRow = 0;
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_icons[i]);
        // Group labels take no cell in the ribbon's grid; they are for the popup.
        if (pIcon == nullptr)
        {
            continue;
        }
        if (pIcon->GetIndex() == CVrxPRibbonPaletteIcon::scrollUpIndex)
        {
            pIcon->SetDisabled(m_nFirstRow == 0);
            continue;
        }
        if (pIcon->GetIndex() == CVrxPRibbonPaletteIcon::scrollDownIndex)
        {
            pIcon->SetDisabled(m_nFirstRow >= m_nLastFirstRow);
            continue;
        }
        if (!pIcon->IsImageIcon())
        {
            continue;
        }
        if (m_nColumns > 0 && nRow >= m_nFirstRow && nRow < m_nFirstRow + m_nRows)
        {
            const int x = nLeft + nColumn * cell.cx;
            const int y = rect.top + (nRow - m_nFirstRow) * cell.cy + nOffset;
            pIcon->SetElementRect(CRect(x, y, x + cell.cx, y + cell.cy));
        }
        else
        {
            // An empty rectangle marks an image as scrolled out of view. ElementAtPoint passes
            // over it, and OnIconClicked takes it as the sign to scroll.
            pIcon->SetElementRect(CRect(0, 0, 0, 0));
        }
        // Hidden images are counted too, or the rows after them would get wrong numbers.
        if (m_nColumns > 0 && ++nColumn == m_nColumns)
        {
            nColumn = 0;
            ++nRow;
        }
    }
}

CVrxPBaseRibbonElement* CVrxPRibbonPaletteButton::ElementAtPoint(CPoint point)
{
    if (ShowsAsButton())
    {
        // The point is not tested in this form. In the grid, a point between the icons gives null,
        // not the button.
        return this;
    }
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        const CRect rect = m_icons[i]->GetElementRect();
        if (!rect.IsRectEmpty() && rect.PtInRect(point))
        {
            return m_icons[i];
        }
    }
    return nullptr;
}

BOOL CVrxPRibbonPaletteButton::OpensPopup() const
{
    return m_images.GetCount() > 0;
}

BOOL CVrxPRibbonPaletteButton::WantsFullHeight() const
{
    return TRUE;
}

UINT CVrxPRibbonPaletteButton::CommandId() const
{
    if (!m_bReportSelection)
    {
        return m_nID;
    }
    // The request to report the selection holds for one call: this one returns the selection id,
    // the next returns the command id again. The flag is cleared in the source button as well, so
    // a copy and its source do not both report it. Calling this just to look at the id uses up the
    // request.
    m_bReportSelection = FALSE;
    if (CVrxPRibbonPaletteButton* pSource = dynamic_cast<CVrxPRibbonPaletteButton*>(m_pSource))
    {
        pSource->m_bReportSelection = FALSE;
    }
    return m_nSelectionId;
}

void CVrxPRibbonPaletteButton::SetHostWindow(CWnd* pWnd)
{
    CVrxPRibbonButton::SetHostWindow(pWnd);
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->SetHostWindow(pWnd);
    }
}

void CVrxPRibbonPaletteButton::AttachToCategory(CVrxPRibbonCategory* pCategory)
{
    CVrxPRibbonButton::AttachToCategory(pCategory);
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->AttachToCategory(pCategory);
    }
}

void CVrxPRibbonPaletteButton::SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar)
{
    CVrxPRibbonButton::SetPanelMenuBar(pMenuBar);
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->SetPanelMenuBar(pMenuBar);
    }
}

void CVrxPRibbonPaletteButton::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    const CVrxPRibbonPaletteButton* pOther = dynamic_cast<const CVrxPRibbonPaletteButton*>(&other);
    if (pOther == nullptr)
    {
        return;
    }
    // Icons go before the images and groups they were built from are replaced, and are rebuilt
    // last, when the image count, group starts and selected image are all in place.
    DeleteIcons();
    pOther->m_images.CopyImagesFrom(m_images);
    m_bFlatCells = pOther->m_bFlatCells;
    m_nSelected = pOther->m_nSelected;
    m_bResizable = pOther->m_bResizable;
    m_nSelectionId = pOther->m_nSelectionId;
    m_nMenuColumns = pOther->m_nMenuColumns;
    m_groupCaptions.Copy(pOther->m_groupCaptions);
    m_groupStarts.Copy(pOther->m_groupStarts);
    RebuildIcons();
}

void CVrxPRibbonPaletteButton::OnIconClicked(CVrxPRibbonPaletteIcon* pIcon)
{
    switch (pIcon->GetIndex())
    {
    case CVrxPRibbonPaletteIcon::menuIndex:
        OpenPopup();
        return;
    case CVrxPRibbonPaletteIcon::scrollDownIndex:
        m_nFirstRow = std::min(m_nFirstRow + 1, m_nLastFirstRow);
        PositionIcons();
        Redraw();
        return;
    case CVrxPRibbonPaletteIcon::scrollUpIndex:
        m_nFirstRow = std::max(m_nFirstRow - 1, 0);
        PositionIcons();
        Redraw();
        return;
    default:
        break;
    }
    // An image was clicked. The check marks are cleared first so that at most one icon stays
    // checked.
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->SetChecked(FALSE);
    }
    m_nSelected = pIcon->GetIndex();
    pIcon->SetChecked(TRUE);
    if (pIcon->GetElementRect().IsRectEmpty() && m_nColumns > 0)
    {
        // Brings a hidden image into view: image 20 in 6 columns is in row 3, but the first row
        // stops at the last one that still fills the grid. The outer limit of 0 covers a negative
        // last first row.
        m_nFirstRow = std::max(0, std::min(m_nSelected / m_nColumns, m_nLastFirstRow));
        PositionIcons();
    }
    Redraw();
    SelectionStore()[SelectionKey()] = m_nSelected;
}

void CVrxPRibbonPaletteButton::SelectIconByIndex(int nIndex)
{
    m_nSelected = nIndex;
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_icons[i]);
        // An index that matches no image clears each check mark. Storing -1 then has the same
        // effect for StoredSelection as having no entry.
        m_icons[i]->SetChecked(pIcon != nullptr && pIcon->IsImageIcon() && pIcon->GetIndex() == nIndex);
    }
    SelectionStore()[SelectionKey()] = nIndex;
    Redraw();
}

void CVrxPRibbonPaletteButton::BeginIconDrawing()
{
    // Paint opens the drawing once and each DrawIcon inside it just raises the depth, so the
    // images are prepared once per pass. An icon drawn alone opens and closes its own.
    if (m_nDrawingDepth++ > 0)
    {
        return;
    }
    m_images.ChangeTransparentColor(VrxPGlobals().colorFace);
    VrxPFollowFaceColor(m_images, m_imagesFace, VrxPGlobals().colorFace);
    m_bDrawingReady = m_images.BeginDraw(m_drawState);
}

void CVrxPRibbonPaletteButton::EndIconDrawing()
{
    // A call without a matching begin is ignored, and an inner one just lowers the depth.
    if (m_nDrawingDepth == 0 || --m_nDrawingDepth > 0)
    {
        return;
    }
    // EndDraw is called just when BeginDraw succeeded.
    if (m_bDrawingReady)
    {
        m_images.EndDraw(m_drawState);
    }
    m_bDrawingReady = FALSE;
}

void CVrxPRibbonPaletteButton::DrawIcon(CDC* pDC, CVrxPRibbonPaletteIcon* pIcon)
{
    CRect rect = pIcon->GetElementRect();
    if (!m_bFlatCells)
    {
        rect.DeflateRect(cellInset, cellInset);
    }
    BeginIconDrawing();
    if (m_bDrawingReady)
    {
        m_images.DrawImage(pDC, rect.left, rect.top, pIcon->GetIndex(), FALSE, m_bDisabled);
    }
    EndIconDrawing();
}

void CVrxPRibbonPaletteButton::CollectPopupItems(CVrxPRibbonElementArray& items)
{
    for (INT_PTR i = 0; i < m_subElements.GetSize(); ++i)
    {
        items.Add(m_subElements[i]);
    }
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        CVrxPRibbonPaletteIcon* pIcon = dynamic_cast<CVrxPRibbonPaletteIcon*>(m_icons[i]);
        // Lets through the group labels and the images but leaves out the navigation icons, which
        // serve the grid in the ribbon.
        if (pIcon == nullptr || pIcon->IsImageIcon())
        {
            items.Add(m_icons[i]);
        }
    }
}

void CVrxPRibbonPaletteButton::OpenPopup()
{
    CWnd* pShowing = FindHostWindow();
    CWnd* pOwner = FindOwnerWindow();
    if (pShowing == nullptr || pOwner == nullptr || !::IsWindow(pShowing->GetSafeHwnd()) ||
        !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return;
    }
    if (m_icons.GetSize() == 0)
    {
        RebuildIcons();
    }
    // The stored selection is applied before the popup is made from this button, so that the popup
    // starts with the latest choice.
    const int nStored = StoredSelection(SelectionKey());
    if (nStored >= 0)
    {
        SelectIconByIndex(nStored);
    }
    const BOOL bInGroup = m_pParentElement != nullptr;
    CVrxPBaseRibbonElement* pOpener = this;
    // For a grid outside a group the menu icon is the opener. The popup is attached to it, and
    // FindDroppedDown looks for it there.
    if (!ShowsAsButton() && !bInGroup)
    {
        if (CVrxPRibbonPaletteIcon* pMenuIcon = NavigationIcon(CVrxPRibbonPaletteIcon::menuIndex))
        {
            pOpener = pMenuIcon;
        }
    }
    CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(this);
    pPopup->AttachRibbonElement(pOpener);
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(&rectScreen);
    const BOOL bFullGallery = !m_bQuickAccess && !bInGroup &&
                              ((!m_bCompact && m_pPanelMenuBar == nullptr) || m_images.GetCount() == 0);
    // A full gallery opens over the grid, a button's popup below it. For a rectangle at (100, 50)
    // that ends at 110, the points are (102, 52) and (100, 110).
    const CPoint point = bFullGallery ? CPoint(rectScreen.left + 2, rectScreen.top + 2)
                                      : CPoint(rectScreen.left, rectScreen.bottom);
    const CSize cell = GetCellSize();
    if (m_nMenuColumns > 0)
    {
        pPopup->PanelMenuBar().SetFixedSize(m_nMenuColumns * cell.cx, 0);
    }
    else if (m_bFlatCells)
    {
        // Flat cells of 16 by 16 give 160 by 144; framed cells of 40 by 40 give 160 by 120 in the
        // other branch.
        pPopup->PanelMenuBar().SetFixedSize(10 * cell.cx, 9 * cell.cy);
    }
    else
    {
        pPopup->PanelMenuBar().SetFixedSize(4 * cell.cx, 3 * cell.cy);
    }
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(CWnd::GetSafeOwner(pOwner), point.x, point.y, nullptr))
    {
        return;
    }
    pOpener->AttachPopupMenu(pPopup);
}

void CVrxPRibbonPaletteButton::Paint(CDC* pDC)
{
    if (ShowsAsButton() || m_nColumns == 0 || m_nRows == 0)
    {
        const BOOL bCompact = m_bCompact;
        // The compact flag is off just while the base class paints, so the button is drawn in its
        // regular form. It must be put back, since ShowsAsButton and the next layout read it.
        m_bCompact = FALSE;
        CVrxPRibbonButton::Paint(pDC);
        m_bCompact = bCompact;
        return;
    }
    CRect rectFrame = m_rect;
    rectFrame.DeflateRect(2, 2);
    CVrxPVisualManager::Instance()->PaintRibbonPaletteButtonFrame(pDC, this, rectFrame);
    // Holds one drawing open around all the icons, so that each DrawIcon call joins it.
    BeginIconDrawing();
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        m_icons[i]->Paint(pDC);
    }
    EndIconDrawing();
}

CVrxPBaseRibbonElement* CVrxPRibbonPaletteButton::FindPressed()
{
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_icons[i]->FindPressed())
        {
            return pFound;
        }
    }
    return CVrxPRibbonButton::FindPressed();
}

CVrxPBaseRibbonElement* CVrxPRibbonPaletteButton::FindDroppedDown()
{
    // The last icon is the menu icon, which holds the popup opened from the grid; a popup opened
    // in button form is found by the base class.
    if (m_icons.GetSize() > 0 && m_icons[m_icons.GetSize() - 1]->PopupOpenFlag())
    {
        return m_icons[m_icons.GetSize() - 1];
    }
    return CVrxPRibbonButton::FindDroppedDown();
}

CVrxPBaseRibbonElement* CVrxPRibbonPaletteButton::FindHighlighted()
{
    if (ShowsAsButton())
    {
        return CVrxPRibbonButton::FindHighlighted();
    }
    for (INT_PTR i = 0; i < m_icons.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_icons[i]->FindHighlighted())
        {
            return pFound;
        }
    }
    // While the grid shows, just its icons can be the highlighted element, so the button does not
    // offer itself.
    return nullptr;
}
