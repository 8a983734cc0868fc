#pragma once
#include "AutomationClient.h"
#include <windows.h>
#include <unknwn.h>
#include <string>

// excel-standin.dll loaded into the test's own process from a path, as COM
// loads it, and called through its exports.
class InprocLibrary {
public:
  explicit InprocLibrary(const std::wstring& path);
  ~InprocLibrary();
  InprocLibrary(const InprocLibrary&) = delete;
  InprocLibrary& operator=(const InprocLibrary&) = delete;

  // The build's own library, in dist/.
  static std::wstring built_path();

  explicit operator bool() const { return get_class_object_ && can_unload_now_; }
  // Its class factory, a reference of the caller's; null when it gives none.
  IClassFactory* factory() const;
  HRESULT can_unload_now() const { return can_unload_now_(); }
  // An application its factory makes.
  Dispatch application() const;

private:
  using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
  using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();

  HMODULE module_ = nullptr;
  GetClassObject get_class_object_ = nullptr;
  CanUnloadNow can_unload_now_ = nullptr;
};
