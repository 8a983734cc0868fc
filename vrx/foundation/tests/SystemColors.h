/*
 * The constructor reads the present colour of each listed index before it sets the new ones, and
 * the destructor writes the saved colours back; after either change the shared globals are told to
 * refresh.
 */
#pragma once

#include "foundation/CVrxPGlobals.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Sets system colours for one test and puts them back.
class SystemColors
{
public:
    SystemColors(std::initializer_list<std::pair<int, COLORREF>> colors)
    {
        for (const auto& color : colors)
        {
            m_indexes.push_back(color.first);
            m_old.push_back(GetSysColor(color.first));
            m_new.push_back(color.second);
        }
        SetSysColors(static_cast<int>(m_indexes.size()), m_indexes.data(), m_new.data());
        VrxPGlobals().RefreshSysColors();
    }
    ~SystemColors()
    {
        SetSysColors(static_cast<int>(m_indexes.size()), m_indexes.data(), m_old.data());
        VrxPGlobals().RefreshSysColors();
    }

private:
    // Entry i of the three vectors describes one colour.
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_old;
    std::vector<COLORREF> m_new;
};
