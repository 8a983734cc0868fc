#pragma once

// One tool of a toolbox page. The looks draw it from its highlighted flag
// (the hot item) and its checked flag, which is the selection.

#include "panes/navigation/CVrxPToolBoxButton.h"
#include "strings/CRect.h"
#include "strings/CString.h"

class CDC;
class CVrxPToolbarImageList;

class CVrxPToolBoxItem : public CVrxPToolBoxButton
{
public:
    CVrxPToolBoxItem(LPCTSTR lpszLabel, int nToolId, int nImage) : label(lpszLabel), toolId(nToolId), image(nImage) {}
    ~CVrxPToolBoxItem() override = default;

    // In the rectangle: the look's face and border, the image, and in the
    // list form the label right of the image. The page has begun drawing
    // from the images.
    virtual void Draw(CDC* pDC, CVrxPToolbarImageList* pImages, CSize imageSize, BOOL bWithLabel);

    CString label;
    // Page client coordinates; empty while the item is scrolled out.
    CRect rect;
    int toolId;
    int image;
};
