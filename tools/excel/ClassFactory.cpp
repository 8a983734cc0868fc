/*
 * Creates an application object per successful CreateInstance call and counts server locks, each
 * reported to ServerLifetime like a live object.
 */
#include "ClassFactory.h"
#include "ApplicationObject.h"
#include "ServerLifetime.h"
#include <new>

STDMETHODIMP ClassFactory::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_POINTER;
  if (iid != IID_IUnknown && iid != IID_IClassFactory) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IClassFactory*>(this);
  AddRef();
  return S_OK;
}

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
  if (!object)
    return E_POINTER;
  *object = nullptr;
  if (outer)
    return CLASS_E_NOAGGREGATION;
  ApplicationObject* application = new (std::nothrow) ApplicationObject();
  if (!application)
    return E_OUTOFMEMORY;
  HRESULT outcome = application->QueryInterface(iid, object);
  // Gives up the reference from construction. After a successful QueryInterface the client's own
  // remains; after a failed one this deletes the object.
  application->Release();
  return outcome;
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock)
{
  if (lock) {
    ++locks_;
    ServerLifetime::object_created();
    return S_OK;
  }
  if (locks_ == 0)
    return E_UNEXPECTED;
  // Reached only with a lock held, so each object_destroyed here answers an earlier
  // object_created.
  --locks_;
  ServerLifetime::object_destroyed();
  return S_OK;
}
