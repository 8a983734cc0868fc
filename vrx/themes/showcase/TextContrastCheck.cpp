/*
 * Judges texts by the luminance ratio between their ink and their ground, and probes screen pixels
 * for colour samples and glyphs; each shortfall fails the running test. Both ExpectReadable
 * overloads pass every text through Reads and hand the unreadable ones to Report, with one set of
 * messages for the whole call. One overload reads the recorder member and clears it afterwards,
 * the other judges the caller's list. Disabled inks and texts count only if they were added before
 * the judging call.
 */
#include "TextContrastCheck.h"

#include "ScreenPicture.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPContrast.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
// The part of the rectangle the screen shows.
std::vector<COLORREF> ScreenColors(CRect rect)
{
    // The rectangle is a copy, so the caller's stays whole. One wholly off the primary screen
    // becomes empty here.
    rect.IntersectRect(&rect, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    std::vector<COLORREF> colors;
    // A screen pixel holds red in its third byte, a COLORREF in its lowest: 0x00C80A1E becomes
    // RGB(200, 10, 30).
    for (const DWORD pixel : windriver::screen_pixels(rect))
        colors.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    return colors;
}
} // namespace

TextContrastCheck::TextContrastCheck(std::string look) : m_look(std::move(look))
{
    m_disabledInks.insert(::GetSysColor(COLOR_GRAYTEXT));
    m_disabledInks.insert(VrxPGlobals().colorGrayText);
}

bool TextContrastCheck::Reads(const CString& text, COLORREF ink, COLORREF ground) const
{
    // The manager is asked at each call, so a look changed after construction is followed.
    const bool bDisabled = m_disabledInks.count(ink) != 0 || m_disabledTexts.count(text) != 0 ||
                           ink == CVrxPVisualManager::Instance()->QueryDisabledTextColor();
    // A ratio of 2.3 passes for a disabled text and fails for an ordinary one.
    return VrxPContrastRatio(ink, ground) >= (bDisabled ? 1.5 : 3.0);
}

void TextContrastCheck::Report(const CString& text, COLORREF ink, COLORREF ground, const CRect& rect,
                               const CString& window, std::set<std::string>& failed) const
{
    std::ostringstream failure;
    failure << "\"" << static_cast<LPCTSTR>(text) << "\" in the " << m_look << " look, in "
            << static_cast<LPCTSTR>(window) << ": ink " << std::hex << ink << " on " << ground << std::dec
            << ", a contrast of " << VrxPContrastRatio(ink, ground);
    // The position stays out of the set's key, so a text painted at several places fails once,
    // with its first place named.
    if (failed.insert(failure.str()).second)
        ADD_FAILURE() << failure.str() << " at (" << rect.left << ", " << rect.top << ")";
}

size_t TextContrastCheck::ExpectReadable()
{
    const std::set<CDrawnText>& texts = m_recorder.GetTexts();
    std::set<std::string> failed;
    for (const CDrawnText& text : texts)
        if (!Reads(text.text, text.ink, text.ground))
            Report(text.text, text.ink, text.ground, text.rect, RecordedWindowName(text.hWnd), failed);
    EXPECT_EQ(0u, m_recorder.GetDropped()) << "texts drawn in the " << m_look << " look past the "
                                           << CTextRecorder::kMaxTexts << " the recorder keeps went unjudged";
    // The texts are a reference into the recorder, so they are counted before Clear empties them.
    const size_t nJudged = texts.size();
    m_recorder.Clear();
    return nJudged;
}

size_t TextContrastCheck::ExpectReadable(const std::vector<CWrittenText>& texts)
{
    std::set<std::string> failed;
    for (const CWrittenText& text : texts)
        if (!Reads(text.text, text.ink, text.ground))
            Report(text.text, text.ink, text.ground, text.rect, text.window, failed);
    return texts.size();
}

void TextContrastCheck::ExpectSampleShows(const CRect& rect, COLORREF color, const char* what) const
{
    const std::vector<COLORREF> pixels = ScreenColors(rect);
    ASSERT_FALSE(pixels.empty()) << what;
    // A sample strip under a 16-pixel image: a line of it at least.
    EXPECT_GE(std::count(pixels.begin(), pixels.end(), color), 16)
        << what << " in the " << m_look << " look shows no " << std::hex << color << " in (" << std::dec
        << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "), mostly "
        << std::hex << MostFrequentColor(pixels);
}

void TextContrastCheck::ExpectGlyphDrawn(const CRect& frame, const char* what) const
{
    // A glyph shows in the middle half of its box, where no frame runs.
    CRect inside = frame;
    // A 16 by 16 box is probed in its middle 8 by 8.
    inside.DeflateRect(frame.Width() / 4, frame.Height() / 4);
    const std::vector<COLORREF> pixels = ScreenColors(inside);
    ASSERT_FALSE(pixels.empty()) << what;
    const COLORREF ground = MostFrequentColor(pixels);
    // The ground against itself gives 1.0, so a box of one colour stays there and fails.
    double dBest = 1.0;
    for (COLORREF color : pixels)
        dBest = std::max(dBest, VrxPContrastRatio(color, ground));
    EXPECT_GE(dBest, 1.5) << what << " in the " << m_look << " look: an empty box of " << std::hex << ground;
}
