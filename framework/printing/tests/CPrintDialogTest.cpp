// The print dialog tells a failure from a cancel however often the same
// failure comes.

#include "printing/CPrintDialog.h"

#include <gtest/gtest.h>

TEST(CPrintDialogTest, TheSameFailureTwiceInARowIsToldBothTimes)
{
    // A dialog whose template cannot be found fails before it shows.
    CPrintDialog dialog;
    dialog.m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    dialog.m_pd.hInstance = ::GetModuleHandle(NULL);
    dialog.m_pd.lpPrintTemplateName = "NO SUCH TEMPLATE";
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    const DWORD dwFailure = dialog.GetFailure();
    EXPECT_NE(0u, dwFailure);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(dwFailure, dialog.GetFailure()) << "the second time";
}
