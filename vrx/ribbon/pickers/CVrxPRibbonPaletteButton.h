#pragma once

// A gallery: a ribbon button that shows its image strip as a grid of
// selectable icons with three small buttons at its right (scroll up,
// scroll down, open), and opens the whole grid, with group captions and
// its menu items, in a scrollable popup. The selected image of each
// palette is kept for the process by its key, so every copy of it shows
// the same selection.

#include "collections/CStringArray.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonPaletteIcon;

class CVrxPRibbonPaletteButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonPaletteButton)
public:
    // Space around an image in a cell that is not flat, on each side.
    static constexpr int cellInset = 4;

    CVrxPRibbonPaletteButton();
    CVrxPRibbonPaletteButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage = -1, int nLargeImage = -1);
    ~CVrxPRibbonPaletteButton() override;

    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    void EnsureTexts(CDC* pDC) override;
    CVrxPBaseRibbonElement* ElementAtPoint(CPoint point) override;
    BOOL OpensPopup() const override;
    void OpenPopup() override;
    BOOL WantsFullHeight() const override;
    // The selection command once after a pick in a popup, else the command.
    UINT CommandId() const override;
    void SetHostWindow(CWnd* pWnd) override;
    void AttachToCategory(CVrxPRibbonCategory* pCategory) override;
    void SetPanelMenuBar(CVrxPRibbonPanelMenuBar* pMenuBar) override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void Paint(CDC* pDC) override;
    CVrxPBaseRibbonElement* FindPressed() override;
    CVrxPBaseRibbonElement* FindDroppedDown() override;
    CVrxPBaseRibbonElement* FindHighlighted() override;

    void RebuildIcons();
    void PositionIcons();
    void OnIconClicked(CVrxPRibbonPaletteIcon* pIcon);
    void SelectIconByIndex(int nIndex);
    void DrawIcon(CDC* pDC, CVrxPRibbonPaletteIcon* pIcon);
    // One grid row's height: the popup's scroll bar steps by it.
    int ScrollStep() const;
    void CollectPopupItems(CVrxPRibbonElementArray& items);
    // The image list is prepared once for a pass that draws many icons.
    void BeginIconDrawing();
    void EndIconDrawing();

    CVrxPToolbarImageList& GetImages() { return m_images; }
    CSize GetCellSize() const;
    // Group captions: each names the images from its start index on.
    void AddGroup(LPCTSTR lpszCaption, int nFirstImage);
    void SetSelectionCommandId(UINT nID) { m_nSelectionId = nID; }
    UINT GetSelectionCommandId() const { return m_nSelectionId; }
    BOOL IsReportingSelection() const { return m_bReportSelection; }
    void SetReportSelection(BOOL bOn) { m_bReportSelection = bOn; }
    void SetResizableDropDown(BOOL bOn) { m_bResizable = bOn; }
    BOOL IsResizableDropDown() const { return m_bResizable; }
    void SetMenuColumns(int nColumns) { m_nMenuColumns = nColumns; }
    int GetSelectedIndex() const { return m_nSelected; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetFirstRow() const { return m_nFirstRow; }
    int GetLastFirstRow() const { return m_nLastFirstRow; }
    BOOL HasFlatCells() const { return m_bFlatCells; }
    int GetIconCount() const { return static_cast<int>(m_icons.GetSize()); }
    CVrxPBaseRibbonElement* GetIcon(int nIndex) const { return m_icons[nIndex]; }
    // The image icon that shows image nImage, or null.
    CVrxPRibbonPaletteIcon* ImageIcon(int nImage) const;

    // The process-wide selection of a palette key, -1 when none is kept.
    static int StoredSelection(UINT nKey);

private:
    // In a popup, compact, on the quick access toolbar or without images:
    // shown as a plain button, not as a grid.
    BOOL ShowsAsButton() const;
    UINT SelectionKey() const;
    void DeleteIcons();
    CVrxPRibbonPaletteIcon* NavigationIcon(int nIndex) const;

    CVrxPRibbonElementArray m_icons;
    CStringArray m_groupCaptions;
    CArray<int, int> m_groupStarts;
    UINT m_nSelectionId = 0;
    // Mutable: reading the command id consumes it.
    mutable BOOL m_bReportSelection = FALSE;
    CVrxPToolbarImageList m_images;
    // The face colour the images last built their derived images for.
    COLORREF m_imagesFace = static_cast<COLORREF>(-1);
    int m_nColumns = 0;
    int m_nRows = 0;
    BOOL m_bFlatCells = FALSE;
    int m_nFirstRow = 0;
    int m_nLastFirstRow = 0;
    int m_nSelected = 0;
    BOOL m_bResizable = FALSE;
    int m_nMenuColumns = -1;
    int m_nDrawingDepth = 0;
    CVrxPImageDrawState m_drawState;
    BOOL m_bDrawingReady = FALSE;
};
