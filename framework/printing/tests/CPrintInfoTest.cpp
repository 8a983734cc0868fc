// The page range a print job runs over: page numbers past the print
// dialog's 16-bit fields are kept whole, the dialog shows the most it can,
// and a range written into the dialog's settings directly counts.

#include "printing/CPrintDialog.h"
#include "printing/CPrintInfo.h"

#include <gtest/gtest.h>

TEST(CPrintInfoTest, PageNumbersPastSixteenBitsAreKeptWhole)
{
    const struct
    {
        UINT nMin;
        UINT nMax;
        WORD nDialogMin;
        WORD nDialogMax;
    } cases[] = {
        {1, 2, 1, 2},
        {1, 0xFFFF, 1, 0xFFFF},
        {1, 0x10000, 1, 0xFFFF},
        {3, 70000, 3, 0xFFFF},
        {65536, 65537, 0xFFFF, 0xFFFF},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nMax);
        CPrintInfo info;
        info.SetMinPage(c.nMin);
        info.SetMaxPage(c.nMax);
        EXPECT_EQ(c.nMin, info.GetMinPage());
        EXPECT_EQ(c.nMax, info.GetMaxPage());
        EXPECT_EQ(c.nDialogMin, info.m_pPD->m_pd.nMinPage);
        EXPECT_EQ(c.nDialogMax, info.m_pPD->m_pd.nMaxPage);
        // Without pages chosen in the dialog the job runs over all of them.
        EXPECT_EQ(c.nMin, info.GetFromPage());
        EXPECT_EQ(c.nMax, info.GetToPage());
    }
}

TEST(CPrintInfoTest, ARangeWrittenIntoTheDialogsSettingsCounts)
{
    CPrintInfo info;
    EXPECT_EQ(1u, info.GetMinPage());
    EXPECT_EQ(0xFFFFu, info.GetMaxPage()) << "the count is not known";
    info.SetMinPage(70000);
    info.SetMaxPage(80000);
    info.m_pPD->m_pd.nMinPage = 1;
    info.m_pPD->m_pd.nMaxPage = 1;
    EXPECT_EQ(1u, info.GetMinPage());
    EXPECT_EQ(1u, info.GetMaxPage());
    info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
    info.m_pPD->m_pd.nFromPage = 4;
    info.m_pPD->m_pd.nToPage = 9;
    EXPECT_EQ(4u, info.GetFromPage());
    EXPECT_EQ(9u, info.GetToPage());
}
