/*
 * Fetches clipboard or drag data from an IDataObject as global memory, or as a file over that
 * memory. Attach and Release manage the one pointer held, and m_bAutoRelease decides whether its
 * reference is given up. GetFileData builds on GetGlobalData, which settles who owns the memory.
 */
#include "ole/COleDataObject.h"

#include "core/CException.h"
#include "files/CSharedFile.h"

#include <cstring>
#include <memory>

namespace
{
FORMATETC GlobalFormat(CLIPFORMAT cfFormat)
{
    FORMATETC format = {cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return format;
}

// Returns a new block the caller must free, or NULL when the source cannot be locked or memory
// runs out; the source is left unchanged.
HGLOBAL CopyGlobal(HGLOBAL hSource)
{
    const SIZE_T nSize = ::GlobalSize(hSource);
    const void* pSource = ::GlobalLock(hSource);
    if (pSource == nullptr)
        return NULL;
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, nSize);
    if (hCopy != NULL)
    {
        std::memcpy(::GlobalLock(hCopy), pSource, nSize);
        ::GlobalUnlock(hCopy);
    }
    ::GlobalUnlock(hSource);
    return hCopy;
}
} // namespace

COleDataObject::COleDataObject() : m_pDataObject(nullptr), m_bAutoRelease(TRUE)
{
}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(IDataObject* pDataObject, BOOL bAutoRelease)
{
    Release();
    // No AddRef: with bAutoRelease the caller's reference passes to this object, otherwise the
    // caller must keep the object alive.
    m_pDataObject = pDataObject;
    m_bAutoRelease = bAutoRelease;
}

IDataObject* COleDataObject::Detach()
{
    // Nothing is released here, whatever m_bAutoRelease says; a held reference passes to the
    // caller.
    IDataObject* pDataObject = m_pDataObject;
    m_pDataObject = nullptr;
    return pDataObject;
}

void COleDataObject::Release()
{
    if (m_pDataObject != nullptr && m_bAutoRelease)
        m_pDataObject->Release();
    m_pDataObject = nullptr;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat) const
{
    FORMATETC format = GlobalFormat(cfFormat);
    return m_pDataObject != nullptr && m_pDataObject->QueryGetData(&format) == S_OK;
}

// Memory the medium's owner keeps is copied, so the caller always owns the
// handle it gets.
HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat) const
{
    if (m_pDataObject == nullptr)
        return NULL;
    FORMATETC format = GlobalFormat(cfFormat);
    STGMEDIUM medium = {};
    if (FAILED(m_pDataObject->GetData(&format, &medium)))
        return NULL;
    if (medium.tymed != TYMED_HGLOBAL)
    {
        ::ReleaseStgMedium(&medium);
        return NULL;
    }
    // With no pUnkForRelease the receiver already owns the memory, so it is passed on without a
    // copy.
    if (medium.pUnkForRelease == nullptr)
        return medium.hGlobal;
    // Copied before ReleaseStgMedium, which gives the memory back to its owner.
    HGLOBAL hCopy = CopyGlobal(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return hCopy;
}

// A block that cannot be locked (an empty one is discarded from the start)
// holds no file.
CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat) const
{
    HGLOBAL hData = GetGlobalData(cfFormat);
    if (hData == NULL)
        return NULL;
    std::unique_ptr<CSharedFile> pFile(new CSharedFile);
    try
    {
        pFile->SetHandle(hData, FALSE);
    }
    catch (CMemoryException* e)
    {
        // The block is still this method's to free, while the unique_ptr deletes the file object.
        e->Delete();
        ::GlobalFree(hData);
        return NULL;
    }
    return pFile.release();
}
