#include "TextContrastCheck.h"

#include "ScreenPicture.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPContrast.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace
{
// The colour most of the pixels have.
COLORREF MostFrequent(const std::vector<COLORREF>& pixels)
{
    std::map<COLORREF, size_t> counts;
    for (COLORREF color : pixels)
        ++counts[color];
    COLORREF most = 0;
    size_t nMost = 0;
    for (const auto& entry : counts)
        if (entry.second > nMost)
        {
            most = entry.first;
            nMost = entry.second;
        }
    return most;
}

// The part of the rectangle the screen shows.
std::vector<COLORREF> ScreenColors(CRect rect)
{
    rect.IntersectRect(&rect, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    std::vector<COLORREF> colors;
    for (const DWORD pixel : windriver::screen_pixels(rect))
        colors.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    return colors;
}
} // namespace

std::string WindowName(HWND hWnd)
{
    if (hWnd == nullptr)
        return "no window";
    std::ostringstream name;
    const CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != nullptr)
        name << pWnd->GetRuntimeClass()->m_lpszClassName;
    else
    {
        char className[64] = "";
        ::GetClassName(hWnd, className, sizeof(className));
        name << className;
    }
    char text[64] = "";
    ::GetWindowText(hWnd, text, sizeof(text));
    name << " \"" << text << "\"";
    return name.str();
}

TextContrastCheck::TextContrastCheck(std::string look) : m_look(std::move(look))
{
    m_disabledInks.insert(::GetSysColor(COLOR_GRAYTEXT));
    m_disabledInks.insert(VrxPGlobals().colorGrayText);
}

size_t TextContrastCheck::ExpectReadable()
{
    std::set<COLORREF> disabled = m_disabledInks;
    disabled.insert(CVrxPVisualManager::Instance()->QueryDisabledTextColor());
    const std::vector<CDrawnText>& texts = m_recorder.GetTexts();
    // A text painted again and again fails once.
    std::set<std::string> failed;
    for (const CDrawnText& text : texts)
    {
        if (m_excusedTexts.count(text.text) != 0)
            continue;
        const COLORREF ground = MostFrequent(text.ground);
        const bool bDisabled = disabled.count(text.ink) != 0 || m_disabledTexts.count(text.text) != 0;
        const double dRatio = VrxPContrastRatio(text.ink, ground);
        if (dRatio >= (bDisabled ? 1.5 : 3.0))
            continue;
        std::ostringstream failure;
        failure << "\"" << static_cast<LPCTSTR>(text.text) << "\" in the " << m_look << " look, in "
                << WindowName(text.hWnd) << ": ink " << std::hex << text.ink << " on " << ground << std::dec
                << ", a contrast of " << dRatio;
        if (failed.insert(failure.str()).second)
            ADD_FAILURE() << failure.str() << " at (" << text.rect.left << ", " << text.rect.top << ")";
    }
    const size_t nJudged = texts.size();
    m_recorder.Clear();
    return nJudged;
}

void TextContrastCheck::ExpectSampleShows(const CRect& rect, COLORREF color, const char* what) const
{
    const std::vector<COLORREF> pixels = ScreenColors(rect);
    ASSERT_FALSE(pixels.empty()) << what;
    // A sample strip under a 16-pixel image: a line of it at least.
    EXPECT_GE(std::count(pixels.begin(), pixels.end(), color), 16)
        << what << " in the " << m_look << " look shows no " << std::hex << color << " in (" << std::dec
        << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "), mostly "
        << std::hex << MostFrequent(pixels);
}

void TextContrastCheck::ExpectGlyphDrawn(const CRect& frame, const char* what) const
{
    // A glyph shows in the middle half of its box, where no frame runs.
    CRect inside = frame;
    inside.DeflateRect(frame.Width() / 4, frame.Height() / 4);
    const std::vector<COLORREF> pixels = ScreenColors(inside);
    ASSERT_FALSE(pixels.empty()) << what;
    const COLORREF ground = MostFrequent(pixels);
    double dBest = 1.0;
    for (COLORREF color : pixels)
        dBest = std::max(dBest, VrxPContrastRatio(color, ground));
    EXPECT_GE(dBest, 1.5) << what << " in the " << m_look << " look: an empty box of " << std::hex << ground;
}
