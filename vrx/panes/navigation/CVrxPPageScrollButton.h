#pragma once

// One of the two scroll buttons an outlook page window shows on its page
// buttons, drawn as a push button of the current look.

#include "panes/CVrxPButton.h"

class CVrxPPageScrollButton : public CVrxPButton
{
    DECLARE_DYNAMIC(CVrxPPageScrollButton)
protected:
    void DrawBackground(CDC* pDC, const CRect& rect) override;
    void DrawBorder(CDC* pDC, CRect& rect, UINT nState) override;
};
