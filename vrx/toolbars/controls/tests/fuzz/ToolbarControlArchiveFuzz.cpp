// The record a combo or an edit box button appends to its button record,
// read as a stored toolbar state would hand it over (ControlArchiveInput.h).
#include "ControlArchiveInput.h"

#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "toolbars/controls/CVrxPStoredComboBox.h"
#include "toolbars/controls/CVrxPStoredEditBox.h"

#include <cstdlib>
#include <vector>

namespace
{
// Reads the record from the bytes; false when the archive refuses them.
template <typename Record, typename Flag> bool Read(const BYTE* pData, size_t nBytes, Flag flag, Record& record)
{
    // CMemFile takes a pointer to writable bytes while the input is const, so the record is read
    // from a private copy. That copy outlives both the file and the archive.
    std::vector<BYTE> copy(pData, pData + nBytes);
    CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
    try
    {
        CArchive ar(&file, CArchive::load);
        record.Serialize(ar, flag);
        return true;
    }
    catch (CException* pError)
    {
        // The library throws its exceptions by pointer, and the catcher must release them with
        // Delete. Only a CException counts as a refusal; anything else thrown leaves this function
        // and ends the run.
        pError->Delete();
        return false;
    }
}

// Flag is whatever the record's Serialize takes beside the archive: a bool for the combo, telling
// whether a menu id is stored, and the version number for the edit.
template <typename Record, typename Flag> std::vector<BYTE> Write(Record& record, Flag flag)
{
    CMemFile file;
    {
        // The archive buffers what it stores and flushes when destroyed, so the inner scope must
        // end before the length is taken.
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar, flag);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// The counts are compared first, which lets posA alone end each walk: posB then runs out at the
// same step.
bool SameEntries(const CVrxPStoredComboBox& a, const CVrxPStoredComboBox& b)
{
    if (a.entries.GetCount() != b.entries.GetCount() || a.entryData.GetCount() != b.entryData.GetCount())
        return false;
    for (POSITION posA = a.entries.GetHeadPosition(), posB = b.entries.GetHeadPosition(); posA != NULL;)
        if (a.entries.GetNext(posA) != b.entries.GetNext(posB))
            return false;
    for (POSITION posA = a.entryData.GetHeadPosition(), posB = b.entryData.GetHeadPosition(); posA != NULL;)
        if (a.entryData.GetNext(posA) != b.entryData.GetNext(posB))
            return false;
    return true;
}

void CheckCombo(const BYTE* pData, size_t nBytes, bool bMenuId)
{
    CVrxPStoredComboBox record;
    if (!Read(pData, nBytes, bMenuId, record))
        return;
    // One data value per entry text, and what came in goes out and back unchanged.
    if (record.entries.GetCount() != record.entryData.GetCount())
        std::abort();
    // The comparison is between the first and second written forms, not with the input, which may
    // hold bytes beyond the record.
    const std::vector<BYTE> again = Write(record, bMenuId);
    CVrxPStoredComboBox reread;
    if (!Read(again.data(), again.size(), bMenuId, reread) || reread.width != record.width ||
        reread.comboStyle != record.comboStyle || reread.selection != record.selection || reread.text != record.text ||
        reread.dropDownHeight != record.dropDownHeight || reread.contextMenuId != record.contextMenuId ||
        !SameEntries(record, reread) || Write(reread, bMenuId) != again)
        std::abort();
}

// The same round trip as for the combo, with the version itself handed to the record.
void CheckEdit(const BYTE* pData, size_t nBytes, int nVersion)
{
    CVrxPStoredEditBox record;
    if (!Read(pData, nBytes, nVersion, record))
        return;
    const std::vector<BYTE> again = Write(record, nVersion);
    CVrxPStoredEditBox reread;
    if (!Read(again.data(), again.size(), nVersion, reread) || reread.width != record.width ||
        reread.editStyle != record.editStyle || reread.text != record.text ||
        reread.contextMenuId != record.contextMenuId || reread.calculator != record.calculator ||
        Write(reread, nVersion) != again)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The header byte is required, but the record behind it may be empty.
    if (size < 1)
        return 0;
    // The table index wraps, so every byte picks a version: 0x05 is an edit box with index 2,
    // 0x60410, while 0x0E is a combo with index 7, which wraps to 0, version -1.
    const int nVersion = ControlArchiveVersion(data[0]);
    if ((data[0] & 1) != 0)
        CheckEdit(data + 1, size - 1, nVersion);
    else
        CheckCombo(data + 1, size - 1, CVrxPStoredComboBox::CarriesContextMenuId(nVersion));
    return 0;
}
