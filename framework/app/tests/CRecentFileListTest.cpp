/*
 * Tests the order, removal and display names of a recent file list of fixed size. Paths go in
 * through Add, or straight into the slots for the display tests, and are read back by index, where
 * 0 is the newest.
 */
#include "app/CRecentFileList.h"

#include <gtest/gtest.h>

namespace
{
TEST(CRecentFileListTest, AddPutsThePathFirstMovingARepeatAndDroppingTheOldest)
{
    CRecentFileList list(3);
    list.Add(_T("C:\\a.txt"));
    list.Add(_T("C:\\b.txt"));
    list.Add(_T("C:\\c.txt"));
    // The match ignores case, so c, b, a becomes B, c, a: the new spelling is kept and no entry
    // drops out.
    list.Add(_T("C:\\B.TXT"));
    EXPECT_EQ(CString(_T("C:\\B.TXT")), list[0]);
    EXPECT_EQ(CString(_T("C:\\c.txt")), list[1]);
    EXPECT_EQ(CString(_T("C:\\a.txt")), list[2]);
    // The list becomes d, B, c and a falls off the end. Remove(0) below then closes the gap and
    // leaves the third slot empty.
    list.Add(_T("C:\\d.txt"));
    EXPECT_EQ(CString(_T("C:\\d.txt")), list[0]);
    EXPECT_EQ(CString(_T("C:\\c.txt")), list[2]);
    list.Remove(0);
    EXPECT_EQ(CString(_T("C:\\B.TXT")), list[0]);
    EXPECT_TRUE(list[2].IsEmpty());
}

// A caller may hand back the text of one of the entries: the shift must not
// change what is added.
TEST(CRecentFileListTest, AnEntrysOwnTextMovesThatEntryFirst)
{
    const struct
    {
        int nIndex;
        const TCHAR* order[3];
    } cases[] = {
        {0, {_T("C:\\c.txt"), _T("C:\\b.txt"), _T("C:\\a.txt")}},
        {1, {_T("C:\\b.txt"), _T("C:\\c.txt"), _T("C:\\a.txt")}},
        {2, {_T("C:\\a.txt"), _T("C:\\c.txt"), _T("C:\\b.txt")}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nIndex);
        CRecentFileList list(3);
        list.Add(_T("C:\\a.txt"));
        list.Add(_T("C:\\b.txt"));
        list.Add(_T("C:\\c.txt"));
        // The list is c, b, a before this call. Index 2 passes the text of a and gives a, c, b.
        list.Add(list[c.nIndex]);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(CString(c.order[i]), list[i]) << i;
    }
    // A shorter entry's buffer is freed when a longer one moves into it.
    CRecentFileList list(2);
    list.Add(_T("C:\\x"));
    list.Add(_T("C:\\long\\folder\\name.txt"));
    // The long name is in slot 0 and x in slot 1, so the shift overwrites the very slot whose text
    // is being added.
    list.Add(list[1]);
    EXPECT_EQ(CString(_T("C:\\x")), list[0]);
    EXPECT_EQ(CString(_T("C:\\long\\folder\\name.txt")), list[1]);
}

TEST(CRecentFileListTest, TheDisplayNameLeavesOutTheCurrentFolderAndIsNeverEmpty)
{
    CRecentFileList list(5);
    list[0] = _T("C:\\work\\notes.txt");
    list[1] = _T("");
    list[2] = _T("D:\\other\\map.bin");
    list[3] = _T("c:\\WORK\\sub\\x.ini");
    list[4] = _T("C:\\work\\");
    const CString folder = _T("C:\\work\\");
    struct Case
    {
        int nIndex;
        BOOL bShown;
        const TCHAR* name;
    };
    // The folder has 8 characters, so notes.txt is what remains of entry 0. Entry 3 matches the
    // folder in another case, entry 4 is the folder itself and leaves no name, and index 7 lies
    // past the five slots.
    const Case cases[] = {
        {0, TRUE, _T("notes.txt")},   {1, FALSE, _T("")},    {2, TRUE, _T("D:\\other\\map.bin")},
        {3, TRUE, _T("sub\\x.ini")}, {4, FALSE, _T("")}, {7, FALSE, _T("")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nIndex);
        CString name;
        EXPECT_EQ(c.bShown, list.GetDisplayName(name, c.nIndex, folder, folder.GetLength(), TRUE));
        if (c.bShown)
        {
            EXPECT_EQ(CString(c.name), name);
        }
    }
}
} // namespace
