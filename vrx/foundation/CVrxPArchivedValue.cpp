/*
 * Converts rectangles, points, word arrays and object lists to and from the bytes of an archive.
 * Each function hands Store or Load a lambda that does the transfer, and a loading lambda reports
 * short or damaged data by throwing. Rectangles, points and object lists are read into locals
 * first, so the caller's variable changes only after a successful load.
 */
#include "foundation/CVrxPArchivedValue.h"

#include "collections/CDWordArray.h"

void CVrxPArchivedValue::ThrowShortData()
{
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CVrxPArchivedValue::ThrowDamaged()
{
    AfxThrowArchiveException(CArchiveException::genericException);
}

BOOL CVrxPArchivedValue::StoreRect(std::vector<BYTE>& bytes, const RECT& rect)
{
    return Store(bytes, growBytes, [&rect](CArchive& ar) {
        const LONG edges[4] = {rect.left, rect.top, rect.right, rect.bottom};
        ar.Write(edges, sizeof(edges));
    });
}

BOOL CVrxPArchivedValue::LoadRect(const BYTE* pData, UINT nSize, RECT& rect)
{
    LONG edges[4];
    if (!Load(pData, nSize, [&edges](CArchive& ar) {
            // Read returns a smaller count when the data ends early, so the length has to be
            // compared here.
            if (ar.Read(edges, sizeof(edges)) != sizeof(edges))
                ThrowShortData();
        }))
        return FALSE;
    rect.left = edges[0];
    rect.top = edges[1];
    rect.right = edges[2];
    rect.bottom = edges[3];
    return TRUE;
}

BOOL CVrxPArchivedValue::StorePoint(std::vector<BYTE>& bytes, const POINT& point)
{
    return Store(bytes, pointGrowBytes, [&point](CArchive& ar) {
        CDWordArray elements;
        elements.SetSize(pointElements);
        // Negative coordinates survive the unsigned element: -1 is stored as 0xFFFFFFFF and cast
        // back to -1.
        elements[0] = static_cast<DWORD>(point.x);
        elements[1] = static_cast<DWORD>(point.y);
        elements.Serialize(ar);
    });
}

BOOL CVrxPArchivedValue::LoadPoint(const BYTE* pData, UINT nSize, POINT& point)
{
    CDWordArray elements;
    // Fewer than two elements fail; further ones are ignored.
    if (!Load(pData, nSize, [&elements](CArchive& ar) { elements.Serialize(ar); }) || elements.GetSize() < 2)
        return FALSE;
    point.x = static_cast<LONG>(elements[0]);
    point.y = static_cast<LONG>(elements[1]);
    return TRUE;
}

BOOL CVrxPArchivedValue::StoreWordArray(std::vector<BYTE>& bytes, const CWordArray& words)
{
    return Store(bytes, growBytes, [&words](CArchive& ar) {
        ar << static_cast<DWORD>(words.GetSize());
        for (INT_PTR i = 0; i < words.GetSize(); i++)
            ar << words[i];
    });
}

// The stored count is checked against the bytes that follow it, so a damaged
// count cannot size the array beyond the value.
BOOL CVrxPArchivedValue::LoadWordArray(const BYTE* pData, UINT nSize, CWordArray& words)
{
    return Load(pData, nSize, [&words, nSize](CArchive& ar) {
        DWORD nCount;
        ar >> nCount;
        // With nSize 10, 6 bytes follow the count, so a count above 3 throws before SetSize.
        if (nCount > (nSize - sizeof(nCount)) / sizeof(WORD))
            ThrowShortData();
        words.SetSize(static_cast<INT_PTR>(nCount));
        for (DWORD i = 0; i < nCount; i++)
            ar >> words[i];
    });
}

BOOL CVrxPArchivedValue::LoadObList(const BYTE* pData, UINT nSize, CObList& list, const CRuntimeClass* pElementClass)
{
    // Objects gather here first, so that those read before a failure can still be found and
    // deleted.
    CObList read;
    const BOOL bRead = Load(
        pData, nSize,
        [&read, pElementClass](CArchive& ar) {
            for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
            {
                CObject* pObject = ar.ReadOwnedObject(pElementClass);
                if (pObject == nullptr)
                    ThrowDamaged();
                read.AddTail(pObject);
            }
        },
        TRUE);
    // Each object goes to exactly one place: appended to the caller's list, which then has to
    // delete it, or deleted here.
    while (!read.IsEmpty())
    {
        CObject* pObject = read.RemoveHead();
        if (bRead)
            list.AddTail(pObject);
        else
            delete pObject;
    }
    return bRead;
}
