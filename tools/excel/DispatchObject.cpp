/*
 * Implements the COM side that the automation objects share. A client turns a name into an id with
 * GetIDsOfNames; Invoke then checks the shape of the call, wraps the arguments and runs the
 * derived class's invoke_member, turning the errors it throws into HRESULTs. The constructor and
 * destructor tell ServerLifetime of each object's beginning and end.
 */
#include "DispatchObject.h"
#include "AutomationError.h"
#include "ServerLifetime.h"
#include "ServerRegistration.h"
#include <new>

namespace {

// The scode of the exceptions this server reports.
constexpr SCODE kExceptionCode = E_FAIL;

void fill_exception(EXCEPINFO* exception, const std::wstring& text)
{
  if (!exception)
    return;
  *exception = EXCEPINFO();
  // The caller of Invoke takes over these strings and frees them.
  exception->bstrSource = SysAllocString(kServerProgId);
  exception->bstrDescription = SysAllocStringLen(text.data(), UINT(text.size()));
  exception->scode = kExceptionCode;
}

}

DispatchObject::DispatchObject(const DispatchMember* members, std::size_t count)
  : members_(members), member_count_(count)
{
  ServerLifetime::object_created();
}

DispatchObject::~DispatchObject()
{
  ServerLifetime::object_destroyed();
}

STDMETHODIMP DispatchObject::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_POINTER;
  if (iid != IID_IUnknown && iid != IID_IDispatch) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) DispatchObject::AddRef()
{
  return ULONG(InterlockedIncrement(&references_));
}

STDMETHODIMP_(ULONG) DispatchObject::Release()
{
  // Kept in a local because references_ is gone once the object has deleted itself.
  LONG left = InterlockedDecrement(&references_);
  if (left == 0)
    delete this;
  return ULONG(left);
}

STDMETHODIMP DispatchObject::GetTypeInfoCount(UINT* count)
{
  if (!count)
    return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
  if (info)
    *info = nullptr;
  return DISP_E_BADINDEX;
}

STDMETHODIMP DispatchObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
  if (iid != IID_NULL)
    return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids)
    return E_POINTER;
  // Named arguments are not supported: every name after the member's is unknown.
  HRESULT outcome = count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
  // Filled in first, so that each id is defined even when a name is unknown.
  for (UINT i = 0; i < count; ++i)
    ids[i] = DISPID_UNKNOWN;
  if (count == 0)
    return outcome;
  // The comparison ignores case. With count above 1 the member's id is still stored, but the
  // outcome stays DISP_E_UNKNOWNNAME.
  for (std::size_t i = 0; i < member_count_; ++i)
    if (names[0] && lstrcmpiW(names[0], members_[i].name) == 0) {
      ids[0] = members_[i].id;
      return outcome;
    }
  return DISP_E_UNKNOWNNAME;
}

const DispatchMember* DispatchObject::find_member(DISPID id) const
{
  for (std::size_t i = 0; i < member_count_; ++i)
    if (members_[i].id == id)
      return &members_[i];
  return nullptr;
}

STDMETHODIMP DispatchObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                    EXCEPINFO* exception, UINT* argument_error)
{
  if (iid != IID_NULL)
    return DISP_E_UNKNOWNINTERFACE;
  if (!params)
    return E_POINTER;
  // The client's arrays come as they are, without a marshaller that checks them.
  if ((params->cArgs && !params->rgvarg) || (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  if (!find_member(id))
    return DISP_E_MEMBERNOTFOUND;
  bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  // A put carries exactly one named argument, the DISPID_PROPERTYPUT marker for its value; other
  // calls carry none. This also guarantees the rgvarg[0] that put_value() reads.
  if (put ? params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || params->cArgs < 1
          : params->cNamedArgs != 0)
    return DISP_E_NONAMEDARGS;
  if (!put && !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
    return DISP_E_MEMBERNOTFOUND;

  // Collects the result locally, so a failed call leaves the client's VARIANT untouched.
  VARIANT outcome;
  VariantInit(&outcome);
  try {
    invoke_member(id, put, DispatchArguments(*params, put), outcome);
  } catch (const AutomationError& error) {
    VariantClear(&outcome);
    fill_exception(exception, error.text);
    return DISP_E_EXCEPTION;
  } catch (const ArgumentError& error) {
    VariantClear(&outcome);
    // The caller learns which argument only for the codes that name one.
    bool names_argument = error.code == DISP_E_TYPEMISMATCH || error.code == DISP_E_PARAMNOTFOUND;
    // Back to the index in rgvarg: with cArgs 3, position 0 becomes 2. A put value has position
    // cArgs - 1 and becomes 0.
    if (argument_error && names_argument)
      *argument_error = params->cArgs - 1 - error.position;
    return error.code;
  } catch (const std::bad_alloc&) {
    VariantClear(&outcome);
    return E_OUTOFMEMORY;
  }
  // Hands over what outcome owns by plain copy, so it is cleared only when the client wants no
  // result.
  if (result)
    *result = outcome;
  else
    VariantClear(&outcome);
  return S_OK;
}

void set_object(VARIANT& result, DispatchObject* object)
{
  result.vt = VT_DISPATCH;
  // No AddRef: a new object starts with references_ at 1.
  result.pdispVal = object;
}

void refuse_call()
{
  // Position 0 is a filler; Invoke does not report it for this code.
  throw ArgumentError(DISP_E_MEMBERNOTFOUND, 0);
}
