/*
 * Wraps one current registry key and moves typed values in and out of it. OpenKey and MakeKey work
 * relative to the current key and replace it on success, and the value operations then act on it.
 * Structured data passes through CVrxPArchivedValue to become one binary value: writes go through
 * WriteArchive or WriteArchiveBytes, reads through ReadArchive and ReadBinary. Most operations
 * leave their outcome in lastResult, lastKind and lastSize, which the next recorded call
 * overwrites, so callers must look at them at once.
 */
#include "foundation/CVrxPRegistry.h"

#include "foundation/CVrxPArchivedValue.h"

#include <cstring>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CVrxPRegistry, CObject)

namespace
{
const REGSAM readAccess = KEY_READ;
const REGSAM fullAccess = KEY_ALL_ACCESS;

// Tells the predefined keys, which this class did not open, from handles it has to close.
BOOL IsRoot(HKEY hKey)
{
    return hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE;
}

CString WithoutTrailingBackslash(LPCTSTR lpszPath)
{
    // A null path is treated as empty, and an empty path makes the registry open the current key
    // again. "Software\App\" becomes "Software\App".
    CString path(lpszPath != NULL ? lpszPath : "");
    if (!path.IsEmpty() && path[path.GetLength() - 1] == '\\')
        path = path.Left(path.GetLength() - 1);
    return path;
}
} // namespace

CVrxPRegistry::CVrxPRegistry()
    : lastResult(ERROR_SUCCESS), lastKind(0), lastSize(0), currentKey(HKEY_CURRENT_USER),
      machineWide(FALSE), readOnly(FALSE)
{
}

CVrxPRegistry::~CVrxPRegistry()
{
    // The key may be NULL here after CloseKey, and a predefined root is left open.
    if (currentKey != NULL && !IsRoot(currentKey))
        RegCloseKey(currentKey);
}

// A writable object asks for full access even to look at a key, so a key the user may only read
// fails to open. Set readOnly before OpenKey, because a handle keeps the rights it was opened
// with.
REGSAM CVrxPRegistry::OpenAccess() const
{
    return readOnly ? readAccess : fullAccess;
}

void CVrxPRegistry::Record(LONG result, DWORD kind, DWORD size)
{
    lastResult = result;
    lastKind = kind;
    lastSize = size;
}

// The key that was current is closed once the new one is in place, so a
// caller that opens key after key does not pile up handles.
void CVrxPRegistry::MakeCurrent(HKEY hKey)
{
    // The old key has to stay open until now, since the new one was opened relative to it. Callers
    // come here only after success, so a failed open leaves the current key in place.
    if (currentKey != NULL && !IsRoot(currentKey))
        RegCloseKey(currentKey);
    currentKey = hKey;
}

