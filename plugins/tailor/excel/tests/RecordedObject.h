#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// An automation object that answers every call and writes it down, one line
// a call, in the order the calls came: "Cells.Item(1u, 2u) = \"text\"".
// An object a call returns is another recorded object, called by the member
// that made it ("Cells"), by its first argument when that member was Item
// ("sheet4"), or by its collection's name without its "s" when it was Add
// ("Workbook"). A property put without arguments is kept and read back.
class RecordedObject : public IDispatch {
public:
  using Calls = std::shared_ptr<std::vector<std::string>>;

  RecordedObject(std::string label, Calls calls);
  virtual ~RecordedObject();

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                      UINT*) override;

private:
  struct Kept {
    DISPID member;
    VARIANT value;
  };

  ULONG references_ = 1;
  std::string label_;
  Calls calls_;
  std::vector<Kept> kept_;
};
