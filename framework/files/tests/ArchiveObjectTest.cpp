/*
 * Stores CSampleNode, CVersionedNode and CDynamicOnly objects through a CArchive, compares the
 * bytes with a stream built by hand in a ByteWriter, and loads such streams again. Classes and
 * objects draw their indexes from one counter that starts at 1, in the order they first appear,
 * and a load must repeat that numbering to resolve later tags. StoreBytes and LoadBytes run a
 * lambda on an archive, and ArchiveFailure turns the exception a lambda raises into its cause, or
 * -1 if there is none. Many tests leave loaded nodes on the heap; the fixture deletes them after
 * each test, so the AliveCount checks start from nothing.
 */
#include "ArchiveBytes.h"
#include "SampleObjects.h"

#include "core/CException.h"
#include "files/ArchiveLoadableClass.h"
#include "files/CArchive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The bytes of a CSampleNode's Serialize with no link and no numbers.
ByteWriter& NodeData(ByteWriter& writer, int nValue, const std::string& text)
{
    // After the text come the link, here the null tag 0, and the count of numbers, here 0. The
    // length takes one byte, so the cast keeps only sizes up to 255.
    return writer.i32(nValue).u8(static_cast<BYTE>(text.size())).chars(text).u16(0).u16(0);
}

class ArchiveObjectTest : public ::testing::Test
{
protected:
    // Runs after the test body has ended, so nodes that were locals are gone and DeleteAll meets
    // only those a load left on the heap. The half-loaded check must come first, while those nodes
    // still exist.
    void TearDown() override
    {
        EXPECT_FALSE(CSampleNode::AnyHalfLoaded());
        CSampleNode::DeleteAll();
    }
};

} // namespace

TEST_F(ArchiveObjectTest, ClassRecordOnFirstUseThenClassAndObjectTags)
{
    CSampleNode a(7, "ab");
    CSampleNode b(8, "c");
    const ByteVector bytes = StoreBytes([&](CArchive& ar) {
        // The cast picks the insertion of an object pointer; a bare NULL could be taken for a
        // number.
        ar << &a << &b << &a << static_cast<CObject*>(NULL);
    });

    // A class tag is 0x8000 plus the class index, an object tag is the bare index. The second &a
    // therefore writes just 2, with no data after it.
    ByteWriter expected;
    expected.newClass(1, "CSampleNode");  // class index 1
    NodeData(expected, 7, "ab");          // object index 2
    expected.u16(0x8001);                 // the class again
    NodeData(expected, 8, "c");           // object index 3
    expected.u16(2);                      // a again
    expected.u16(0);                      // null
    EXPECT_EQ(expected.bytes(), bytes);

    LoadBytes(bytes, [](CArchive& ar) {
        CObject* objects[4];
        for (CObject*& pOb : objects)
            ar >> pOb;
        auto* pFirst = dynamic_cast<CSampleNode*>(objects[0]);
        auto* pSecond = dynamic_cast<CSampleNode*>(objects[1]);
        // An ASSERT inside a lambda leaves only the lambda, so the checks after LoadBytes still
        // run.
        ASSERT_NE(nullptr, pFirst);
        ASSERT_NE(nullptr, pSecond);
        EXPECT_EQ(7, pFirst->m_nValue);
        EXPECT_STREQ("ab", pFirst->m_strText);
        EXPECT_EQ(8, pSecond->m_nValue);
        EXPECT_EQ(pFirst, objects[2]);
        EXPECT_EQ(nullptr, objects[3]);
    });
    // The locals a and b plus two loaded nodes. The third read gave the first node again and the
    // fourth gave null, so neither made a node.
    EXPECT_EQ(4, CSampleNode::AliveCount());
}

