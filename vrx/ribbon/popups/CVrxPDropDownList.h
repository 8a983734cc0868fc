#pragma once

// A popup that serves as a drop-down list: its bar is in list mode, so the
// keys stop at the ends and page by the rows shown, and the chosen item
// comes to OnListItemChosen rather than going out as a command.

#include "toolbars/CVrxPPopupMenu.h"

class CVrxPDropDownList : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CVrxPDropDownList)
public:
    CVrxPDropDownList();
    ~CVrxPDropDownList() override;
};
