#pragma once

// How well a text or glyph reads in a picture: the most frequent colour of
// its pixels is its ground, the one furthest from it in luminance its ink,
// and the ratio is their luminance ratio.

#include <windows.h>

#include <vector>

struct Legibility
{
    COLORREF ground;
    COLORREF ink;
    double ratio;
};

Legibility InkContrast(const std::vector<COLORREF>& pixels);
