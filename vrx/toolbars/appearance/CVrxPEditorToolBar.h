#pragma once

// The image editor's tool palette: a fixed bar of the dialog with its own
// (locked) images, whose buttons wrap three to a row.

#include "toolbars/CVrxPToolBar.h"

class CVrxPEditorToolBar : public CVrxPToolBar
{
    DECLARE_DYNAMIC(CVrxPEditorToolBar)
public:
    static constexpr int buttonsPerRow = 3;

protected:
    int WrapLength(const CRect& rectClient) const override;
};
