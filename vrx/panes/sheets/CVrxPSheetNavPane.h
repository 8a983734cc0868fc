#pragma once

// The outlook button pane of a property sheet in the outlook look: button n
// stands for page n, and a click on it turns the sheet to that page.

#include "panes/navigation/CVrxPOutlookBarPane.h"

class CVrxPPropertySheet;

class CVrxPSheetNavPane : public CVrxPOutlookBarPane
{
public:
    explicit CVrxPSheetNavPane(CVrxPPropertySheet* pSheet);

    // Scrolls one step at a time until the button lies wholly inside the
    // client area, or scrolling moves no more.
    void EnsureButtonVisible(int nIndex);

protected:
    void OnClickButton(int nIndex) override;

private:
    CVrxPPropertySheet* m_pSheet;
};
