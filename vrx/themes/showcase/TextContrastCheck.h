#pragma once

// What a picture test's windows draw while the check lives, judged as a
// user reads it: every text drawn through the framework stands out from
// what lay under its glyphs by a luminance ratio of 3, or 1.5 for a
// disabled text; a colour sample shows its colour; a glyph is more than
// an empty box.

#include "gdi/CTextRecordFile.h"

#include <set>
#include <string>

class TextContrastCheck
{
public:
    // The look's name goes into every failure.
    explicit TextContrastCheck(std::string look);

    // Inks that show a disabled state, beside the look's own.
    void AddDisabledInk(COLORREF ink) { m_disabledInks.insert(ink); }
    // A text that shows a disabled state, whatever its ink.
    void AddDisabledText(const CString& text) { m_disabledTexts.insert(text); }
    // Fails the running test once for each text recorded so far that reads
    // below its ratio, naming the text, the look and the window, and
    // forgets them; returns how many texts it judged.
    size_t ExpectReadable();
    // Likewise for the texts another process wrote to its record file.
    size_t ExpectReadable(const std::vector<CWrittenText>& texts);

    // On the screen: the colour sample in the rectangle shows its colour.
    void ExpectSampleShows(const CRect& rect, COLORREF color, const char* what) const;
    // On the screen: the middle of a glyph's box is not of one colour.
    void ExpectGlyphDrawn(const CRect& frame, const char* what) const;

private:
    // Standing out from its ground by its ratio.
    bool Reads(const CString& text, COLORREF ink, COLORREF ground) const;
    // Fails the running test for a text that does not read, once however
    // often it was painted.
    void Report(const CString& text, COLORREF ink, COLORREF ground, const CRect& rect, const CString& window,
                std::set<std::string>& failed) const;

    std::string m_look;
    std::set<COLORREF> m_disabledInks;
    std::set<CString> m_disabledTexts;
    CTextRecorder m_recorder;
};
