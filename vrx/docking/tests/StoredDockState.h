/*
 * Reads and writes one binary registry value under the key path built from a profile name and a
 * frame index, so bytes taken with the reader can be put back, changed or not, by the writer.
 */
#pragma once

// The docking tests' access to a frame's stored layout value, as bytes.

#include "docking/CVrxPFrameBarManager.h"
#include "foundation/CVrxPRegistry.h"
#include "foundation/CVrxPRegistryHolder.h"

#include <gtest/gtest.h>

#include <vector>

// Empty when the value is missing.
inline std::vector<BYTE> ReadStoredDockState(LPCTSTR lpszProfile, int nFrameIndex)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nSize = 0;
    if (!registry.OpenKey(CVrxPFrameBarManager::BuildKeyPath(lpszProfile, nFrameIndex)) ||
        !registry.ReadBinary(CVrxPFrameBarManager::dockStateValueName, pData, nSize))
        return {};
    // The bytes are copied out first because the array from ReadBinary is released here with
    // delete[].
    std::vector<BYTE> bytes(pData, pData + nSize);
    delete[] pData;
    return bytes;
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves only this function, so the
// calling test runs on unless it checks HasFatalFailure.
inline void WriteStoredDockState(LPCTSTR lpszProfile, int nFrameIndex, const std::vector<BYTE>& bytes)
{
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
    ASSERT_TRUE(registry.MakeKey(CVrxPFrameBarManager::BuildKeyPath(lpszProfile, nFrameIndex)));
    ASSERT_TRUE(registry.WriteBinary(CVrxPFrameBarManager::dockStateValueName, bytes.data(),
                                     static_cast<UINT>(bytes.size())));
}
