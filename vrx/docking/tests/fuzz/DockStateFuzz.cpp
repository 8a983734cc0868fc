// A frame's docking stream read back. Input: one byte whose low bit says
// whether the stream carries its closed-pane section, then the stream. An
// accepted stream must be what the writer gives back for the record read
// (up to the closed panes when they were not read, and to earlier forms,
// which go out in the current one); a refused one must leave the record as
// it was.
#include "docking/CVrxPDockStateRecord.h"

#include <algorithm>
#include <cstdlib>

// The bytes read, written back: a stream without its closed-pane section
// gains a zero count there, and the bytes after it were never read.
static bool WrittenAsRead(const std::vector<BYTE>& written, const BYTE* pStream, size_t nStream, BOOL bWithClosedPanes)
{
    if (bWithClosedPanes)
        return written == std::vector<BYTE>(pStream, pStream + nStream);
    return written.size() >= 4 && written.size() - 4 <= nStream && std::equal(written.begin(), written.end() - 4, pStream);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const BOOL bWithClosedPanes = (data[0] & 1) != 0;
    const BYTE* pStream = data + 1;
    const size_t nStream = size - 1;

    CVrxPDockStateRecord record;
    record.closedPaneIds = {77};
    if (!record.Read(pStream, nStream, bWithClosedPanes))
    {
        if (!record.dockList.empty() || !record.autoHide.empty() || record.closedPaneIds != std::vector<int>{77})
            std::abort();
        return 0;
    }
    const std::vector<BYTE> written = record.Write();
    if (!bWithClosedPanes && !record.closedPaneIds.empty())
        std::abort();
    if (WrittenAsRead(written, pStream, nStream, bWithClosedPanes))
        return 0;
    // Otherwise an earlier form (a tab group's or a frame's first one, a
    // class declared again) went out in the current one: written again it
    // must stay as it is.
    CVrxPDockStateRecord again;
    if (!again.Read(written.data(), written.size(), TRUE) || again.Write() != written)
        std::abort();
    return 0;
}
