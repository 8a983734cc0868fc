/*
 * Showing a page drops the entries ahead of the position and appends the new one; going back or
 * forward only moves the position.
 */
#include "panes/navigation/CVrxPTasksPaneHistory.h"

bool CVrxPTasksPaneHistory::ShowPage(int nPage, int nPages)
{
    if (nPage < 0 || nPage >= nPages || nPage == CurrentPage())
        return false;
    PushPageHistory(nPage);
    m_nPosition = Length() - 1;
    return true;
}

void CVrxPTasksPaneHistory::PushPageHistory(int nPage)
{
    if (CurrentPage() == nPage)
        return;
    m_entries.resize(static_cast<std::size_t>(m_nPosition) + 1);
    if (Length() >= defaultLimit)
    {
        // Length 10 here means position 9: it drops to 8 and the new page lands at index 9.
        m_entries.erase(m_entries.begin());
        if (m_nPosition > 0)
            --m_nPosition;
    }
    m_entries.push_back(nPage);
}

bool CVrxPTasksPaneHistory::MoveTo(int nPosition)
{
    if (nPosition < 0 || nPosition >= Length() || nPosition == m_nPosition)
        return false;
    m_nPosition = nPosition;
    return true;
}

std::vector<int> CVrxPTasksPaneHistory::BackPages() const
{
    // Entries {0, 3, 1} at position 2 give {3, 0}.
    return std::vector<int>(m_entries.rend() - m_nPosition, m_entries.rend());
}

std::vector<int> CVrxPTasksPaneHistory::ForwardPages() const
{
    return std::vector<int>(m_entries.begin() + m_nPosition + 1, m_entries.end());
}
