#pragma once

// An input of toolbar_control_archive_fuzz: one byte, whose low bit picks
// the record (0 combo box, 1 edit box) and whose other bits pick the
// stored-state version from the table below, then the record's bytes.

#include <cstddef>

constexpr int controlArchiveVersions[] = {-1, 0x6040F, 0x60410, 0x6071F, 0x60720, 0x70000, 0x80000};
constexpr size_t controlArchiveVersionCount = sizeof(controlArchiveVersions) / sizeof(controlArchiveVersions[0]);

inline unsigned char ControlArchiveHeader(bool bEditBox, size_t nVersionIndex)
{
    return static_cast<unsigned char>((nVersionIndex << 1) | (bEditBox ? 1 : 0));
}

inline int ControlArchiveVersion(unsigned char header)
{
    return controlArchiveVersions[(header >> 1) % controlArchiveVersionCount];
}
