#pragma once

// The image editor's tool palette: a fixed bar of the dialog with its own
// (locked) images, whose buttons wrap three to a row.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"

class CVrxPEditorToolBar : public CVrxPToolBar
{
    DECLARE_DYNAMIC(CVrxPEditorToolBar)
public:
    static constexpr int buttonsPerRow = 3;

    CVrxPEditorToolBar();
    ~CVrxPEditorToolBar() override;

protected:
    int WrapLength(const CRect& rectClient) const override;

private:
    CVrxPToolbarImageList m_images;
};
