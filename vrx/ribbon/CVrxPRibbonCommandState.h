#pragma once

// The command-update item of a ribbon element: an update handler's Enable,
// SetCheck and SetText land on the element it is run for, which is told of
// a changed flag and redraws what changed.

#include "app/CCmdUI.h"

class CVrxPBaseRibbonElement;

class CVrxPRibbonCommandState : public CCmdUI
{
public:
    // The element being asked about; set only for the length of one update.
    CVrxPBaseRibbonElement* element = nullptr;

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;
};
