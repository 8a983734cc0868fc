/*
 * Drives an automation server as a client program would, for tests. Variant builds the argument
 * values, and Dispatch holds one reference to a server object. create activates the server from
 * its ProgID, trying again if it was just ending; call, put and object go through invoke, which
 * returns a failure's code and description in a CallOutcome. Activation and calls each run under a
 * CallTimeLimit.
 */
#include "AutomationClient.h"
#include "CallTimeLimit.h"
#include <algorithm>
#include <cstdio>

Variant::Variant(const wchar_t* text) : Variant()
{
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocString(text);
}

Variant::Variant(double number) : Variant()
{
  value.vt = VT_R8;
  value.dblVal = number;
}

Variant::Variant(const Variant& other) : Variant()
{
  VariantCopy(&value, const_cast<VARIANT*>(&other.value));
}

Variant& Variant::operator=(const Variant& other)
{
  if (this != &other)
    VariantCopy(&value, const_cast<VARIANT*>(&other.value));
  return *this;
}

Variant Variant::of_long(long number)
{
  Variant made;
  made.value.vt = VT_I4;
  made.value.lVal = number;
  return made;
}

Variant Variant::of_short(short number)
{
  Variant made;
  made.value.vt = VT_I2;
  made.value.iVal = number;
  return made;
}

Variant Variant::of_bool(bool flag)
{
  Variant made;
  made.value.vt = VT_BOOL;
  made.value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
  return made;
}

Variant Variant::of_unsigned(unsigned number)
{
  Variant made;
  made.value.vt = VT_UI4;
  made.value.ulVal = number;
  return made;
}

Variant Variant::of_unsigned64(uint64_t number)
{
  Variant made;
  made.value.vt = VT_UI8;
  made.value.ullVal = number;
  return made;
}

Variant Variant::missing()
{
  Variant made;
  made.value.vt = VT_ERROR;
  // Automation marks an optional argument as left out with this error value, which lets the
  // arguments after it keep their places.
  made.value.scode = DISP_E_PARAMNOTFOUND;
  return made;
}

Variant Variant::array(const std::vector<std::vector<Variant>>& rows)
{
  // The longest row sets the width: rows of 2 and 3 values give a 2 by 3 array, and the cell
  // without a value stays VT_EMPTY.
  std::size_t columns = 0;
  for (const std::vector<Variant>& row : rows)
    columns = std::max(columns, row.size());
  SAFEARRAYBOUND bounds[2] = {{ULONG(rows.size()), 1}, {ULONG(columns), 1}};
  Variant made;
  made.value.vt = VT_ARRAY | VT_VARIANT;
  made.value.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      // The bounds above start at 1, so the first value goes to place 1, 1. The array takes a
      // copy, and rows keeps its own values.
      LONG place[2] = {LONG(row + 1), LONG(column + 1)};
      SafeArrayPutElement(made.value.parray, place, const_cast<VARIANT*>(&rows[row][column].value));
    }
  return made;
}

std::wstring Variant::text() const
{
  if (value.vt != VT_BSTR || !value.bstrVal)
    return std::wstring();
  // The length comes from the BSTR, so a null character inside the text does not cut it short.
  return std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
}

Dispatch::Dispatch(const Dispatch& other) : object_(other.object_)
{
  if (object_)
    object_->AddRef();
}

Dispatch& Dispatch::operator=(const Dispatch& other)
{
  // The new reference is taken before the old one is released: if both are the same object,
  // releasing first could destroy it.
  if (other.object_)
    other.object_->AddRef();
  reset();
  object_ = other.object_;
  return *this;
}

Dispatch::~Dispatch()
{
  reset();
}

void Dispatch::reset()
{
  if (object_)
    object_->Release();
  object_ = nullptr;
}

namespace {

// A client that comes just as the previous server stops serving can be
// handed its class as it goes; activating again starts a server of its own.
constexpr int kActivationAttempts = 3;
// Three attempts have at most two of these waits between them, half a second in all.
constexpr DWORD kActivationRetryMilliseconds = 250;

// The failures of a server that ended between lookup and call. The class is
// known to be registered here, so "not registered" is one of them.
bool server_went_away(HRESULT code)
{
  switch (code) {
  case REGDB_E_CLASSNOTREG:
  case CO_E_SERVER_STOPPING:
  case CO_E_OBJNOTCONNECTED:
  case RPC_E_DISCONNECTED:
  case RPC_E_SERVER_DIED:
  case RPC_E_SERVER_DIED_DNE:
    return true;
  default:
    return false;
  }
}

}

