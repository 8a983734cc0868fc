#pragma once

#include "core/CRuntimeClass.h"

// A class whose schema says it is not serializable (a window class the class
// factory makes) is still written and read by an archive while it is
// registered here: its class record then carries that schema as it stands.
// Other such classes stay refused, so a stored name cannot have any window
// class of the process made.
FRAMEWORK_API void AfxRegisterArchiveLoadableClass(const CRuntimeClass* pClass);
FRAMEWORK_API void AfxUnregisterArchiveLoadableClass(const CRuntimeClass* pClass);
FRAMEWORK_API BOOL AfxIsArchiveLoadableClass(const CRuntimeClass* pClass);

// Keeps a class registered for as long as its module is loaded.
struct AFX_ARCHIVE_CLASSINIT
{
    explicit AFX_ARCHIVE_CLASSINIT(const CRuntimeClass* pClass) : m_pClass(pClass)
    {
        AfxRegisterArchiveLoadableClass(pClass);
    }
    ~AFX_ARCHIVE_CLASSINIT() { AfxUnregisterArchiveLoadableClass(m_pClass); }
    AFX_ARCHIVE_CLASSINIT(const AFX_ARCHIVE_CLASSINIT&) = delete;
    AFX_ARCHIVE_CLASSINIT& operator=(const AFX_ARCHIVE_CLASSINIT&) = delete;

    const CRuntimeClass* m_pClass;
};
