/*
 * Checks storing and loading a list of user tools as serialised objects, and the rule that a
 * loaded list holds distinct tools with distinct ids from a given range. Two serialisable test
 * classes take part: a tool, and an unrelated class that counts its constructions. Loading first
 * limits the objects to the tool class, then AreDistinctToolsOfRange judges the list as a whole.
 * The lists hold bare pointers, so whoever loads one must delete its tools.
 */
#include "foundation/CVrxPStoredUserTools.h"

#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPUserToolRecord.h"

#include <gtest/gtest.h>

#include <vector>

// The smallest serialisable tool. LoadFields returns the command instead of setting it, so
// Serialize has to assign it; without that the command would be lost on loading.
class CStoredToolsTestTool : public CVrxPUserToolRecord
{
    DECLARE_SERIAL(CStoredToolsTestTool)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            StoreFields(ar);
        else
            m_strCommand = LoadFields(ar);
    }
    void SetCommand(LPCTSTR lpszCommand) { m_strCommand = lpszCommand; }
};

// Counts how many a read made, which must be none.
class CStoredToolsTestOther : public CObject
{
    DECLARE_SERIAL(CStoredToolsTestOther)
public:
    CStoredToolsTestOther() { made++; }
    static int made;
};
int CStoredToolsTestOther::made = 0;

// The schema number goes into the stored bytes behind the new-class tag, so a change to it changes
// the format checked below.
IMPLEMENT_SERIAL(CStoredToolsTestTool, CObject, CVrxPUserToolRecord::storedSchema)
IMPLEMENT_SERIAL(CStoredToolsTestOther, CObject, 1)

namespace
{
using Bytes = std::vector<BYTE>;

// Ten ids, 0x8010 to 0x8019; lastId + 1 is used below as an id outside.
const UINT firstId = 0x8010;
const UINT lastId = 0x8019;

// The list doesn't own its objects, so callers may pass tools that live on the stack, or a null.
Bytes StoredTools(std::vector<CObject*> objects)
{
    CObList list;
    for (CObject* pObject : objects)
        list.AddTail(pObject);
    Bytes bytes;
    EXPECT_TRUE(CVrxPStoredUserTools::Store(bytes, list));
    return bytes;
}

// Read as the manager reads its value: a list of tools, kept only when they
// are distinct tools of the range.
BOOL ReadTools(CObList& tools, const Bytes& bytes)
{
    // Naming the tool class here keeps objects of other classes from being made at all. A failed
    // load is expected to leave the list empty, so there is nothing to delete on this path.
    if (!CVrxPArchivedValue::LoadObList(bytes.data(), static_cast<UINT>(bytes.size()), tools,
                                        RUNTIME_CLASS(CStoredToolsTestTool)))
        return FALSE;
    if (CVrxPStoredUserTools::AreDistinctToolsOfRange(tools, firstId, lastId))
        return TRUE;
    // The load worked but the tools break the rule. Removing them from the list wouldn't free
    // them, so each is deleted.
    while (!tools.IsEmpty())
        delete tools.RemoveHead();
    return FALSE;
}

TEST(CVrxPStoredUserTools, ToolsComeBackWithEveryField)
{
    CStoredToolsTestTool editor;
    editor.name = "Editor";
    editor.SetCommand("notepad.exe");
    editor.arguments = "$(File)";
    editor.initialDirectory = "C:\\";
    editor.commandId = firstId + 2;
    CStoredToolsTestTool shell;
    shell.commandId = firstId;
    // The 20 at the end of the expected bytes is the length of the class name
    // CStoredToolsTestTool, as a 16-bit number.
    const Bytes bytes = StoredTools({&editor, &shell});
    // Count, new-class tag, schema 1, the class name.
    EXPECT_EQ((Bytes{2, 0, 0xFF, 0xFF, 1, 0, 20, 0}), Bytes(bytes.begin(), bytes.begin() + 8));

    CObList tools;
    ASSERT_TRUE(ReadTools(tools, bytes));
    ASSERT_EQ(2, tools.GetCount());
    const auto* pEditor = static_cast<const CStoredToolsTestTool*>(tools.GetHead());
    EXPECT_STREQ("Editor", pEditor->name);
    EXPECT_STREQ("notepad.exe", pEditor->GetCommand());
    EXPECT_STREQ("$(File)", pEditor->arguments);
    EXPECT_STREQ("C:\\", pEditor->initialDirectory);
    EXPECT_EQ(firstId + 2, pEditor->commandId);
    EXPECT_EQ(firstId, static_cast<const CStoredToolsTestTool*>(tools.GetTail())->commandId);
    while (!tools.IsEmpty())
        delete tools.RemoveHead();
}

TEST(CVrxPStoredUserTools, ValuesThatAreNotDistinctToolsOfTheRangeAreRefused)
{
    CStoredToolsTestTool first;
    first.commandId = firstId;
    CStoredToolsTestTool second;
    second.commandId = firstId + 1;
    CStoredToolsTestTool sameId;
    sameId.commandId = firstId;
    CStoredToolsTestTool outside;
    outside.commandId = lastId + 1;
    CStoredToolsTestOther other;
    // One byte too many and one too few: the value has to end exactly where the list does.
    Bytes withMore = StoredTools({&first});
    withMore.push_back(0);
    Bytes cut = StoredTools({&first, &second});
    cut.pop_back();
    const struct
    {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"one tool listed twice", StoredTools({&first, &first})},
        {"two tools with one id", StoredTools({&first, &sameId})},
        {"an id outside the range", StoredTools({&first, &outside})},
        {"another class", StoredTools({&second, &other})},
        {"a null", StoredTools({&first, nullptr})},
        {"bytes after the list", withMore},
        {"cut short", cut},
    };
    // Taken after the local object above was made, so only objects made by reading can raise the
    // count.
    const int nOthersBefore = CStoredToolsTestOther::made;
    for (const auto& c : cases)
    {
        CObList tools;
        EXPECT_FALSE(ReadTools(tools, c.bytes)) << c.what;
        EXPECT_TRUE(tools.IsEmpty()) << c.what;
    }
    EXPECT_EQ(nOthersBefore, CStoredToolsTestOther::made) << "a value made an object of another class";
    // The same two tools read well on their own, so the refusals come from what each case changed.
    CObList tools;
    EXPECT_TRUE(ReadTools(tools, StoredTools({&first, &second})));
    while (!tools.IsEmpty())
        delete tools.RemoveHead();
}
} // namespace
