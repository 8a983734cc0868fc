#pragma once

// The image editor's tool palette: a fixed bar of the dialog with its own
// (locked) images, whose buttons wrap three to a row. Its frame in the
// dialog is sized for unpadded buttons, whatever the look adds.

#include "toolbars/CVrxPToolBar.h"

class CVrxPEditorToolBar : public CVrxPToolBar
{
    DECLARE_DYNAMIC(CVrxPEditorToolBar)
public:
    static constexpr int buttonsPerRow = 3;

    BOOL AllowsButtonPadding() const override { return FALSE; }

protected:
    int WrapLength(const CRect& rectClient) const override;
};
