/*
 * Buffers a file for either loading or storing and defines the byte format of scalars, counts,
 * strings, classes and object graphs. Stored bytes pass through Write and loaded ones through
 * Read; the typed operators build on these two. Classes and objects share one sequence of indexes
 * starting at 1: the storing side looks them up in maps, the loading side uses positions in
 * m_loaded. Both sides must take indexes at the same points, or later tags name the wrong entry.
 * Close reports a failing flush, while the destructor swallows it.
 */
#include "files/CArchive.h"

#include "files/ArchiveLoadableClass.h"

#include "core/CException.h"
#include "core/CObject.h"
#include "files/CFile.h"
#include "strings/CString.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace {

// Object tags.
const WORD wNullTag = 0;
// Has the class bit set as well, so a reader must compare the whole word before taking it for a
// class index.
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
// Announces a 32-bit tag. Smaller indexes fit a word; 0x7FFF itself takes the long form, which
// also keeps a class tag 0x8000 | 0x7FFF from looking like wNewClassTag.
const WORD wBigObjectTag = 0x7FFF;
const DWORD dwBigClassTag = 0x80000000;
// Indexes stay well inside the 31 bits a big tag leaves them.
const DWORD nMaxMapCount = 0x3FFFFFFE;

// Length forms of strings and counts.
const BYTE byLongLength = 0xFF;
// Shares the place of a 16-bit length, so lengths from 0xFFFE on cannot be written in that form.
const WORD wWideMarker = 0xFFFE;
const WORD wLongerLength = 0xFFFF;
const WORD wCountEscape = 0xFFFF;

// Strings are read piece by piece, so a damaged length runs into the end of
// the data before it can ask for much memory.
const DWORD nTextPiece = 0x10000;

} // namespace

// Uses the caller's buffer only when both a pointer and a positive size are given; otherwise it
// allocates one, of the default size if none was asked for. Store indexes begin at 1 because tag 0
// means a null object.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode),
      m_bUserBuf(lpBuf != NULL && nBufSize > 0),
      m_nBufSize(nBufSize > 0 ? static_cast<UINT>(nBufSize) : defaultBufferSize),
      m_lpBufStart(NULL), m_lpBufCur(NULL), m_lpBufMax(NULL),
      m_nObjectSchema(static_cast<UINT>(-1)), m_nLoadDepth(0), m_nStoreCount(1)
{
    if (pFile == NULL)
        AfxThrowInvalidArgException();
    m_lpBufStart = m_bUserBuf ? static_cast<BYTE*>(lpBuf) : static_cast<BYTE*>(std::malloc(m_nBufSize));
    if (m_lpBufStart == NULL)
        AfxThrowMemoryException();
    m_lpBufCur = m_lpBufStart;
    // Loading starts with an empty buffer, so the first Read fills it; storing starts with the
    // whole buffer free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    // Occupies index 0, the null tag, so that positions in m_loaded equal the writer's indexes.
    if (IsLoading())
        m_loaded.push_back(LoadedEntry{NULL, NULL, 0, false});
}

