/*
 * Exercises the memory file through its public calls: growth, fixed and attached blocks,
 * detaching, seeking and use under an archive. A recording subclass logs the size given to its
 * allocation hooks and can answer NULL, so growth is checked as a list of block sizes rather than
 * by looking inside the file. Two helpers run a callback and turn a thrown exception pointer into
 * a plain value. A block obtained from Detach belongs to the test, which releases it with free.
 */
#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Records the block sizes the file asks for, and can refuse them.
class CRecordingMemFile : public CMemFile
{
public:
    using CMemFile::CMemFile;

    std::vector<SIZE_T> m_requests;
    bool m_bRefuse = false;

protected:
    // The size is logged before the refusal is decided, so a refused request shows up in the list
    // as well.
    BYTE* Alloc(SIZE_T nBytes) override
    {
        m_requests.push_back(nBytes);
        return m_bRefuse ? NULL : CMemFile::Alloc(nBytes);
    }
    BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override
    {
        m_requests.push_back(nBytes);
        return m_bRefuse ? NULL : CMemFile::Realloc(lpMem, nBytes);
    }
};

// Catches CMemoryException only; another exception type passes through and fails the running test.
// The exception arrives as a pointer, so it is released with Delete before returning.
bool ThrowsMemoryException(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (CMemoryException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}

// Gives none when the call does not throw, so a missing exception shows up as a mismatched cause.
int FailureCause(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (CFileException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CFileException::none;
}

} // namespace

TEST(MemFileTest, GrowsInStepsOfItsGrowSize)
{
    struct Case
    {
        UINT growBytes;
        std::vector<UINT> writes;
        std::vector<SIZE_T> requests;
    };
    // Requests are whole multiples of the grow size. With 16, a write of 20 asks for 32 and the
    // next 2 bytes still fit, so there is one request. With 100, the running totals 1, 100, 101
    // and 351 ask for 100, nothing, 200 and 400.
    const Case cases[] = {
        {CMemFile::defaultGrowBytes, {1}, {1024}},
        {CMemFile::defaultGrowBytes, {1024, 1}, {1024, 2048}},
        {CMemFile::defaultGrowBytes, {3000}, {3072}},
        {16, {20, 2}, {32}},
        {100, {1, 99, 1, 250}, {100, 200, 400}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.growBytes);
        CRecordingMemFile file(c.growBytes);
        UINT nTotal = 0;
        for (UINT nWrite : c.writes)
        {
            const std::vector<BYTE> data(nWrite, 0x11);
            file.Write(data.data(), nWrite);
            nTotal += nWrite;
        }
        EXPECT_EQ(c.requests, file.m_requests);
        EXPECT_EQ(nTotal, file.GetLength());
    }
}

TEST(MemFileTest, RefusedGrowthThrowsAndKeepsTheContents)
{
    CRecordingMemFile file;
    file.Write("abc", 3);
    file.m_bRefuse = true;
    const std::vector<BYTE> big(2000, 1);
    EXPECT_TRUE(ThrowsMemoryException([&] { file.Write(big.data(), 2000); }));
    EXPECT_EQ(3u, file.GetLength());
    // The fourth byte stays zero and ends the string for the comparison below.
    char text[4] = {};
    file.SeekToBegin();
    EXPECT_EQ(3u, file.Read(text, 3));
    EXPECT_STREQ("abc", text);
}

TEST(MemFileTest, AFixedBlockRefusesToGrow)
{
    BYTE block[4] = {1, 2, 3, 4};
    // Without a grow size the block is fixed, and all 4 bytes count as data from the start.
    CMemFile file(block, sizeof block);
    EXPECT_EQ(4u, file.GetLength());
    file.SeekToEnd();
    EXPECT_TRUE(ThrowsMemoryException([&] { file.Write("x", 1); }));
    EXPECT_TRUE(ThrowsMemoryException([&] { file.SetLength(5); }));
    file.SeekToBegin();
    // Overwriting inside the block still works and goes straight to the caller's array, leaving
    // the length at 4.
    file.Write("\x09", 1);
    EXPECT_EQ(9, block[0]);
    EXPECT_EQ(4u, file.GetLength());
}

TEST(MemFileTest, AnAttachedBlockThatMustGrowStaysTheCallers)
{
    BYTE block[20];
    std::memset(block, 0xEE, sizeof block);
    CRecordingMemFile file;
    // With a grow size of 16 the block counts as empty room: the length starts at 0 and 20 bytes
    // can be written before any allocation.
    file.Attach(block, sizeof block, 16);
    EXPECT_EQ(0u, file.GetLength());
    const std::vector<BYTE> data(22, 0x42);
    file.Write(data.data(), 20);
    EXPECT_TRUE(file.m_requests.empty());
    EXPECT_EQ(0x42, block[19]);

    file.Write(data.data(), 2);
    // One step of 16 beyond the 20-byte block.
    EXPECT_EQ(std::vector<SIZE_T>{36}, file.m_requests);
    EXPECT_EQ(22u, file.GetLength());
    BYTE* lpData = file.Detach();
    // The caller's array is on the stack and can be neither reallocated nor freed, so the grown
    // data must lie in a block of its own.
    ASSERT_NE(static_cast<BYTE*>(block), lpData);
    EXPECT_EQ(data, std::vector<BYTE>(lpData, lpData + 22));
    std::free(lpData);
}

TEST(MemFileTest, DetachHandsTheBlockOverAndEmptiesTheFile)
{
    CMemFile file;
    file.Write("hello", 5);
    // The length is taken first because Detach resets it to 0.
    const ULONGLONG nLength = file.GetLength();
    BYTE* lpData = file.Detach();
    ASSERT_NE(nullptr, lpData);
    EXPECT_EQ(5u, nLength);
    EXPECT_EQ(0, std::memcmp(lpData, "hello", 5));
    std::free(lpData);

    EXPECT_EQ(0u, file.GetLength());
    EXPECT_EQ(0u, file.GetPosition());
    file.Write("again", 5);
    EXPECT_EQ(5u, file.GetLength());
}

TEST(MemFileTest, SeekReadAndLengthKeepToTheData)
{
    CMemFile file;
    file.Write("0123456789", 10);
    char buffer[16] = {};

    EXPECT_EQ(4u, file.Seek(4, CFile::begin));
    EXPECT_EQ(3u, file.Read(buffer, 3));
    EXPECT_STREQ("456", buffer);
    // The read moved the position from 4 to 7, and 2 more make 9, which leaves one of the ten
    // bytes to read.
    EXPECT_EQ(9u, file.Seek(2, CFile::current));
    EXPECT_EQ(1u, file.Read(buffer, 16));
    EXPECT_EQ(0u, file.Read(buffer, 16));
    EXPECT_EQ(8u, file.Seek(-2, CFile::end));

    EXPECT_EQ(CFileException::badSeek, FailureCause([&] { file.Seek(-1, CFile::begin); }));
    // A refused seek leaves the position where the last good one put it.
    EXPECT_EQ(8u, file.GetPosition());

    // Past the end: reads nothing, a write fills the gap with zeros.
    file.Seek(12, CFile::begin);
    EXPECT_EQ(0u, file.Read(buffer, 1));
    file.Write("!", 1);
    // Ten digits, zeros at offsets 10 and 11, and the mark at 12 make 13 bytes.
    EXPECT_EQ(13u, file.GetLength());
    file.SeekToBegin();
    EXPECT_EQ(13u, file.Read(buffer, 16));
    EXPECT_EQ(0, std::memcmp(buffer, "0123456789\0\0!", 13));

    file.SetLength(3);
    EXPECT_EQ(3u, file.GetLength());
    // The position stood at 13 and is pulled back to the new end.
    EXPECT_EQ(3u, file.GetPosition());
    // Growing again must show zeros, not the old "345" that the cut left outside the data.
    file.SetLength(6);
    file.SeekToBegin();
    EXPECT_EQ(6u, file.Read(buffer, 16));
    EXPECT_EQ(0, std::memcmp(buffer, "012\0\0\0", 6));
}

TEST(MemFileTest, CarriesAnArchiveBothWays)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << 42 << CString("state");
        ar.Close();
    }
    const UINT nLength = static_cast<UINT>(file.GetLength());
    BYTE* lpData = file.Detach();

    // The reader only borrows the block, so the test frees it after the archive is closed.
    CMemFile reader(lpData, nLength);
    CArchive ar(&reader, CArchive::load);
    int value;
    CString text;
    ar >> value >> text;
    EXPECT_EQ(42, value);
    EXPECT_STREQ("state", text);
    ar.Close();
    std::free(lpData);
}