Dispatch Dispatch::create(const wchar_t* progid, HRESULT& code, DWORD context)
{
  CLSID clsid;
  code = CLSIDFromProgID(progid, &clsid);
  if (FAILED(code))
    return Dispatch();
  IDispatch* object = nullptr;
  CallTimeLimit limit((std::wstring(L"activation of ") + progid).c_str(), kActivationLimitMilliseconds);
  for (int attempt = 1;; ++attempt) {
    code = CoCreateInstance(clsid, nullptr, context, IID_IDispatch, reinterpret_cast<void**>(&object));
    // A failure of another kind would only repeat, so it ends the loop at once; code keeps the
    // result of the last attempt.
    if (SUCCEEDED(code) || !server_went_away(code) || attempt == kActivationAttempts)
      break;
    std::fwprintf(stderr, L"activation of %ls failed with 0x%08lX; trying again\n", progid, static_cast<unsigned long>(code));
    Sleep(kActivationRetryMilliseconds);
  }
  return Dispatch(SUCCEEDED(code) ? object : nullptr);
}

CallOutcome Dispatch::invoke(DISPID id, WORD flags, std::vector<Variant> arguments, bool put) const
{
  CallOutcome outcome;
  if (!object_)
    return outcome;
  // DISPPARAMS holds the arguments last first.
  std::reverse(arguments.begin(), arguments.end());
  // Plain copies of the structures: the strings and arrays still belong to arguments, which has to
  // live until Invoke returns.
  std::vector<VARIANT> values;
  for (const Variant& argument : arguments)
    values.push_back(argument.value);
  // A put has to name its new value DISPID_PROPERTYPUT, and named arguments come first. put
  // appends the value last, so the reversal brings it to the front: arguments 1, 2 and value v are
  // passed as v, 2, 1.
  DISPID put_id = DISPID_PROPERTYPUT;
  DISPPARAMS params = {values.data(), put ? &put_id : nullptr, UINT(values.size()), put ? 1u : 0u};
  EXCEPINFO exception = {};
  CallTimeLimit limit(L"a call into the server", kCallLimitMilliseconds);
  outcome.code = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &outcome.value.value,
                                 &exception, &outcome.argument_error);
  if (outcome.code == DISP_E_EXCEPTION && exception.bstrDescription)
    outcome.description = exception.bstrDescription;
  // The strings of an EXCEPINFO belong to the caller of Invoke; SysFreeString accepts null for
  // those not set.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return outcome;
}

CallOutcome Dispatch::call(DISPID id, const std::vector<Variant>& arguments) const
{
  // With both flags a caller need not know whether the member is a method or a property.
  return invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, false);
}

CallOutcome Dispatch::put(DISPID id, const Variant& value, const std::vector<Variant>& arguments) const
{
  std::vector<Variant> all = arguments;
  all.push_back(value);
  return invoke(id, DISPATCH_PROPERTYPUT, all, true);
}

Dispatch Dispatch::object(DISPID id, const std::vector<Variant>& arguments) const
{
  CallOutcome outcome = call(id, arguments);
  if (FAILED(outcome.code) || outcome.value.value.vt != VT_DISPATCH || !outcome.value.value.pdispVal)
    return Dispatch();
  // The returned Dispatch releases a reference when it ends, so it gets its own beside the one
  // held by the outcome.
  outcome.value.value.pdispVal->AddRef();
  return Dispatch(outcome.value.value.pdispVal);
}

HRESULT Dispatch::id_of(const wchar_t* name, DISPID& id) const
{
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  return object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
}

Variant array_element(const VARIANT& array, long row, long column)
{
  Variant element;
  LONG place[2] = {row, column};
  // For an array of another type, or a place outside its bounds, the element stays as it was made.
  if (array.vt == (VT_ARRAY | VT_VARIANT))
    SafeArrayGetElement(array.parray, place, &element.value);
  return element;
}

bool array_size(const VARIANT& array, long& rows, long& columns)
{
  if (array.vt != (VT_ARRAY | VT_VARIANT) || SafeArrayGetDim(array.parray) != 2)
    return false;
  LONG low = 0, high = 0;
  SafeArrayGetLBound(array.parray, 1, &low);
  SafeArrayGetUBound(array.parray, 1, &high);
  // Both bounds belong to the array, so 1 to 3 is three rows, as is 0 to 2.
  rows = high - low + 1;
  SafeArrayGetLBound(array.parray, 2, &low);
  SafeArrayGetUBound(array.parray, 2, &high);
  columns = high - low + 1;
  return true;
}
