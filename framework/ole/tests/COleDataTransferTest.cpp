// Data offered by a COleDataSource and taken through a COleDataObject: by
// format, as copies the receiver owns; and a drop target that a window
// without a handle cannot register.

#include "files/CFile.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "ole/COleDropSource.h"
#include "ole/COleDropTarget.h"
#include "windows/CWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The size includes the terminating zero, so TextOf can read the block as a C string: "as a file"
// takes 10 bytes. The caller owns the block; the tests pass it on to CacheGlobalData and do not
// free it themselves.
HGLOBAL GlobalText(const char* text)
{
    const size_t nSize = std::strlen(text) + 1;
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    std::memcpy(::GlobalLock(hGlobal), text, nSize);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

// Copies the text while the block is locked, since the pointer is good only until the unlock. The
// block itself stays with the caller, who still has to free it.
std::string TextOf(HGLOBAL hGlobal)
{
    std::string text(static_cast<const char*>(::GlobalLock(hGlobal)));
    ::GlobalUnlock(hGlobal);
    return text;
}

// Hands the receiver a block of its own that holds nothing, as a source
// with an empty item does.
class EmptyBlockSource : public IDataObject
{
public:
    // Keeps the handle that was given away, so that the test can ask afterwards whether the
    // receiver freed it.
    HGLOBAL hGiven = NULL;

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDataObject))
        {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = static_cast<IDataObject*>(this);
        return S_OK;
    }
    // The count is constant because the test keeps the source on its stack; a Release that deleted
    // it would be wrong.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetData(FORMATETC*, STGMEDIUM* pMedium) override
    {
        // A movable block of size zero has a valid handle but no memory behind it, so GlobalLock
        // gives null.
        hGiven = ::GlobalAlloc(GMEM_MOVEABLE, 0);
        pMedium->tymed = TYMED_HGLOBAL;
        pMedium->hGlobal = hGiven;
        // With no release object in the medium, the receiver has to free the block itself.
        pMedium->pUnkForRelease = nullptr;
        return S_OK;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    // Agrees to every format, so a receiver that asks first still goes on to GetData.
    STDMETHODIMP QueryGetData(FORMATETC*) override { return S_OK; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};
} // namespace

TEST(COleDataTransferTest, TheReceiverGetsItsOwnCopyOfEachCachedFormat)
{
    const CLIPFORMAT cfOther = static_cast<CLIPFORMAT>(::RegisterClipboardFormat("korvo test format"));
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, GlobalText("first"));
    // A second block under the same format takes the place of the first; the reads below expect
    // "replaced".
    source.CacheGlobalData(CF_TEXT, GlobalText("replaced"));
    source.CacheGlobalData(cfOther, GlobalText("other"));
    COleDataObject data;
    // FALSE keeps the data object from releasing the source, which lives on this stack.
    data.Attach(&source, FALSE);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_TRUE(data.IsDataAvailable(cfOther));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    EXPECT_EQ(HGLOBAL(NULL), data.GetGlobalData(CF_BITMAP));
    HGLOBAL hText = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(HGLOBAL(NULL), hText);
    EXPECT_EQ("replaced", TextOf(hText));
    ::GlobalFree(hText);
    HGLOBAL hAgain = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ("replaced", TextOf(hAgain)) << "the source keeps its own item";
    ::GlobalFree(hAgain);
    // The data object is still attached, so it sees the source's change at once and holds no
    // snapshot.
    source.Empty();
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));

    // The format matches the cached item but the medium is a stream, so the source has to compare
    // tymed as well as the clipboard format before it says yes.
    FORMATETC format = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    source.CacheGlobalData(CF_TEXT, GlobalText("memory only"));
    EXPECT_NE(S_OK, data.GetIDataObject()->QueryGetData(&format)) << "only global memory is offered";
}

TEST(COleDataTransferTest, TheDataAsAFileComesBackAsTheSourcesBytes)
{
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, GlobalText("as a file"));
    COleDataObject data;
    data.Attach(&source, FALSE);
    CFile* pFile = data.GetFileData(CF_TEXT);
    ASSERT_NE(nullptr, pFile);
    char text[16] = {};
    // Nine characters and the terminating zero come back although 16 bytes were asked for, so the
    // read stops at the end of the data.
    EXPECT_EQ(10u, pFile->Read(text, sizeof(text)));
    EXPECT_STREQ("as a file", text);
    // The caller owns the file it was given.
    delete pFile;
    EXPECT_EQ(nullptr, data.GetFileData(CF_BITMAP));
}

// An empty block cannot be locked, so it holds no file; the receiver's
// block is freed.
TEST(COleDataTransferTest, AnEmptyBlockIsNoFileAndLeavesNothingBehind)
{
    EmptyBlockSource source;
    COleDataObject data;
    data.Attach(&source, FALSE);
    EXPECT_EQ(nullptr, data.GetFileData(CF_TEXT));
    ASSERT_NE(HGLOBAL(NULL), source.hGiven);
    // GlobalFlags answers GMEM_INVALID_HANDLE for a handle that no longer names a block, which is
    // how the free shows.
    EXPECT_EQ(UINT(GMEM_INVALID_HANDLE), ::GlobalFlags(source.hGiven)) << "the block was freed";
}

TEST(COleDataTransferTest, AnEmptyDataObjectOffersNothing)
{
    COleDataObject data;
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(HGLOBAL(NULL), data.GetGlobalData(CF_TEXT));
}

TEST(COleDataTransferTest, TheDropSourceDropsOnReleaseAndCancelsOnEscape)
{
    COleDropSource source;
    struct Case
    {
        BOOL escape;
        DWORD keys;
        SCODE expected;
    };
    // Either mouse button keeps the drag going, here shown as S_OK. MK_CONTROL is a key and not a
    // button, so alone it counts as released and means a drop. Escape wins even while the left
    // button is still down.
    const Case cases[] = {
        {FALSE, MK_LBUTTON, S_OK},
        {FALSE, MK_RBUTTON | MK_CONTROL, S_OK},
        {FALSE, MK_CONTROL, DRAGDROP_S_DROP},
        {FALSE, 0, DRAGDROP_S_DROP},
        {TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, source.QueryContinueDrag(c.escape, c.keys)) << c.keys;
    EXPECT_FALSE(source.OnBeginDrag(nullptr)) << "no window, no drag";
}

TEST(COleDataTransferTest, ATargetNeedsAWindowAndTheThreadsDragAndDrop)
{
    // Registering a drop target needs OLE started on this thread. The inner block makes the
    // targets and windows go before OleUninitialize.
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    {
        COleDropTarget target;
        CWnd unmade;
        EXPECT_FALSE(target.Register(&unmade));
        CWnd window;
        ASSERT_TRUE(window.CreateEx(0, "STATIC", "target", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        EXPECT_TRUE(target.Register(&window));
        EXPECT_EQ(window.GetSafeHwnd(), target.GetRegisteredWindow());
        CWnd second;
        // The second window has a target of its own, so revoking and registering again can be
        // tried without touching the first pair.
        ASSERT_TRUE(second.CreateEx(0, "STATIC", "second", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        COleDropTarget other;
        EXPECT_TRUE(other.Register(&second));
        other.Revoke();
        EXPECT_TRUE(other.Register(&second)) << "revoked, the window takes a target again";
        other.Revoke();
        // Revoking goes by window handle, so it comes before the window is destroyed.
        target.Revoke();
        window.DestroyWindow();
        second.DestroyWindow();
    }
    ::OleUninitialize();
}
