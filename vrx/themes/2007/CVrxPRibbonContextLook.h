#pragma once

// How the 2007 look draws the categories of one ribbon context colour: the
// context's caption over the tabs, its category background, tab and
// collapsed-panel button, their text colours, and sized copies of the two
// parts painted at one height over and over.

#include "themes/2007/CVrxPControlRenderer.h"
#include "themes/2007/CVrxPRendererCache.h"

struct CVrxPRibbonContextLook
{
    static constexpr COLORREF noColor = 0xFF000000;

    CVrxPControlRenderer m_rndCaption;
    CVrxPControlRenderer m_rndBack;
    CVrxPControlRenderer m_rndTab;
    CVrxPControlRenderer m_rndBtnDefault;
    COLORREF m_clrCaptionText = noColor;
    COLORREF m_clrTextNormal = noColor;
    COLORREF m_clrTextHighlighted = noColor;
    // [0] category background, [1] collapsed-panel button.
    CVrxPRendererCache m_cache[2];

    void CleanUp()
    {
        for (CVrxPControlRenderer* pRenderer : {&m_rndCaption, &m_rndBack, &m_rndTab, &m_rndBtnDefault})
            pRenderer->CleanUp();
        m_cache[0].Clear();
        m_cache[1].Clear();
    }
};
