/*
 * Loads the server library by path, looks up its two exports and makes objects through its class
 * factory without asking COM's registration. Test the object as a bool before calling it, since
 * the exports are called without a check, and release each object made before it is destroyed.
 */
#include "InprocLibrary.h"
#include "ServerRegistration.h"
#include <algorithm>

InprocLibrary::InprocLibrary(const std::wstring& path) : module_(LoadLibraryW(path.c_str()))
{
  if (!module_)
    return;
  get_class_object_ = reinterpret_cast<GetClassObject>(
    reinterpret_cast<void (*)()>(GetProcAddress(module_, "DllGetClassObject")));
  can_unload_now_ =
    reinterpret_cast<CanUnloadNow>(reinterpret_cast<void (*)()>(GetProcAddress(module_, "DllCanUnloadNow")));
}

InprocLibrary::~InprocLibrary()
{
  if (module_)
    FreeLibrary(module_);
}

std::wstring InprocLibrary::built_path()
{
  std::wstring path = EXCEL_STANDIN_DLL;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

IClassFactory* InprocLibrary::factory() const
{
  void* factory = nullptr;
  return SUCCEEDED(get_class_object_(kServerClsid, IID_IClassFactory, &factory)) ? static_cast<IClassFactory*>(factory)
                                                                                 : nullptr;
}

Dispatch InprocLibrary::application() const
{
  IClassFactory* made_by = factory();
  if (!made_by)
    return Dispatch();
  void* application = nullptr;
  made_by->CreateInstance(nullptr, IID_IDispatch, &application);
  // The application does not need its factory any longer; its own reference passes to the Dispatch
  // returned.
  made_by->Release();
  return Dispatch(static_cast<IDispatch*>(application));
}