// Close and Abort clear m_pFile, so nothing is flushed again after them. A buffer passed in by the
// caller is left to the caller.
CArchive::~CArchive()
{
    // A destructor cannot report a failure: callers that care call Close.
    if (m_pFile != NULL && (m_nMode & bNoFlushOnDelete) == 0)
    {
        try
        {
            Flush();
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    if (!m_bUserBuf)
        std::free(m_lpBufStart);
}

void CArchive::ThrowException(int cause) const
{
    if (m_pFile == NULL)
        AfxThrowArchiveException(cause);
    AfxThrowArchiveException(cause, m_pFile->GetFilePath());
}

// A closed or aborted archive has no file and fails here with the generic cause; an archive opened
// for storing fails with writeOnly.
void CArchive::CheckLoading() const
{
    if (m_pFile == NULL)
        ThrowException(CArchiveException::genericException);
    if (!IsLoading())
        ThrowException(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    if (m_pFile == NULL)
        ThrowException(CArchiveException::genericException);
    if (!IsStoring())
        ThrowException(CArchiveException::readOnly);
}

// Buffer and raw bytes.

void CArchive::FillBuffer()
{
    // Overwrites the buffer, so it may run only once all buffered bytes are consumed. Cursor and
    // end being equal afterwards means the end of the file.
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + m_pFile->Read(m_lpBufStart, m_nBufSize);
}

void CArchive::FlushBuffer()
{
    if (m_lpBufCur > m_lpBufStart)
    {
        // The cursor goes back only after the write has succeeded; if it throws, the bytes are
        // still buffered.
        m_pFile->Write(m_lpBufStart, static_cast<UINT>(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

// Returns fewer bytes than asked only when the file yields no more. With a 4096 byte buffer
// holding 96 unread bytes, a request for 10000 first copies those 96, then reads the other 9904
// straight into the caller's memory.
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    BYTE* lpOut = static_cast<BYTE*>(lpBuf);
    UINT nLeft = nMax;
    while (nLeft > 0)
    {
        if (m_lpBufCur == m_lpBufMax)
        {
            if (nLeft >= m_nBufSize)
            {
                // Large reads bypass the buffer.
                const UINT nRead = m_pFile->Read(lpOut, nLeft);
                if (nRead == 0)
                    break;
                lpOut += nRead;
                nLeft -= nRead;
                continue;
            }
            FillBuffer();
            if (m_lpBufCur == m_lpBufMax)
                break;
        }
        const UINT nCopy = std::min(nLeft, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
        std::memcpy(lpOut, m_lpBufCur, nCopy);
        m_lpBufCur += nCopy;
        lpOut += nCopy;
        nLeft -= nCopy;
    }
    return nMax - nLeft;
}

// Turns a short read into an endOfFile exception; the scalar and string readers rely on this and
// do not check counts themselves.
void CArchive::ReadExactly(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        ThrowException(CArchiveException::endOfFile);
}

// Fills the buffer, flushes it when full and goes on. With 4000 of 4096 bytes used, writing 5000
// copies 96, flushes, then sends the remaining 4904 directly to the file.
void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    const BYTE* lpIn = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0)
    {
        if (m_lpBufCur == m_lpBufMax)
            FlushBuffer();
        // The direct path needs an empty buffer, or these bytes would overtake earlier ones still
        // waiting in it.
        if (m_lpBufCur == m_lpBufStart && nMax >= m_nBufSize)
        {
            // Large writes bypass the buffer.
            m_pFile->Write(lpIn, nMax);
            return;
        }
        const UINT nCopy = std::min(nMax, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
        std::memcpy(m_lpBufCur, lpIn, nCopy);
        m_lpBufCur += nCopy;
        lpIn += nCopy;
        nMax -= nCopy;
    }
}

void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsStoring())
    {
        FlushBuffer();
        return;
    }
    // When loading, the file has been read ahead of the archive. Stepping back over the unread
    // bytes, say 100 of them, leaves the file where the archive's reader stands, and the emptied
    // buffer makes the next Read start from there.
    const UINT nUnread = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
    if (nUnread > 0)
        m_pFile->Seek(-static_cast<LONGLONG>(nUnread), CFile::current);
}

// If Flush throws, the file stays attached and the exception reaches the caller. A second Close
// does nothing.
void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

// Drops buffered bytes without writing them or moving the file position; the destructor then just
// frees its own buffer.
void CArchive::Abort()
{
    m_pFile = NULL;
}

// Scalars lie in memory as the archive stores them: the target is little-endian.

CArchive& CArchive::operator<<(BYTE by) { Write(&by, sizeof by); return *this; }
CArchive& CArchive::operator<<(WORD w) { Write(&w, sizeof w); return *this; }
#ifdef _WIN32
// On Windows LONG and DWORD are long types, distinct from int and unsigned although equally wide,
// so they need overloads of their own.
CArchive& CArchive::operator<<(LONG l) { Write(&l, sizeof l); return *this; }
CArchive& CArchive::operator<<(DWORD dw) { Write(&dw, sizeof dw); return *this; }
#endif
CArchive& CArchive::operator<<(int i) { Write(&i, sizeof i); return *this; }
CArchive& CArchive::operator<<(unsigned u) { Write(&u, sizeof u); return *this; }
CArchive& CArchive::operator<<(short w) { Write(&w, sizeof w); return *this; }
CArchive& CArchive::operator<<(char ch) { Write(&ch, sizeof ch); return *this; }
CArchive& CArchive::operator<<(float f) { Write(&f, sizeof f); return *this; }
CArchive& CArchive::operator<<(double d) { Write(&d, sizeof d); return *this; }
CArchive& CArchive::operator<<(LONGLONG dwdw) { Write(&dwdw, sizeof dwdw); return *this; }
CArchive& CArchive::operator<<(ULONGLONG dwdw) { Write(&dwdw, sizeof dwdw); return *this; }

CArchive& CArchive::operator<<(bool b)
{
    // Stored as one byte whatever the compiler's size of bool; reading takes any nonzero byte as
    // true.
    return *this << static_cast<BYTE>(b ? 1 : 0);
}

CArchive& CArchive::operator>>(BYTE& by) { ReadExactly(&by, sizeof by); return *this; }
CArchive& CArchive::operator>>(WORD& w) { ReadExactly(&w, sizeof w); return *this; }
#ifdef _WIN32
CArchive& CArchive::operator>>(LONG& l) { ReadExactly(&l, sizeof l); return *this; }
CArchive& CArchive::operator>>(DWORD& dw) { ReadExactly(&dw, sizeof dw); return *this; }
#endif
CArchive& CArchive::operator>>(int& i) { ReadExactly(&i, sizeof i); return *this; }
CArchive& CArchive::operator>>(unsigned& u) { ReadExactly(&u, sizeof u); return *this; }
CArchive& CArchive::operator>>(short& w) { ReadExactly(&w, sizeof w); return *this; }
CArchive& CArchive::operator>>(char& ch) { ReadExactly(&ch, sizeof ch); return *this; }
CArchive& CArchive::operator>>(float& f) { ReadExactly(&f, sizeof f); return *this; }
CArchive& CArchive::operator>>(double& d) { ReadExactly(&d, sizeof d); return *this; }
CArchive& CArchive::operator>>(LONGLONG& dwdw) { ReadExactly(&dwdw, sizeof dwdw); return *this; }
CArchive& CArchive::operator>>(ULONGLONG& dwdw) { ReadExactly(&dwdw, sizeof dwdw); return *this; }

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by;
    *this >> by;
    b = by != 0;
    return *this;
}

// Counts.

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    // Counts up to 65534 take one word. 65535 equals the escape, so it is written as 0xFFFF
    // followed by the count in 32 bits.
    if (dwCount < wCountEscape)
        *this << static_cast<WORD>(dwCount);
    else
        *this << wCountEscape << static_cast<DWORD>(dwCount);
}

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != wCountEscape)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

// Strings.

void CArchive::WriteText(LPCTSTR lpch, DWORD nLength)
{
    // A length up to 254 takes one byte, up to 65533 a 0xFF and a word. From 65534 on, the word is
    // 0xFFFF and a 32-bit length follows, because 0xFFFE in that place marks wide text.
    if (nLength < byLongLength)
        *this << static_cast<BYTE>(nLength);
    else if (nLength < wWideMarker)
        *this << byLongLength << static_cast<WORD>(nLength);
    else
        *this << byLongLength << wLongerLength << nLength;
    // The length counts characters without a terminator, and none is written. With length 0 the
    // pointer is never read, so it may be null.
    Write(lpch, nLength);
}

// Undoes the length forms of WriteText and also accepts the wide marker, which WriteText does not
// write. The bytes FF FE FF 05 mean wide text of 5 characters: the marker sends the loop round
// once more to read the real length.
DWORD CArchive::ReadStringLength(bool& bWide)
{
    bWide = false;
    for (;;)
    {
        BYTE byLength;
        *this >> byLength;
        if (byLength < byLongLength)
            return byLength;
        WORD wLength;
        *this >> wLength;
        if (wLength < wWideMarker)
            return wLength;
        if (wLength == wLongerLength)
        {
            DWORD dwLength;
            *this >> dwLength;
            return dwLength;
        }
        // The wide marker comes once, and is followed by the length itself.
        if (bWide)
            ThrowException(CArchiveException::genericException);
        bWide = true;
    }
}

void CArchive::ReadText(CString& string)
{
    CheckLoading();
    bool bWide;
    const DWORD nLength = ReadStringLength(bWide);
    // The string is built with an int length, so anything larger is refused before a byte of text
    // is read.
    if (nLength > INT_MAX)
        ThrowException(CArchiveException::genericException);
    if (bWide)
    {
        std::basic_string<WCHAR> text;
        // Grows by at most 65536 characters per round: 100000 characters arrive as 65536 and
        // 34464. The caller's string is assigned after the last piece, so a failed read leaves it
        // unchanged.
        while (text.size() < nLength)
        {
            const size_t nOld = text.size();
            text.resize(nOld + std::min<size_t>(nLength - nOld, nTextPiece));
            ReadExactly(&text[nOld], static_cast<UINT>((text.size() - nOld) * sizeof(WCHAR)));
        }
        string = CString(text.data(), static_cast<int>(text.size()));
    }
    else
    {
        std::string text;
        while (text.size() < nLength)
        {
            const size_t nOld = text.size();
            text.resize(nOld + std::min<size_t>(nLength - nOld, nTextPiece));
            ReadExactly(&text[nOld], static_cast<UINT>(text.size() - nOld));
        }
        string = CString(text.data(), static_cast<int>(text.size()));
    }
}

CArchive& CArchive::operator<<(LPCTSTR lpsz)
{
    CheckStoring();
    // A null pointer is stored like an empty string and reads back as one.
    WriteText(lpsz, lpsz != NULL ? static_cast<DWORD>(std::strlen(lpsz)) : 0);
    return *this;
}

CArchive& operator<<(CArchive& ar, const CString& string)
{
    ar.CheckStoring();
    ar.WriteText(string, static_cast<DWORD>(string.GetLength()));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    ar.ReadText(string);
    return ar;
}

// Text lines.

void CArchive::WriteString(LPCTSTR lpsz)
{
    // Writes the bare characters, with neither length nor line end; ReadString finds a line's end
    // only if the caller wrote a newline.
    CheckStoring();
    if (lpsz != NULL)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

// Reads up to a newline and drops it together with a carriage return before it: "ab\r\n" gives
// "ab". An empty line returns TRUE with an empty string; FALSE means that nothing was left to
// read.
BOOL CArchive::ReadString(CString& rString)
{
    CheckLoading();
    std::string line;
    char ch;
    bool bReadAny = false;
    while (Read(&ch, 1) == 1)
    {
        bReadAny = true;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(line.data(), static_cast<int>(line.size()));
    return bReadAny;
}

// Unlike the CString form this keeps the newline, with "\r\n" folded to "\n", so "ab\r\n" gives
// "ab\n". At most nMax - 1 characters are stored before the terminator. With nMax 0 the buffer is
// not touched; at the end of the data it becomes an empty string and NULL is returned.
LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    CheckLoading();
    if (nMax == 0)
        return NULL;
    UINT nLength = 0;
    char ch;
    bool bReadAny = false;
    while (nLength + 1 < nMax && Read(&ch, 1) == 1)
    {
        bReadAny = true;
        if (ch == '\n' && nLength > 0 && lpsz[nLength - 1] == '\r')
        {
            lpsz[nLength - 1] = '\n';
            break;
        }
        lpsz[nLength++] = ch;
        if (ch == '\n')
            break;
    }
    lpsz[nLength] = '\0';
    return bReadAny ? lpsz : NULL;
}

// Objects and classes.

namespace
{
// Guards the set below. It is not recursive, so code holding it must not call the register,
// unregister or query functions.
std::mutex loadableClassesLock;

// Built on first use, because static AFX_ARCHIVE_CLASSINIT objects elsewhere may register classes
// before this file's statics are set up. Callers hold the lock while they use the reference.
std::set<const CRuntimeClass*>& LoadableClasses()
{
    static std::set<const CRuntimeClass*> classes;
    return classes;
}

// Applied when storing and when loading, so both directions accept the same classes.
bool IsArchivable(const CRuntimeClass* pClass)
{
    return pClass->m_wSchema != AFX_NOT_SERIALIZABLE_SCHEMA || AfxIsArchiveLoadableClass(pClass);
}
} // namespace

// Registrations are not counted: registering a class twice keeps one entry, and the first
// unregistration removes it.
void AfxRegisterArchiveLoadableClass(const CRuntimeClass* pClass)
{
    std::lock_guard<std::mutex> lock(loadableClassesLock);
    LoadableClasses().insert(pClass);
}

void AfxUnregisterArchiveLoadableClass(const CRuntimeClass* pClass)
{
    std::lock_guard<std::mutex> lock(loadableClassesLock);
    LoadableClasses().erase(pClass);
}

BOOL AfxIsArchiveLoadableClass(const CRuntimeClass* pClass)
{
    std::lock_guard<std::mutex> lock(loadableClassesLock);
    return LoadableClasses().count(pClass) != 0;
}

// Hands out the index that classes and objects share; it throws before counting on, so a refused
// index is not used up.
DWORD CArchive::NextStoreIndex()
{
    if (m_nStoreCount > nMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    return m_nStoreCount++;
}

// Index 5 is written as 0x0005 for an object and 0x8005 for a class. Index 40000 does not fit, so
// 0x7FFF is followed by 0x00009C40 or 0x80009C40.
void CArchive::WriteIndexTag(DWORD nIndex, bool bClass)
{
    if (nIndex < wBigObjectTag)
        *this << static_cast<WORD>(bClass ? (wClassTag | nIndex) : nIndex);
    else
        *this << wBigObjectTag << (bClass ? (dwBigClassTag | nIndex) : nIndex);
}

// Writes the full class record the first time and just its index after that.
void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (pClassRef == NULL || !IsArchivable(pClassRef))
        ThrowException(CArchiveException::badClass);
    const auto stored = m_storedClasses.find(pClassRef);
    if (stored != m_storedClasses.end())
    {
        WriteIndexTag(stored->second, true);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    // Takes the index after the record is written, matching ReadClassRecord, which maps the class
    // after reading it.
    m_storedClasses.emplace(pClassRef, NextStoreIndex());
}

// For a first object of a new class the class gets index 1 and the object 2. A second object of
// that class writes class tag 0x8001 and gets index 3; the first object met again is just the tag
// 0x0002. Objects are recognised by address, so they must stay alive until storing ends.
void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (pOb == NULL)
    {
        *this << wNullTag;
        return;
    }
    const auto stored = m_storedObjects.find(pOb);
    if (stored != m_storedObjects.end())
    {
        WriteIndexTag(stored->second, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Mapped before Serialize, so that the object can refer to itself.
    m_storedObjects.emplace(pOb, NextStoreIndex());
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// The new entry's index is the vector's size before the push. The limit equals that of
// NextStoreIndex, so the loading side can map as many entries as the storing side hands out.
void CArchive::MapLoaded(CRuntimeClass* pClass, CObject* pObject, UINT nSchema)
{
    if (m_loaded.size() > nMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    m_loaded.push_back(LoadedEntry{pClass, pObject, nSchema, false});
}

// Refuses the null index and indexes not yet mapped. Returns a copy, which stays valid when
// m_loaded grows.
CArchive::LoadedEntry CArchive::LoadedEntryAt(DWORD nIndex) const
{
    if (nIndex == 0 || nIndex >= m_loaded.size())
        ThrowException(CArchiveException::badIndex);
    return m_loaded[nIndex];
}

CRuntimeClass* CArchive::ReadClassRecord(UINT& nSchema)
{
    CRuntimeClass* pClass = CRuntimeClass::Load(*this, &nSchema);
    if (pClass == NULL || !IsArchivable(pClass))
        ThrowException(CArchiveException::badClass);
    // A class without the versionable flag must match the stored schema exactly; a versionable one
    // accepts other schemas and can ask for the stored one through GetObjectSchema.
    if ((pClass->m_wSchema & VERSIONABLE_SCHEMA) == 0 && pClass->m_wSchema != nSchema)
        ThrowException(CArchiveException::badSchema);
    MapLoaded(pClass, NULL, nSchema);
    return pClass;
}

// Reads a tag and returns its class, or NULL if the tag names an object or null, in which case
// pObTag carries it to the caller. Without pObTag an object tag is an error. The schema goes to
// pSchema or, if that is NULL, to m_nObjectSchema.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    // Both widths are brought to the 32-bit form, so 0x8005 becomes 0x80000005 and a single bit
    // test tells classes from objects.
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else if (wTag & wClassTag)
        obTag = dwBigClassTag | (wTag & ~wClassTag);
    else
        obTag = wTag;

    if ((obTag & dwBigClassTag) == 0)
    {
        if (pObTag != NULL)
            *pObTag = obTag;
        else if (obTag != wNullTag)
            ThrowException(CArchiveException::badClass);
        return NULL;
    }

    CRuntimeClass* pClass;
    UINT nSchema;
    // Tests the word as read: widened, the new class tag would look like a reference to class
    // 0x7FFF.
    if (wTag == wNewClassTag)
        pClass = ReadClassRecord(nSchema);
    else
    {
        const LoadedEntry entry = LoadedEntryAt(obTag & ~dwBigClassTag);
        // The entry at this index belongs to an object, not a class.
        if (entry.pClass == NULL)
            ThrowException(CArchiveException::badIndex);
        pClass = entry.pClass;
        nSchema = entry.nSchema;
    }
    // Checked before an object is made, so an instance of an unwanted class is not created.
    if (pClassRefRequested != NULL && !pClass->IsDerivedFrom(pClassRefRequested))
        ThrowException(CArchiveException::badClass);

    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != NULL)
        *pObTag = obTag;
    return pClass;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    return LoadObject(pClassRefRequested, false);
}

// The caller becomes the object's owner and may delete it while loading goes on, so later tags
// naming it are refused.
CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested)
{
    return LoadObject(pClassRefRequested, true);
}

// Returns null, an object loaded earlier, or a new one filled by its Serialize. Serialize may come
// back here for nested objects, so the schema and the depth are saved around it and restored on
// both ways out.
CObject* CArchive::LoadObject(const CRuntimeClass* pClassRefRequested, bool bOwned)
{
    CheckLoading();
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClass = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (pClass == NULL)
    {
        if (obTag == wNullTag)
            return NULL;
        // An owner may already have deleted the object the tag names: it is
        // refused before being touched.
        if (bOwned)
            ThrowException(CArchiveException::badIndex);
        const LoadedEntry entry = LoadedEntryAt(obTag);
        CObject* pOb = entry.pObject;
        // Covers class entries, objects that could not be made or loaded, and objects handed to an
        // owner.
        if (pOb == NULL || entry.bOwned)
            ThrowException(CArchiveException::badIndex);
        // An object tag carries no class, so the object itself is asked.
        if (pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            ThrowException(CArchiveException::badClass);
        return pOb;
    }

    // Each nested object uses more of the call stack, so the depth is limited before anything is
    // created.
    if (m_nLoadDepth >= maxLoadDepth)
        ThrowException(CArchiveException::genericException);
    // The index is taken before the object exists, as the writer took it;
    // an object that cannot be made leaves an entry that no tag may use.
    MapLoaded(NULL, NULL, 0);
    // Kept as an index, not a reference: nested loads push entries and may move the vector's
    // storage.
    const size_t nIndex = m_loaded.size() - 1;
    CObject* pOb = pClass->CreateObject();
    if (pOb == NULL)
        ThrowException(CArchiveException::badClass);
    // Entered before Serialize, so that an object can be reached from its own data, as in a cycle.
    m_loaded[nIndex].pObject = pOb;
    m_loaded[nIndex].bOwned = bOwned;

    // Put back afterwards, so an outer object can still ask for its own schema after reading a
    // nested one.
    const UINT nOuterSchema = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++m_nLoadDepth;
    try
    {
        pOb->Serialize(*this);
    }
    catch (...)
    {
        // The half-loaded object goes, and later tags cannot reach it.
        m_loaded[nIndex].pObject = NULL;
        m_nObjectSchema = nOuterSchema;
        --m_nLoadDepth;
        delete pOb;
        throw;
    }
    m_nObjectSchema = nOuterSchema;
    --m_nLoadDepth;
    return pOb;
}

// Answers once per object: the first call returns the stored schema and resets it, a second one
// returns -1 as unsigned.
UINT CArchive::GetObjectSchema()
{
    const UINT nSchema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nSchema;
}

CArchive& CArchive::operator<<(const CObject* pOb)
{
    WriteObject(pOb);
    return *this;
}

CArchive& CArchive::operator>>(CObject*& pOb)
{
    // No class is requested, so any archivable object is accepted; callers needing a certain type
    // have to check it or use ReadObject with a class.
    pOb = ReadObject(NULL);
    return *this;
}

CArchive& CArchive::operator>>(const CObject*& pOb)
{
    pOb = ReadObject(NULL);
    return *this;
}
