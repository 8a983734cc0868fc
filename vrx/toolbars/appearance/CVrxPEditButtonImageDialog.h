#pragma once

// Paints one toolbar button image pixel by pixel: a zoomed canvas, a tool
// palette (pencil, fill, pick colour, line, rectangle, ellipse, copy, paste,
// clear), a colour bar and a preview at the real size. The bitmap is
// changed in place; OK or Cancel only tells the caller whether to take it.

#include "gdi/CBitmap.h"
#include "panes/CVrxPDialog.h"
#include "panes/colours/CVrxPColorBar.h"
#include "strings/CRect.h"
#include "toolbars/appearance/CVrxPEditorToolBar.h"
#include "toolbars/appearance/CVrxPImageCanvas.h"

class CCmdUI;

class CVrxPEditButtonImageDialog : public CVrxPDialog
{
    DECLARE_DYNAMIC(CVrxPEditButtonImageDialog)
public:
    // Painted in as the button face: the colour images are keyed on.
    static constexpr COLORREF keyColor = RGB(192, 192, 192);
    static constexpr UINT paletteBarId = 0xE800;
    static constexpr DWORD paletteBarStyle = 0x50402808;
    static constexpr DWORD tooltipStyles = 0x30;
    static constexpr DWORD noBorderOrGripperMask = 0xFFBFF0FF;
    static constexpr int highColorColumns = 5;
    static constexpr int lowColorColumns = 4;
    static constexpr int systemPaletteSize = 16;
    static constexpr int previewFrameGap = 4;

    // nBitsPerPixel -1: the bitmap's own depth.
    CVrxPEditButtonImageDialog(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel = -1);
    ~CVrxPEditButtonImageDialog() override;

    BOOL OnInitDialog() override;
    // Called by the canvas's pick-colour tool.
    void OnPickColor(COLORREF color);
    // The palette caller deletes it.
    static HPALETTE MakeSystemPalette();

    CVrxPImageCanvas& Canvas() { return m_canvas; }
    CVrxPColorBar& ColorBar() { return m_colorBar; }
    CVrxPEditorToolBar& ToolPalette() { return m_toolPalette; }
    const CRect& PreviewImageRect() const { return m_rectPreviewImage; }
    const CRect& PreviewFrameRect() const { return m_rectPreviewFrame; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }

protected:
    void CreateToolPalette();
    void CreateColorBar();
    // A placeholder's client area in dialog coordinates.
    CRect PlaceOf(UINT nID) const;
    void InvalidateImage();

    afx_msg void OnTool(UINT nID);
    afx_msg void OnUpdateTool(CCmdUI* pCmdUI);
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnUpdatePaste(CCmdUI* pCmdUI);
    afx_msg void OnClear();
    afx_msg void OnColorBar();
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    CVrxPImageCanvas m_canvas;
    CBitmap* m_pBitmap;
    int m_nImageWidth;
    int m_nImageHeight;
    int m_nBitsPerPixel;
    CVrxPEditorToolBar m_toolPalette;
    CVrxPColorBar m_colorBar;
    CRect m_rectPreviewFrame;
    CRect m_rectPreviewImage;
};