TEST_F(ArchiveObjectTest, ObjectsReferToThemselvesAndEachOther)
{
    CSampleNode a(1, "a");
    CSampleNode b(2, "b");
    a.m_pLink = &a;
    b.m_pLink = &a;
    b.m_values = {10, 20};
    // Only b is handed to the archive; a gets into the stream because b links to it.
    const ByteVector bytes = StoreBytes([&](CArchive& ar) { ar << &b; });

    // The link is written before the numbers, so the whole record of a sits inside that of b, and
    // the count 2 with 10 and 20 follows only after a is complete.
    ByteWriter expected;
    expected.newClass(1, "CSampleNode").i32(2).u8(1).chars("b");  // b is object 2
    expected.u16(0x8001).i32(1).u8(1).chars("a").u16(3).u16(0);   // a is object 3 and links to itself
    expected.u16(2).i32(10).i32(20);
    EXPECT_EQ(expected.bytes(), bytes);

    LoadBytes(bytes, [](CArchive& ar) {
        auto* pB = static_cast<CSampleNode*>(ar.ReadObject(RUNTIME_CLASS(CSampleNode)));
        auto* pA = static_cast<CSampleNode*>(pB->m_pLink);
        ASSERT_NE(nullptr, pA);
        // While a is being read, its own link is tag 3. That resolves only if a object gets its
        // index before its data is read, not after.
        EXPECT_EQ(pA, pA->m_pLink);
        EXPECT_EQ(1, pA->m_nValue);
        EXPECT_EQ((std::vector<int>{10, 20}), pB->m_values);
    });
}

TEST_F(ArchiveObjectTest, VersionableClassTakesAnyStoredSchema)
{
    CVersionedNode node;
    node.m_nValue = 4;
    node.m_strText = "v2";
    const ByteVector bytes = StoreBytes([&](CArchive& ar) { ar << &node; });
    // The versionable bit is not stored.
    EXPECT_EQ(ByteWriter().newClass(2, "CVersionedNode").i32(4).u8(2).chars("v2").bytes(), bytes);

    struct Case
    {
        ByteVector bytes;
        UINT schema;
        const char* text;
    };
    // The same class is read from two layouts. Schema 2 has a text after the number; schema 1 ends
    // with the number, so the text must stay empty and nothing more may be read.
    const Case cases[] = {
        {bytes, 2, "v2"},
        {ByteWriter().newClass(1, "CVersionedNode").i32(4).bytes(), 1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.schema);
        LoadBytes(c.bytes, [&](CArchive& ar) {
            // Held here because the fixture deletes only CSampleNode objects.
            std::unique_ptr<CObject> pOb(ar.ReadObject(RUNTIME_CLASS(CVersionedNode)));
            auto* pNode = static_cast<CVersionedNode*>(pOb.get());
            EXPECT_EQ(c.schema, pNode->m_nLoadedSchema);
            // The schema can be asked for once per object; a second question gets -1, which is
            // 0xFFFFFFFF as a UINT.
            EXPECT_EQ(static_cast<UINT>(-1), pNode->m_nSchemaAskedAgain);
            EXPECT_EQ(4, pNode->m_nValue);
            EXPECT_STREQ(c.text, pNode->m_strText);
        });
    }
}

