// Names made inside a user-locale scope are the user default locale's, in
// range or empty, and the runtime library's locale stays as it was.

#include "CVrxPUserLocaleScope.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
std::string UserLocaleText(LCTYPE type)
{
    char szText[80] = {};
    ::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, szText, sizeof(szText));
    return szText;
}
} // namespace

TEST(UserLocaleScopeTest, NamesAreTheUserLocalesAndTheRuntimeLocaleStays)
{
    const std::string before = ::setlocale(LC_ALL, nullptr);
    const CVrxPUserLocaleScope scope;
    EXPECT_EQ(::setlocale(LC_ALL, nullptr), before);
    const struct
    {
        int nMonth;
        LCTYPE type;
    } months[] = {{1, LOCALE_SMONTHNAME1}, {2, LOCALE_SMONTHNAME2}, {9, LOCALE_SMONTHNAME9},
                  {12, LOCALE_SMONTHNAME12}};
    for (const auto& m : months)
    {
        EXPECT_FALSE(UserLocaleText(m.type).empty());
        EXPECT_EQ(std::string(scope.MonthName(m.nMonth)), UserLocaleText(m.type)) << m.nMonth;
    }
    // Sunday is the locale's seventh day, Monday its first.
    const struct
    {
        int nWeekday;
        LCTYPE type;
    } weekdays[] = {{0, LOCALE_SABBREVDAYNAME7}, {1, LOCALE_SABBREVDAYNAME1}, {6, LOCALE_SABBREVDAYNAME6}};
    for (const auto& d : weekdays)
        EXPECT_EQ(std::string(scope.WeekdayName(d.nWeekday)), UserLocaleText(d.type)) << d.nWeekday;
    EXPECT_EQ(std::string(scope.MonthCaption(3, 2027)), UserLocaleText(LOCALE_SMONTHNAME3) + " 2027");
    for (int nMonth : {0, 13, -1})
        EXPECT_TRUE(scope.MonthName(nMonth).IsEmpty()) << nMonth;
    for (int nWeekday : {-1, 7})
        EXPECT_TRUE(scope.WeekdayName(nWeekday).IsEmpty()) << nWeekday;
    EXPECT_EQ(::setlocale(LC_ALL, nullptr), before);
}
