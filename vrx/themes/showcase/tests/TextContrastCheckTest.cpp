// The picture tests' contrast check on texts another process wrote: which
// fail, and what a failure names.

#include "TextContrastCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The window and rectangle are the same for each text, so the cases differ only in text, ink and
// ground.
CWrittenText Written(LPCTSTR lpszText, COLORREF ink, COLORREF ground)
{
    CWrittenText text;
    text.text = lpszText;
    text.window = "CVrxPDockingControlBar \"Output\"";
    text.rect.SetRect(6, 0, 70, 21);
    text.ink = ink;
    text.ground = ground;
    return text;
}

TEST(TextContrastCheck, FailsOnceForEachWrittenTextThatDoesNotReadNamingItTheLookAndTheWindow)
{
    const COLORREF disabled = ::GetSysColor(COLOR_GRAYTEXT);
    const struct
    {
        const char* name;
        // The three equal texts, at a ratio of about 2.5, must count as three judged but give one
        // failure.
        std::vector<CWrittenText> texts;
        int nFailures;
        const char* failure;
    } cases[] = {
        {"black on white", {Written("Output", RGB(0, 0, 0), RGB(255, 255, 255))}, 0, ""},
        {"light grey on mid grey",
         {Written("Clipboard", RGB(200, 200, 200), RGB(128, 128, 128))},
         1,
         "\"Clipboard\" in the sample look, in CVrxPDockingControlBar \"Output\": ink c8c8c8 on 808080, a "
         "contrast of 2.3"},
        {"painted three times", std::vector<CWrittenText>(3, Written("Hidden", RGB(158, 158, 158), RGB(245, 245, 245))),
         1, "\"Hidden\" in the sample look"},
        {"the disabled ink, at 1.5", {Written("Archive", disabled, RGB(255, 255, 255))}, 0, ""},
        {"the disabled ink below 1.5", {Written("Archive", disabled, disabled)}, 1, "\"Archive\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new check for each case keeps disabled inks and texts from carrying over.
        TextContrastCheck check("sample");
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // A wrong count fails inside the reporter's scope too, so it lands in the array and
            // upsets the number of failures expected below.
            EXPECT_EQ(c.texts.size(), check.ExpectReadable(c.texts));
        }
        // The reporter's scope has ended, so this failure reaches the real test result. It also
        // guards the read of entry 0.
        ASSERT_EQ(c.nFailures, failures.size());
        if (c.nFailures > 0)
        {
            // The expected words are a part of the message; "2.3" stops early so that further
            // digits of the ratio do not matter.
            EXPECT_NE(nullptr, std::strstr(failures.GetTestPartResult(0).message(), c.failure))
                << failures.GetTestPartResult(0).message();
        }
    }
}
} // namespace
