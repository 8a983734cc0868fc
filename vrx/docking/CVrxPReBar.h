#pragma once

// The library's rebar bar: its rebar control is the bar's own window, so band
// messages go to it, and its control id identifies it.

#include "windows/CWnd.h"

#include <atomic>
#include <vector>

class CVrxPReBar : public CWnd
{
    DECLARE_DYNAMIC(CVrxPReBar)
public:
    CVrxPReBar();
    ~CVrxPReBar() override;

    // The windows the bands hold, in band order.
    std::vector<CWnd*> GetBandWindows() const;
    // While no rebar object exists no window is one, and the stored rebar
    // state need not look through a frame's windows for them.
    static BOOL AnyExists();

private:
    static std::atomic<int> s_nObjects;
};
