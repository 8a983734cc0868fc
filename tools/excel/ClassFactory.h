#pragma once
#include <windows.h>
#include <unknwn.h>

// Makes the application object for a client. It lives as long as the
// server and is never deleted; it counts the references clients hold, so
// that the in-process server is not unloaded under one, and the locks, so
// that an unlock without its lock cannot let the server go under another
// client's objects.
class ClassFactory : public IClassFactory {
public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
  STDMETHODIMP_(ULONG) Release() override { return ULONG(InterlockedDecrement(&references_)); }
  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  STDMETHODIMP LockServer(BOOL lock) override;

  bool referenced() const { return references_ > 0; }

private:
  LONG references_ = 0;
  LONG locks_ = 0;
};