TEST_F(ArchiveObjectTest, DamagedOrForeignObjectDataIsRefused)
{
    ByteWriter node;
    node.newClass(1, "CSampleNode");
    NodeData(node, 1, "x");
    const ByteVector oneNode = node.bytes();
    // Puts the tail behind one intact node. In these streams index 1 is the class CSampleNode and
    // index 2 the node, so a tail tag of 2 is a good reference, while 9 was never given.
    const auto after = [&](const ByteVector& tail) {
        ByteVector bytes = oneNode;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };

    // The stream is read with as many ReadObject calls as objects says. Only the last call passes
    // the requested class and only it may fail; the earlier ones pass NULL, which accepts any
    // class.
    struct Case
    {
        const char* name;
        ByteVector bytes;
        CRuntimeClass* requested;
        int objects;
        int cause;
    };
    // Each row breaks one rule and names the cause that must be reported. The name with a zero
    // inside has 13 characters, of which the first 11 spell a real class, so a comparison that
    // stops at the zero would wrongly accept it. Tags 0x8002 and 1 hold indexes that exist but
    // belong to the other kind: 2 is an object and 1 a class. The cut class name announces 11
    // characters and has 7; the cut object announces 4 and has 2.
    const Case cases[] = {
        {"class no module defines", ByteWriter().newClass(1, "CNotInThisModule").i32(1).bytes(), NULL, 1,
            CArchiveException::badClass},
        {"class that is not serializable", ByteWriter().newClass(0xFFFF, "CDynamicOnly").bytes(), NULL, 1,
            CArchiveException::badClass},
        {"name with a zero inside", ByteWriter().newClass(1, std::string("CSampleNode\0x", 13)).bytes(), NULL, 1,
            CArchiveException::badClass},
        {"other schema", ByteWriter().newClass(2, "CSampleNode").i32(1).u8(0).u16(0).u16(0).bytes(), NULL, 1,
            CArchiveException::badSchema},
        {"other class than asked", ByteWriter().newClass(2, "CVersionedNode").i32(1).u8(0).bytes(),
            RUNTIME_CLASS(CSampleNode), 1, CArchiveException::badClass},
        {"reference to an object of another class", after(ByteWriter().u16(2).bytes()),
            RUNTIME_CLASS(CVersionedNode), 2, CArchiveException::badClass},
        {"class index never given", ByteWriter().u16(0x8005).bytes(), NULL, 1, CArchiveException::badIndex},
        {"object index never given", after(ByteWriter().u16(9).bytes()), NULL, 2, CArchiveException::badIndex},
        {"class tag naming an object", after(ByteWriter().u16(0x8002).bytes()), NULL, 2,
            CArchiveException::badIndex},
        {"object tag naming a class", after(ByteWriter().u16(1).bytes()), NULL, 2, CArchiveException::badIndex},
        {"big class index never given", ByteWriter().u16(0x7FFF).u32(0x80001234).bytes(), NULL, 1,
            CArchiveException::badIndex},
        {"big object index never given", ByteWriter().u16(0x7FFF).u32(0x1234).bytes(), NULL, 1,
            CArchiveException::badIndex},
        {"cut class name", ByteWriter().u16(0xFFFF).u16(1).u16(11).chars("CSample").bytes(), NULL, 1,
            CArchiveException::endOfFile},
        {"cut object", ByteWriter().newClass(1, "CSampleNode").i32(1).u8(4).chars("ab").bytes(), NULL, 1,
            CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared outside the lambdas so that it outlives the exception and its size can be
        // checked afterwards.
        std::vector<std::unique_ptr<CObject>> loaded;
        EXPECT_EQ(c.cause, ArchiveFailure([&] {
            LoadBytes(c.bytes, [&](CArchive& ar) {
                for (int i = 0; i < c.objects; ++i)
                    loaded.emplace_back(ar.ReadObject(i + 1 == c.objects ? c.requested : NULL));
            });
        }));
        // Only objects read before the damaged one were made.
        EXPECT_EQ(static_cast<size_t>(c.objects - 1), loaded.size());
    }
}

TEST_F(ArchiveObjectTest, ClassOfAModuleThatLeftIsRefused)
{
    CSampleNode node(3, "gone");
    const ByteVector bytes = StoreBytes([&](CArchive& ar) { ar << &node; });

    // The bytes were stored while the class was still registered, so only the load sees it
    // missing.
    AfxUnregisterClass(RUNTIME_CLASS(CSampleNode));
    const int cause = ArchiveFailure([&] {
        LoadBytes(bytes, [](CArchive& ar) { ar.ReadObject(NULL); });
    });
    // Must run before any check, and does, since ArchiveFailure has caught the exception. Without
    // it, later tests in this process could not load a CSampleNode.
    AfxRegisterClass(RUNTIME_CLASS(CSampleNode), AfxGetThisModule());

    EXPECT_EQ(CArchiveException::badClass, cause);
    // Only the local node is left: the refusal came before any object was made.
    EXPECT_EQ(1, CSampleNode::AliveCount());
}

TEST_F(ArchiveObjectTest, ObjectsThatCannotBeStoredAreRefused)
{
    CDynamicOnly dynamicOnly;
    EXPECT_EQ(CArchiveException::badClass, ArchiveFailure([&] {
        StoreBytes([&](CArchive& ar) { ar << &dynamicOnly; });
    }));
    // A null class is refused, unlike a null object, which is stored as tag 0.
    EXPECT_EQ(CArchiveException::badClass, ArchiveFailure([&] {
        StoreBytes([&](CArchive& ar) { ar.WriteClass(NULL); });
    }));
}

TEST_F(ArchiveObjectTest, AClassRegisteredForLoadingIsStoredWithTheSchemaItHas)
{
    CDynamicOnly dynamicOnly;
    const ByteVector expected = ByteWriter().newClass(0xFFFF, "CDynamicOnly").bytes();
    {
        // The registration lasts as long as this object, so it needs a name and a block of its
        // own. The store and the load inside succeed; the same bytes are refused once the block
        // has ended.
        const AFX_ARCHIVE_CLASSINIT registered(RUNTIME_CLASS(CDynamicOnly));
        // 0xFFFF is the schema the class has already; registering does not change it.
        EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { ar << &dynamicOnly; }));
        LoadBytes(expected, [](CArchive& ar) {
            // Asking for a base class accepts an object of a derived one.
            std::unique_ptr<CObject> pLoaded(ar.ReadObject(RUNTIME_CLASS(CObject)));
            EXPECT_TRUE(pLoaded && pLoaded->IsKindOf(RUNTIME_CLASS(CDynamicOnly)));
        });
    }
    EXPECT_EQ(CArchiveException::badClass, ArchiveFailure([&] {
        LoadBytes(expected, [](CArchive& ar) { std::unique_ptr<CObject> pLoaded(ar.ReadObject(NULL)); });
    }));
}

