// excel-standin.dll: the same automation server loaded into its client's
// process, where each call is a plain function call instead of a message
// to another process. A workbook shown to the user lives in a process of its
// own (ShownWorkbooks.h), so the library may go with the client's objects.
#include "ClassFactory.h"
#include "ServerLifetime.h"
#include "ServerRegistration.h"

namespace {

LONG live_objects = 0;
ClassFactory factory;

}

void ServerLifetime::object_created()
{
  InterlockedIncrement(&live_objects);
}

void ServerLifetime::object_destroyed()
{
  InterlockedDecrement(&live_objects);
}

// Applications count as objects already; quitting ends no process here.
void ServerLifetime::application_started() {}
void ServerLifetime::application_quit() {}
void ServerLifetime::application_released() {}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
  if (!object)
    return E_POINTER;
  *object = nullptr;
  if (clsid != kServerClsid)
    return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow()
{
  return live_objects == 0 && !factory.referenced() ? S_OK : S_FALSE;
}
