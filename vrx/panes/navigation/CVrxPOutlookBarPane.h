#pragma once

// One page of an outlook bar: a column of large outlook buttons centred in
// the page, on a colour or a tiled image. When the column is longer than
// the page, two small scroll buttons at the right edge move it by whole
// buttons (or by a page), repeating while held.

#include "panes/CVrxPButton.h"
#include "toolbars/CVrxPToolBar.h"

class CDC;
class CVrxPOutlookButton;

class CVrxPOutlookBarPane : public CVrxPToolBar
{
    DECLARE_SERIAL(CVrxPOutlookBarPane)
public:
    // The scroll buttons' place from the pane's right edge and top or bottom.
    static constexpr int scrollButtonMargin = 5;
    static constexpr int scrollRepeatDelay = 200;
    // While a scroll button is held: scroll again every scrollRepeatDelay.
    static constexpr UINT_PTR scrollUpTimer = 1;
    static constexpr UINT_PTR scrollDownTimer = 2;

    CVrxPOutlookBarPane();
    ~CVrxPOutlookBarPane() override;

    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID, DWORD dwBarFlags);

    // Every pane's images share one list; the first image added fixes its
    // image size.
    static CVrxPToolbarImageList* PaneImages();
    // Drawn on a bitmap filled with the transparent colour (none when it is
    // -1) unless bAlpha keeps the icon's own alpha channel.
    BOOL AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT nCommand, int nPosition = -1, BOOL bAlpha = FALSE);
    int AddBitmapImage(HBITMAP hBitmap);
    BOOL AddButtonWithImage(int nImage, LPCTSTR lpszLabel, UINT nCommand, int nPosition = -1);

    void ScrollUp();
    void ScrollDown();
    void PageUp();
    void PageDown();
    int ScrollOffset() const { return m_nScrollOffset; }
    int FirstVisibleButton() const { return m_nFirstVisible; }
    BOOL CanScrollDown() const { return m_bCanScrollDown; }
    CVrxPButton& UpperScrollButton() { return m_scrollUp; }
    CVrxPButton& LowerScrollButton() { return m_scrollDown; }

    // The image (when set) tiled from the rectangle's top-left corner, else
    // the background colour.
    virtual void DrawBackground(CDC* pDC, const CRect& rect) const;
    BOOL HasHighColorBackground() const { return backImage != NULL && VrxPHighColorScreen(); }
    static BOOL VrxPHighColorScreen();

    CSize CalcBarSize(BOOL bStretch, BOOL bHorizontal) override;
    // A pane lives in its page: it never floats, and keeps only its left or
    // right alignment.
    BOOL CanFloat() const override { return FALSE; }
    void SetBarStyle(DWORD dwStyle) override;
    DWORD GetAlignment() const override { return barStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT); }
    // Only outlook buttons can be dropped on a pane.
    CVrxPToolbarButton* ButtonFromDropData(COleDataObject* pDataObject) override;
    // What changes a button's look is greyed in customise mode: a pane
    // shows every button the same way.
    BOOL PrepareCustomizeMenu(CVrxPToolbarButton* pButton, CMenu* pMenu) override;
    void LayoutButtons() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The column starts at the top again.
    void DeleteAllButtons() override;
    // A pane has no resource: its originals are the buttons the application
    // listed with InsertOriginalItem.
    BOOL CanRestoreOriginal() const override { return !m_originalItems.IsEmpty(); }
    BOOL RestoreOriginalState() override;
    // Stored originals that differ from the pane's in number or order bring
    // the pane's originals back; TRUE then.
    BOOL MergeOriginalItems(const CObList& stored) override;
    // Only outlook buttons may come; over a scroll button the column
    // scrolls one step instead of offering a drop there.
    DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // A pane is a page, not one of the frame's toolbars.
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }

    // Dragged itself, a pane goes to the outlook bar under the cursor as a
    // new page.
    BOOL HitTestDropTarget(int nThreshold, CVrxPBaseControlBar*& pTarget) override;
    // A mouse drag leaves the page only once the cursor is outside it; the
    // outlook bar it leaves is its home, where method 2 brings it back.
    BOOL OnBeforeDock(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    BOOL DockByMethod(CVrxPBaseControlBar* pTarget, const CRect* pRect, int nMethod) override;
    HWND HomeOutlookBar() const { return m_hHomeOutlookBar; }

    // The bitmap resource nID (0: none) tiled over the pane, owned by it
    // and made again when the system colours change; the same id again
    // changes nothing.
    void SetBackgroundImage(UINT nID);
    UINT BackgroundImageId() const { return m_nBackImageId; }

    COLORREF backColor;
    // Painted tiled when set; the pane owns only what SetBackgroundImage
    // loaded.
    HBITMAP backImage = NULL;
    // -1: the look's button text colour (the window text on an image).
    COLORREF textColor = static_cast<COLORREF>(-1);
    COLORREF transparentColor = RGB(255, 0, 255);
    int buttonSpacing = 0;
    // The scroll buttons move by a client height instead of one button.
    BOOL pageScrolling = FALSE;
    // The pane keeps its own colour or image in the looks that otherwise
    // paint it as a toolbar.
    BOOL ownBackground = FALSE;
    // A resize lays the buttons out without the bar's whole relayout (the
    // page window raises it while a command changes its pages' room).
    BOOL layoutOnlyResize = FALSE;

protected:
    void DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages, BOOL bHighlighted,
                       BOOL bFromDisabledList) override;
    CVrxPOutlookButton* OutlookButtonAt(int nIndex) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnSysColorChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    // A press on a scroll button scrolls at once and starts its timer.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CVrxPButton* ScrollButtonAt(CPoint pointScreen);
    void ScrollUpOnce();
    void ScrollDownOnce();
    void LoadBackgroundImage(UINT nID);
    int ButtonsPerPage() const;
    HBITMAP m_hOwnBackImage = NULL;
    UINT m_nBackImageId = 0;
    CVrxPButton m_scrollUp;
    CVrxPButton m_scrollDown;
    int m_nScrollOffset = 0;
    int m_nFirstVisible = 0;
    BOOL m_bCanScrollDown = FALSE;
    HWND m_hHomeOutlookBar = NULL;
};
