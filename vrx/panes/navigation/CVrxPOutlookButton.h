#pragma once

// A button of an outlook bar pane: a large image with its label under it,
// drawn light-on-dark by the looks rather than as a toolbar button.

#include "toolbars/CVrxPToolbarButton.h"

class CVrxPOutlookBarPane;

class CVrxPOutlookButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPOutlookButton)
public:
    // Padding around the image and between it and the label.
    static constexpr int imageMargin = 5;
    static constexpr int labelGap = 2;

    void AssignFrom(const CVrxPToolbarButton& other) override;

    // The size in a column (bVertical) or a row against the available width
    // and the image height; also says whether the label fits.
    CSize Measure(CDC& dc, int nWidth, int nImageHeight, BOOL bVertical);
    // In a column the image stands centred above the label, in a row left of
    // it; on a high-colour background a highlighted image is lightened,
    // else it gets the button's border.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;

    CVrxPOutlookBarPane* pane = nullptr;
    int imageWidth = 0;
    int imageHeight = 0;
    BOOL labelFits = TRUE;

    // An outlook button belongs on an outlook bar pane only.
    BOOL CanDropOnto(CVrxPToolBar* pBar) override;
    // The pane it is attached to draws it; on any other bar it has none.
    void AttachToParent(CWnd* pParent) override;

private:
    // The wrapped label's height at the width.
    int LabelHeight(CDC& dc, int nWidth) const;
};