TEST_F(ArchiveObjectTest, ClassesAloneUseTheSameTags)
{
    // WriteClass and SerializeClass share the numbering: the second mention of CVersionedNode is
    // the short tag 0x8001, and CSampleNode then becomes index 2 with a full record.
    const ByteVector bytes = StoreBytes([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CVersionedNode));
        ar.SerializeClass(RUNTIME_CLASS(CVersionedNode));
        ar.WriteClass(RUNTIME_CLASS(CSampleNode));
    });
    EXPECT_EQ(ByteWriter().newClass(2, "CVersionedNode").u16(0x8001).newClass(1, "CSampleNode").bytes(), bytes);

    LoadBytes(bytes, [](CArchive& ar) {
        UINT nSchema = 0;
        // The schema comes back through the pointer here, while after SerializeClass it is fetched
        // with GetObjectSchema.
        EXPECT_EQ(RUNTIME_CLASS(CVersionedNode), ar.ReadClass(NULL, &nSchema));
        EXPECT_EQ(2u, nSchema);
        ar.SerializeClass(RUNTIME_CLASS(CVersionedNode));
        EXPECT_EQ(2u, ar.GetObjectSchema());
        EXPECT_EQ(RUNTIME_CLASS(CSampleNode), ar.ReadClass(RUNTIME_CLASS(CSampleNode)));
    });

    // Where a class is expected, an object reference is refused and null is no class.
    const ByteVector nullThenObject = ByteWriter().u16(0).u16(2).bytes();
    // Nothing in this stream has been given index 2, yet the cause must be badClass and not
    // badIndex: the kind of tag is judged before its index is looked up.
    EXPECT_EQ(CArchiveException::badClass, ArchiveFailure([&] {
        LoadBytes(nullThenObject, [](CArchive& ar) {
            EXPECT_EQ(nullptr, ar.ReadClass());
            ar.ReadClass();
        });
    }));
}

