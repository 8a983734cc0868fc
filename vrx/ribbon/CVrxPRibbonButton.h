#pragma once

// The ordinary ribbon command: a label, a small and a large image from its
// category's lists (or an icon), an optional popup (a menu handle or owned
// sub-elements), and two sizes: regular (the large image over a label of
// at most two lines) and compact (the small image, with or without the
// label). A split button fires its command from its command part and opens
// its popup only from its menu part.

#include "ribbon/CVrxPBaseRibbonElement.h"

class CVrxPRibbonButton : public CVrxPBaseRibbonElement
{
    DECLARE_DYNCREATE(CVrxPRibbonButton)
public:
    // The drop-down arrows of the menu glyphs.
    static constexpr int glyphArrowDown = 0;
    static constexpr int glyphArrowSmallRight = 1;
    static constexpr int glyphArrowRight = 14;

    CVrxPRibbonButton();
    CVrxPRibbonButton(UINT nID, LPCTSTR lpszLabel, int nSmallImage = -1, int nLargeImage = -1);
    ~CVrxPRibbonButton() override;

    void AssignLabel(LPCTSTR lpszText) override;
    CString ComposeTooltip() const override;
    void AssignDescription(LPCTSTR lpszText) override;
    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    CSize QueryImageSize(int nKind) const override;
    void SetHostWindow(CWnd* pWnd) override;
    BOOL OpensPopup() const override;
    void OpenPopup() override;
    void AttachToCategory(CVrxPRibbonCategory* pCategory) override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void LinkToOriginal(CVrxPBaseRibbonElement* pElement) override;
    int AddToCommandList(CListBox* pList, BOOL bRecursive) override;
    void DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect, BOOL bSelected) override;
    void Paint(CDC* pDC) override;
    void PaintImage(CDC* pDC, BOOL bSmall, CRect rect) override;
    void MeasureLabel(CDC* pDC) override;
    void ResetTextSizes() override;
    BOOL CanStretch() const override;
    CVrxPBaseRibbonElement* ElementWithId(UINT nID) override;
    CVrxPBaseRibbonElement* ElementWithData(DWORD_PTR dwData) override;
    void OnPress(CPoint point) override;
    void OnRelease(CPoint point) override;
    void OnPointerMove(CPoint point) override;

    virtual BOOL AddsSideMargins() const;
    // The looks give a collapsed panel's button a face of its own.
    virtual BOOL IsDefaultPanelButton() const { return FALSE; }
    virtual BOOL IsPlainImage() const;
    virtual BOOL CommandPartHighlighted() const;
    virtual BOOL MenuPartHighlighted() const;
    virtual BOOL KindFlag() const;
    virtual int PaintLabelText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat, COLORREF colorText = (COLORREF)-1);
    virtual void Activate(CPoint point);
    virtual COLORREF PaintFace(CDC* pDC);
    virtual void PaintFrame(CDC* pDC);
    virtual int ImageTextGap() const;

    CRect GetMenuPartRect() const { return m_rectMenuPart; }
    CRect GetCommandPartRect() const { return m_rectCommandPart; }
    BOOL IsVerticallySplit() const { return m_bVerticalSplit; }

    // Setters of the fields that the building interface fills.
    void SetImageIndexes(int nSmall, int nLarge);
    int GetSmallImageIndex() const { return m_nSmallImage; }
    int GetLargeImageIndex() const { return m_nLargeImage; }
    void SetMenu(HMENU hMenu, BOOL bOwnsMenu = FALSE);
    HMENU GetMenu() const { return m_hMenu; }
    void SetRightAlign(BOOL bRight) { m_bRightAlign = bRight; }
    void SetSplit(BOOL bSplit) { m_bSplit = bSplit; }
    BOOL IsSplit() const { return m_bSplit; }
    void SetIcon(HICON hIcon) { m_hIcon = hIcon; }
    HICON GetIcon() const { return m_hIcon; }
    void SetDescriptionInMenu(BOOL bOn) { m_bDescriptionInMenu = bOn; }
    void SetNoDroppedLook(BOOL bOn) { m_bNoDroppedLook = bOn; }
    // The button takes the element and deletes it with itself.
    void AppendSubElement(CVrxPBaseRibbonElement* pElement);
    int SubElementCount() const { return static_cast<int>(m_subElements.GetSize()); }
    CVrxPBaseRibbonElement* SubElementAt(int nIndex) const { return m_subElements[nIndex]; }
    int GetHorizontalMargin() const { return m_nHorzMargin; }
    int GetVerticalMargin() const { return m_nVertMargin; }
    CSize GetLabelSize() const { return CSize(m_nLabelWidth, m_nLabelHeight); }
    CSize GetWrappedSize() const { return CSize(m_nWrappedWidth, m_nWrappedHeight); }

protected:
    void DeleteSubElements();
    // The sub-elements in a ribbon popup, by the button or where the
    // containing panel keeps room for it.
    void OpenSubElementPopup(CWnd* pOwner, CWnd* pParent, const CRect& rectScreen);
    // The layouts and painting read the arrow glyph's cell.
    static CSize ArrowSize();
    void PaintArrow(CDC* pDC, CRect rect, BOOL bMenuMode);

    int m_nLabelWidth;
    int m_nLabelHeight;
    int m_nWrappedWidth;
    int m_nWrappedHeight;
    int m_nSmallImage;
    int m_nLargeImage;
    HMENU m_hMenu;
    BOOL m_bRightAlign;
    BOOL m_bSplit;
    int m_nArrowMargin;
    BOOL m_bOwnsMenu;
    int m_nHorzMargin;
    int m_nVertMargin;
    CRect m_rectMenuPart;
    CRect m_rectCommandPart;
    BOOL m_bVerticalSplit;
    BOOL m_bMenuPartHot;
    BOOL m_bCommandPartHot;
    HICON m_hIcon;
    BOOL m_bKindFlag;
    BOOL m_bNoDroppedLook;
    BOOL m_bDescriptionInMenu;
    CVrxPRibbonElementArray m_subElements;
};
