#pragma once

// The library's rebar bar: its rebar control is the bar's own window, so band
// messages go to it, and its control id identifies it.

#include "windows/CWnd.h"

#include <vector>

class CVrxPReBar : public CWnd
{
    DECLARE_DYNAMIC(CVrxPReBar)
public:
    // The windows the bands hold, in band order.
    std::vector<CWnd*> GetBandWindows() const;
};