TEST_F(ArchiveObjectTest, LargeMapsUseTheBigIndexEscape)
{
    // Index 1 is the node class; node i gets index i + 2, so the last node
    // below 0x7FFF is node 0x7FFC.
    const int nNodes = 0x7FFE;
    // 0x7FFE nodes take the indexes 2 to 0x7FFF, so the last two lie on either side of the point
    // where a 16-bit tag no longer suffices.
    std::vector<std::unique_ptr<CSampleNode>> nodes;
    for (int i = 0; i < nNodes; ++i)
        nodes.emplace_back(new CSampleNode(i, ""));
    CVersionedNode first;
    CVersionedNode second;

    const ByteVector bytes = StoreBytes([&](CArchive& ar) {
        for (const auto& pNode : nodes)
            ar << pNode.get();
        // Node 0x7FFC has index 0x7FFE and fits a short tag. Node 0x7FFD has index 0x7FFF, the
        // very value that announces a 32-bit tag, so it needs the long form itself.
        ar << nodes[0x7FFC].get() << nodes[0x7FFD].get();
        ar << &first << &second << &first;
    });

    ByteWriter expected;
    expected.newClass(1, "CSampleNode");
    NodeData(expected, 0, "");
    // NodeData takes the writer that u16 returns, so the class tag lands before the data of each
    // node.
    for (int i = 1; i < nNodes; ++i)
        NodeData(expected.u16(0x8001), i, "");
    expected.u16(0x7FFE);                      // node 0x7FFC
    expected.u16(0x7FFF).u32(0x7FFF);          // node 0x7FFD
    expected.newClass(2, "CVersionedNode");    // class index 0x8000
    expected.i32(0).u8(0);                     // first: object 0x8001
    // In the long form the class bit moves to the top of the 32 bits: 0x80000000 plus index
    // 0x8000. An object there has the bare index, as 0x8001 for first.
    expected.u16(0x7FFF).u32(0x80008000);      // the class again
    expected.i32(0).u8(0);                     // second: object 0x8002
    expected.u16(0x7FFF).u32(0x8001);          // first again
    ASSERT_EQ(expected.bytes().size(), bytes.size());
    EXPECT_EQ(expected.bytes(), bytes);

    // Frees the stored nodes, so that the count at the end covers loaded ones alone.
    nodes.clear();
    LoadBytes(bytes, [&](CArchive& ar) {
        std::vector<CObject*> loaded;
        // The two extra reads are the references to nodes 0x7FFC and 0x7FFD; they must give known
        // pointers and make no node.
        for (int i = 0; i < nNodes + 2; ++i)
            loaded.push_back(ar.ReadObject(RUNTIME_CLASS(CSampleNode)));
        EXPECT_EQ(loaded[0x7FFC], loaded[nNodes]);
        EXPECT_EQ(loaded[0x7FFD], loaded[nNodes + 1]);
        EXPECT_EQ(0x7FFD, static_cast<CSampleNode*>(loaded[0x7FFD])->m_nValue);

        std::unique_ptr<CObject> pFirst(ar.ReadObject(RUNTIME_CLASS(CVersionedNode)));
        std::unique_ptr<CObject> pSecond(ar.ReadObject(RUNTIME_CLASS(CVersionedNode)));
        EXPECT_NE(pFirst.get(), pSecond.get());
        EXPECT_EQ(RUNTIME_CLASS(CVersionedNode), pSecond->GetRuntimeClass());
        // This pointer is already held by pFirst, so it is compared and not wrapped in a second
        // owner.
        EXPECT_EQ(pFirst.get(), ar.ReadObject(NULL));
    });
    EXPECT_EQ(nNodes, CSampleNode::AliveCount());
}

TEST_F(ArchiveObjectTest, ObjectsNestDeepAsTheLimitAndNoDeeper)
{
    // Each node links to the next, so storing nests them all.
    const auto chain = [](UINT nDepth) {
        // These nodes die when the lambda returns and leave only the bytes, so AliveCount later
        // counts what the load made. The depth must be at least 1, as nodes[0] is stored.
        std::vector<std::unique_ptr<CSampleNode>> nodes;
        for (UINT i = 0; i < nDepth; ++i)
            nodes.push_back(std::make_unique<CSampleNode>(static_cast<int>(i), ""));
        for (UINT i = 0; i + 1 < nDepth; ++i)
            nodes[i]->m_pLink = nodes[i + 1].get();
        return StoreBytes([&](CArchive& ar) { ar << nodes[0].get(); });
    };
    const auto load = [](const ByteVector& bytes) {
        return ArchiveFailure([&] { LoadBytes(bytes, [](CArchive& ar) { (void)ar.ReadObject(NULL); }); });
    };

    const ByteVector deepest = chain(CArchive::maxLoadDepth);
    // -1 means that no exception came: a chain of exactly maxLoadDepth nodes still loads.
    EXPECT_EQ(-1, load(deepest));
    EXPECT_EQ(static_cast<int>(CArchive::maxLoadDepth), CSampleNode::AliveCount());
    // Clears the first chain, or the count of 0 below could not show that the failed load freed
    // its nodes.
    CSampleNode::DeleteAll();

    // The chain is built before load starts to catch, so storing one level too many must itself
    // succeed; the limit under test is that of loading.
    EXPECT_EQ(CArchiveException::genericException, load(chain(CArchive::maxLoadDepth + 1)));
    EXPECT_EQ(0, CSampleNode::AliveCount());

    // Far deeper than any stack holds: a class record, then node after node
    // whose link is a new node of that class.
    ByteWriter flood;
    flood.newClass(1, "CSampleNode");
    // Each round is a value, an empty text and the tag of a new node as link. The stream ends in
    // the middle of a node, so without the depth limit the cause could at best be endOfFile.
    for (int i = 0; i < 200000; ++i)
        flood.i32(i).u8(0).u16(0x8001);
    EXPECT_EQ(CArchiveException::genericException, load(flood.bytes()));
}