// With pData NULL only the type and the size are fetched, which the readers use to size their
// buffer. On input nSize is the room in pData, on output the size of the value.
BOOL CVrxPRegistry::QueryValue(LPCTSTR lpszName, DWORD& type, BYTE* pData, DWORD& nSize)
{
    LONG result = RegQueryValueEx(currentKey, lpszName, NULL, &type, pData, &nSize);
    // After a failure nSize may hold the size that would have been needed, so 0 is recorded
    // instead.
    Record(result, type, result == ERROR_SUCCESS ? nSize : 0);
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::EnumValueNames(CStringArray& names)
{
    for (DWORD index = 0;; index++)
    {
        char name[maxNameBytes];
        // The call replaces the capacity with the length of the name, so it must be set afresh on
        // every turn.
        DWORD nLength = maxNameBytes;
        // Any failure ends the list, normally the one for no more items. After three names index
        // is 3 and the answer is TRUE; names already in the array stay in front.
        if (RegEnumValue(currentKey, index, name, &nLength, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            return index > 0;
        names.Add(CString(name, static_cast<int>(nLength)));
    }
}

BOOL CVrxPRegistry::KeyExists(LPCTSTR lpszPath)
{
    HKEY hKey;
    // The probe uses the same access as OpenKey, so a key that exists but cannot be opened with
    // those rights counts as absent.
    LONG result = RegOpenKeyEx(currentKey, WithoutTrailingBackslash(lpszPath), 0, OpenAccess(), &hKey);
    Record(result, 0, 0);
    if (result != ERROR_SUCCESS)
        return FALSE;
    RegCloseKey(hKey);
    return TRUE;
}

BOOL CVrxPRegistry::ValueExists(LPCTSTR lpszName)
{
    DWORD type = 0;
    DWORD nSize = 0;
    return QueryValue(lpszName, type, NULL, nSize);
}

BOOL CVrxPRegistry::MakeKey(LPCTSTR lpszPath)
{
    if (readOnly)
        return FALSE;
    HKEY hKey;
    LONG result = RegCreateKeyEx(currentKey, WithoutTrailingBackslash(lpszPath), 0, NULL, REG_OPTION_NON_VOLATILE,
                                 fullAccess, NULL, &hKey, NULL);
    Record(result, 0, 0);
    if (result != ERROR_SUCCESS)
        return FALSE;
    // Calls descend: MakeKey("A") followed by MakeKey("B") leaves A\B current, not B beside A.
    MakeCurrent(hKey);
    return TRUE;
}

BOOL CVrxPRegistry::OpenKey(LPCTSTR lpszPath)
{
    HKEY hKey;
    LONG result = RegOpenKeyEx(currentKey, WithoutTrailingBackslash(lpszPath), 0, OpenAccess(), &hKey);
    Record(result, 0, 0);
    if (result != ERROR_SUCCESS)
        return FALSE;
    MakeCurrent(hKey);
    return TRUE;
}

BOOL CVrxPRegistry::CloseKey()
{
    LONG result = ERROR_SUCCESS;
    if (currentKey != NULL && !IsRoot(currentKey))
        result = RegCloseKey(currentKey);
    // The key becomes NULL rather than the root, so operations relative to it fail until
    // currentKey is set again.
    currentKey = NULL;
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::RemoveValue(LPCTSTR lpszName)
{
    LONG result = RegDeleteValue(currentKey, lpszName);
    Record(result, 0, 0);
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::RemoveKey(LPCTSTR lpszPath, BOOL bMachineWide)
{
    if (readOnly)
        return FALSE;
    HKEY hRoot = bMachineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    CString path = WithoutTrailingBackslash(lpszPath);
    HKEY hKey;
    if (RegOpenKeyEx(hRoot, path, 0, fullAccess, &hKey) != ERROR_SUCCESS)
        return FALSE;
    // RegDeleteKey does not remove a key that has sub-keys, so these go first, by recursion. With
    // sub-keys B and C the first turn removes B, the second C, and the third finds none and leaves
    // the loop. If one cannot be removed the call fails, but those already deleted stay deleted.
    for (;;)
    {
        DWORD nSubKeys = 0;
        DWORD nLongestName = 0;
        if (RegQueryInfoKey(hKey, NULL, NULL, NULL, &nSubKeys, &nLongestName, NULL, NULL, NULL, NULL, NULL, NULL) !=
            ERROR_SUCCESS)
        {
            RegCloseKey(hKey);
            return FALSE;
        }
        if (nSubKeys == 0)
            break;
        // The longest length is reported without the terminating zero, for which one more byte is
        // needed.
        std::vector<char> name(nLongestName + 1);
        DWORD nLength = static_cast<DWORD>(name.size());
        // Index 0 is right on every turn, because deleting a key moves the next one to the front.
        if (RegEnumKeyEx(hKey, 0, name.data(), &nLength, NULL, NULL, NULL, NULL) != ERROR_SUCCESS ||
            !RemoveKey(path + "\\" + CString(name.data(), static_cast<int>(nLength)), bMachineWide))
        {
            RegCloseKey(hKey);
            return FALSE;
        }
    }
    // This key's own handle is closed before the key is deleted by its path from the root.
    RegCloseKey(hKey);
    LONG result = RegDeleteKey(hRoot, path);
    Record(result, 0, 0);
    return result == ERROR_SUCCESS;
}

template <class Writer>
BOOL CVrxPRegistry::WriteArchive(LPCTSTR lpszName, UINT nGrowBytes, Writer write)
{
    if (readOnly)
        return FALSE;
    std::vector<BYTE> bytes;
    // Nothing is written unless the archive was completed, so a failed Store leaves the old value
    // in place.
    return CVrxPArchivedValue::Store(bytes, nGrowBytes, write) && WriteArchiveBytes(lpszName, bytes);
}

BOOL CVrxPRegistry::WriteArchiveBytes(LPCTSTR lpszName, const std::vector<BYTE>& bytes)
{
    return WriteBinary(lpszName, bytes.data(), static_cast<UINT>(bytes.size()));
}

template <class Reader>
BOOL CVrxPRegistry::ReadArchive(LPCTSTR lpszName, Reader read)
{
    BYTE* pData = NULL;
    UINT nSize = 0;
    if (!ReadBinary(lpszName, pData, nSize))
        return FALSE;
    // The bytes are freed on return, so the reader must copy whatever it keeps. For an empty value
    // it is called with NULL and 0.
    std::unique_ptr<BYTE[]> data(pData);
    return read(static_cast<const BYTE*>(pData), nSize);
}

BOOL CVrxPRegistry::WriteObject(LPCTSTR lpszName, CObject* pObject)
{
    return WriteArchive(lpszName, CVrxPArchivedValue::growBytes, [pObject](CArchive& ar) { ar << pObject; });
}

BOOL CVrxPRegistry::WriteArchived(LPCTSTR lpszName, CObject& object)
{
    // No class is stored with the data, so it must be read back into an object of the same class.
    // WriteObject stores the class too, which lets ReadObject create the object.
    return WriteArchive(lpszName, CVrxPArchivedValue::growBytes, [&object](CArchive& ar) { object.Serialize(ar); });
}

BOOL CVrxPRegistry::WriteBinary(LPCTSTR lpszName, const BYTE* pData, UINT nSize)
{
    if (readOnly)
        return FALSE;
    LONG result = RegSetValueEx(currentKey, lpszName, 0, REG_BINARY, pData, nSize);
    Record(result, REG_BINARY, nSize);
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::WritePoint(LPCTSTR lpszName, const POINT& point)
{
    if (readOnly)
        return FALSE;
    std::vector<BYTE> bytes;
    if (!CVrxPArchivedValue::StorePoint(bytes, point))
        return FALSE;
    const UINT nSize = static_cast<UINT>(bytes.size());
    // Written here rather than through WriteArchiveBytes so that kindPoint is recorded; the
    // registry type is still REG_BINARY.
    LONG result = RegSetValueEx(currentKey, lpszName, 0, REG_BINARY, bytes.data(), nSize);
    Record(result, kindPoint, nSize);
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::WriteRect(LPCTSTR lpszName, const RECT& rect)
{
    if (readOnly)
        return FALSE;
    std::vector<BYTE> bytes;
    return CVrxPArchivedValue::StoreRect(bytes, rect) && WriteArchiveBytes(lpszName, bytes);
}

BOOL CVrxPRegistry::WriteWordArray(LPCTSTR lpszName, const CWordArray& words)
{
    if (readOnly)
        return FALSE;
    std::vector<BYTE> bytes;
    return CVrxPArchivedValue::StoreWordArray(bytes, words) && WriteArchiveBytes(lpszName, bytes);
}

BOOL CVrxPRegistry::WriteString(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (readOnly)
        return FALSE;
    const char* pszText = lpszValue != NULL ? lpszValue : "";
    // The size includes the terminating zero: "abc" takes 4 bytes, and a null text is stored as an
    // empty string of 1 byte.
    DWORD nSize = static_cast<DWORD>(strlen(pszText) + 1);
    LONG result = RegSetValueEx(currentKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszText), nSize);
    Record(result, REG_SZ, nSize);
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::WriteDWord(LPCTSTR lpszName, DWORD dwValue)
{
    if (readOnly)
        return FALSE;
    return RegSetValueEx(currentKey, lpszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                         sizeof(dwValue)) == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::WriteInt(LPCTSTR lpszName, int nValue)
{
    if (readOnly)
        return FALSE;
    // The cast keeps the bits, so -1 is stored as 0xFFFFFFFF and ReadInt turns it back into -1.
    DWORD dwValue = static_cast<DWORD>(nValue);
    LONG result = RegSetValueEx(currentKey, lpszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                                sizeof(dwValue));
    Record(result, REG_DWORD, sizeof(dwValue));
    return result == ERROR_SUCCESS;
}

BOOL CVrxPRegistry::ReadObject(LPCTSTR lpszName, const CRuntimeClass* pClass, CObject*& pObject)
{
    // Kept outside the lambdas so that an object already created can still be deleted when the
    // rest of the value fails; pObject is set only on success.
    CObject* pLoaded = NULL;
    if (!ReadArchive(lpszName, [&pLoaded, pClass](const BYTE* pData, UINT nSize) {
            return CVrxPArchivedValue::Load(pData, nSize, [&pLoaded, pClass](CArchive& ar) {
                pLoaded = ar.ReadOwnedObject(pClass);
                // Without this test a stored null would count as a successful read.
                if (pLoaded == NULL)
                    CVrxPArchivedValue::ThrowDamaged();
            });
        }))
    {
        // Bytes after the object make the value damaged too.
        delete pLoaded;
        return FALSE;
    }
    pObject = pLoaded;
    return TRUE;
}

BOOL CVrxPRegistry::ReadArchived(LPCTSTR lpszName, CObject& object)
{
    return ReadArchive(lpszName, [&object](const BYTE* pData, UINT nSize) {
        return CVrxPArchivedValue::Load(pData, nSize, [&object](CArchive& ar) { object.Serialize(ar); });
    });
}

BOOL CVrxPRegistry::ReadObList(LPCTSTR lpszName, CObList& list, const CRuntimeClass* pElementClass)
{
    // The list holds only pointers, so each element has to be deleted; just emptying the list
    // would leak them.
    while (!list.IsEmpty())
        delete list.RemoveHead();
    return ReadArchive(lpszName, [&list, pElementClass](const BYTE* pData, UINT nSize) {
        return CVrxPArchivedValue::LoadObList(pData, nSize, list, pElementClass);
    });
}

BOOL CVrxPRegistry::ReadBinary(LPCTSTR lpszName, BYTE*& pData, UINT& nSize)
{
    DWORD type = 0;
    DWORD nValueSize = 0;
    // First the size is asked for, then the data.
    if (!QueryValue(lpszName, type, NULL, nValueSize))
        return FALSE;
    if (nValueSize == 0)
    {
        pData = NULL;
        nSize = 0;
        return TRUE;
    }
    std::unique_ptr<BYTE[]> data(new BYTE[nValueSize]);
    DWORD nRead = nValueSize;
    // If the value has grown since the first query it no longer fits and the read fails; the
    // buffer is then freed and the caller's pointer is left alone.
    if (!QueryValue(lpszName, type, data.get(), nRead))
        return FALSE;
    pData = data.release();
    // The second query's size counts, as the value may have become shorter in between.
    nSize = nRead;
    return TRUE;
}

BOOL CVrxPRegistry::ReadRect(LPCTSTR lpszName, RECT& rect)
{
    return ReadArchive(lpszName,
                       [&rect](const BYTE* pData, UINT nSize) { return CVrxPArchivedValue::LoadRect(pData, nSize, rect); });
}

BOOL CVrxPRegistry::ReadPoint(LPCTSTR lpszName, POINT& point)
{
    DWORD type = 0;
    DWORD nSize = 0;
    LONG result = RegQueryValueEx(currentKey, lpszName, NULL, &type, NULL, &nSize);
    // A value of another type is refused before its bytes are looked at, with an error code set
    // here because the query itself succeeded.
    if (result == ERROR_SUCCESS && type != REG_BINARY)
        result = ERROR_INVALID_DATA;
    Record(result, kindPoint, sizeof(POINT));
    if (result != ERROR_SUCCESS)
        return FALSE;
    if (!ReadArchive(lpszName, [&point](const BYTE* pData, UINT nValueSize) {
            return CVrxPArchivedValue::LoadPoint(pData, nValueSize, point);
        }))
        return FALSE;
    // The queries inside ReadArchive recorded REG_BINARY and the archive's size, so the point's
    // own kind and size are put back.
    Record(ERROR_SUCCESS, kindPoint, sizeof(POINT));
    return TRUE;
}

BOOL CVrxPRegistry::ReadByteArray(LPCTSTR lpszName, CByteArray& bytes)
{
    bytes.RemoveAll();
    return ReadArchived(lpszName, bytes);
}

BOOL CVrxPRegistry::ReadWordArray(LPCTSTR lpszName, CWordArray& words)
{
    words.RemoveAll();
    // Uses the word array form of CVrxPArchivedValue, as WriteWordArray does, while the byte and
    // DWORD arrays load through their own Serialize.
    return ReadArchive(lpszName, [&words](const BYTE* pData, UINT nSize) {
        return CVrxPArchivedValue::LoadWordArray(pData, nSize, words);
    });
}

BOOL CVrxPRegistry::ReadDWordArray(LPCTSTR lpszName, CDWordArray& dwords)
{
    dwords.RemoveAll();
    return ReadArchived(lpszName, dwords);
}

BOOL CVrxPRegistry::ReadStringArray(LPCTSTR lpszName, CStringArray& strings)
{
    strings.RemoveAll();
    return ReadArchived(lpszName, strings);
}

BOOL CVrxPRegistry::ReadStringList(LPCTSTR lpszName, CStringList& strings)
{
    strings.RemoveAll();
    return ReadArchived(lpszName, strings);
}

BOOL CVrxPRegistry::ReadString(LPCTSTR lpszName, CString& value)
{
    value.Empty();
    DWORD type = 0;
    DWORD nSize = 0;
    if (!QueryValue(lpszName, type, NULL, nSize))
        return FALSE;
    // One extra zero byte ends the text even if the value was stored without a terminator. For 3
    // bytes "abc" the buffer has 4, and nRead lets the query fill only the first 3.
    std::vector<char> text(nSize + 1, '\0');
    DWORD nRead = nSize;
    if (!QueryValue(lpszName, type, reinterpret_cast<BYTE*>(text.data()), nRead))
        return FALSE;
    value = CString(text.data());
    return TRUE;
}

BOOL CVrxPRegistry::ReadInt(LPCTSTR lpszName, int& nValue)
{
    // Goes through a local DWORD, so nValue keeps its old content when the read fails.
    DWORD dwValue = 0;
    if (!ReadDWord(lpszName, dwValue))
        return FALSE;
    nValue = static_cast<int>(dwValue);
    return TRUE;
}

// A value of another size is not a number: reading a shorter one would leave
// bytes of the result undefined.
BOOL CVrxPRegistry::ReadDWord(LPCTSTR lpszName, DWORD& dwValue)
{
    DWORD type = 0;
    DWORD dwRead = 0;
    DWORD nSize = sizeof(dwRead);
    // A longer value, say 8 bytes, already fails in the query because it does not fit; a 2-byte
    // one succeeds there and is caught by the size test.
    if (!QueryValue(lpszName, type, reinterpret_cast<BYTE*>(&dwRead), nSize) || nSize != sizeof(dwRead))
        return FALSE;
    dwValue = dwRead;
    return TRUE;
}

// Works like EnumValueNames. Gather the names before removing any of the keys, since each removal
// renumbers those that remain.
BOOL CVrxPRegistry::EnumSubKeys(CStringArray& names)
{
    for (DWORD index = 0;; index++)
    {
        char name[maxNameBytes];
        DWORD nLength = maxNameBytes;
        if (RegEnumKeyEx(currentKey, index, name, &nLength, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            return index > 0;
        names.Add(CString(name, static_cast<int>(nLength)));
    }
}