// An owned object is new: null passes, a second reference to an object read
// before and an object of another class are refused.
TEST_F(ArchiveObjectTest, OwnedObjectsAreNewObjectsOfTheAskedClass)
{
    CSampleNode a(7, "ab");
    const ByteVector bytes = StoreBytes([&](CArchive& ar) {
        ar << &a << static_cast<CObject*>(NULL) << &a;
    });
    // The failure must come from the third read, whose tag 2 names the object the first read gave
    // away. The null between them passes and takes no index.
    EXPECT_EQ(CArchiveException::badIndex, ArchiveFailure([&] {
        LoadBytes(bytes, [](CArchive& ar) {
            CObject* pFirst = ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode));
            ASSERT_NE(nullptr, dynamic_cast<CSampleNode*>(pFirst));
            EXPECT_EQ(nullptr, ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode)));
            ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode));
        });
    }));
    // A fresh archive on the same bytes: the first object is a CSampleNode, so asking for another
    // class fails before a node is made, which the count below confirms.
    EXPECT_EQ(CArchiveException::badClass, ArchiveFailure([&] {
        LoadBytes(bytes, [](CArchive& ar) { ar.ReadOwnedObject(RUNTIME_CLASS(CVersionedNode)); });
    }));
    EXPECT_EQ(2, CSampleNode::AliveCount()) << "a and the one new object read";
}

// Owners copy what they read and delete it: a later reference to it must be
// refused without touching the freed object (the sanitizer build sees it).
TEST_F(ArchiveObjectTest, AReferenceToADeletedOwnedObjectIsRefusedUntouched)
{
    CSampleNode a(7, "ab");
    const ByteVector bytes = StoreBytes([&](CArchive& ar) { ar << &a << &a; });
    EXPECT_EQ(CArchiveException::badIndex, ArchiveFailure([&] {
        LoadBytes(bytes, [](CArchive& ar) {
            // The object is gone, but its index 2 stays taken, so the next tag 2 must be refused
            // by what the archive remembers of the index and not by looking at the object.
            delete ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode));
            ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode));
        });
    }));
    EXPECT_EQ(1, CSampleNode::AliveCount());
}

// Whoever read an object as its own may delete it at any time, so no later
// read hands it out again, owned or not, however deep it is asked for.
TEST_F(ArchiveObjectTest, AnObjectReadAsOwnedIsNeverHandedOutAgain)
{
    CSampleNode a(7, "ab");
    const ByteVector bytes = StoreBytes([&](CArchive& ar) { ar << &a << &a; });
    // Both live outside the lambda: pOwned still has to be deleted after the exception, and pAgain
    // shows whether the second read returned anything.
    CObject* pOwned = nullptr;
    CObject* pAgain = nullptr;
    EXPECT_EQ(CArchiveException::badIndex, ArchiveFailure([&] {
        LoadBytes(bytes, [&](CArchive& ar) {
            pOwned = ar.ReadOwnedObject(RUNTIME_CLASS(CSampleNode));
            pAgain = ar.ReadObject(RUNTIME_CLASS(CSampleNode));
        });
    }));
    EXPECT_EQ(nullptr, pAgain);
    // The refused second read leaves ownership with the caller, so this is the one delete, and
    // only the local a remains.
    delete pOwned;
    EXPECT_EQ(1, CSampleNode::AliveCount());
}
