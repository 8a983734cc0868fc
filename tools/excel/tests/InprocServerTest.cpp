// The in-process server called as a client in the same process calls it:
// no marshaller stands between them to check the arguments or the counts.
#include "DispatchIds.h"
#include "InprocLibrary.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The argument index starts at the largest UINT, so a call that never sets it fails the range
// check in the test.
struct RawCall {
  HRESULT code = E_FAIL;
  UINT argument_error = UINT(-1);
};

// Invoke as the client wrote it, arguments last first.
RawCall invoke(const Dispatch& object, DISPID id, WORD flags, DISPPARAMS params)
{
  RawCall call;
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception = {};
  call.code = object.get()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result, &exception,
                                   &call.argument_error);
  // The result and the three strings of the exception belong to the caller of Invoke; freeing them
  // is harmless when the call left them empty or null.
  VariantClear(&result);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return call;
}

// An argument that claims to point at a value of the given type but holds a null pointer.
VARIANT by_reference(VARTYPE type)
{
  VARIANT value;
  VariantInit(&value);
  value.vt = VARTYPE(VT_BYREF | type);
  value.byref = nullptr;
  return value;
}

}

// Sends malformed arguments straight to Invoke and expects an error code for each, with the cells
// unchanged afterwards. The text put into A1:B2 first is what the last check looks for.
TEST(InprocServer, AReferenceToNothingOrAMissingArrayIsRefusedNotFollowed)
{
  InprocLibrary library(InprocLibrary::built_path());
  ASSERT_TRUE(library);
  Dispatch application = library.application();
  ASSERT_TRUE(application);
  Dispatch worksheets = application.object(kDispidWorkbooks).object(kDispidAdd).object(kDispidWorksheets);
  Dispatch sheet = worksheets.object(kDispidItem, {Variant::of_short(1)});
  Dispatch range = sheet.object(kDispidRange, {Variant(L"A1"), Variant(L"B2")});
  ASSERT_TRUE(range);
  ASSERT_EQ(S_OK, range.put(kDispidValue2, Variant(L"kept")).code);

  VARIANT one;
  VariantInit(&one);
  one.vt = VT_I4;
  one.lVal = 1;
  DISPID put_id = DISPID_PROPERTYPUT;
  DISPID first = 0;
  // Arguments stand last first, as Invoke takes them. In "row by reference" the column 1 is at
  // index 0 and the row at index 1, so the call must report index 1.
  struct Case {
    const char* name;
    const Dispatch& object;
    DISPID id;
    WORD flags;
    std::vector<VARIANT> arguments;
    DISPID* named;
    UINT named_count;
    HRESULT code;
  } cases[] = {
    {"sheet name by reference", worksheets, kDispidItem, DISPATCH_PROPERTYGET, {by_reference(VT_BSTR)}, nullptr, 0,
     DISP_E_TYPEMISMATCH},
    {"variant by reference", worksheets, kDispidItem, DISPATCH_PROPERTYGET, {by_reference(VT_VARIANT)}, nullptr, 0,
     DISP_E_TYPEMISMATCH},
    {"row by reference", range, kDispidItem, DISPATCH_PROPERTYGET, {one, by_reference(VT_I4)}, nullptr, 0,
     DISP_E_TYPEMISMATCH},
    {"array put by reference", range, kDispidValue2, DISPATCH_PROPERTYPUT, {by_reference(VT_ARRAY | VT_VARIANT)},
     &put_id, 1, DISP_E_TYPEMISMATCH},
    {"text put by reference", range, kDispidValue2, DISPATCH_PROPERTYPUT, {by_reference(VT_BSTR)}, &put_id, 1,
     DISP_E_TYPEMISMATCH},
    {"put without its name", range, kDispidValue2, DISPATCH_PROPERTYPUT, {one}, nullptr, 1, E_INVALIDARG},
    {"arguments counted, not given", worksheets, kDispidItem, DISPATCH_PROPERTYGET, {}, nullptr, 0, E_INVALIDARG},
    {"named argument", worksheets, kDispidItem, DISPATCH_METHOD, {one}, &first, 1, DISP_E_NONAMEDARGS},
  };
  for (Case& c : cases) {
    DISPPARAMS params = {};
    // An empty list stands for a count that lies: one argument is announced with a null array.
    params.cArgs = c.arguments.empty() ? 1 : UINT(c.arguments.size());
    params.rgvarg = c.arguments.empty() ? nullptr : c.arguments.data();
    params.rgdispidNamedArgs = c.named;
    params.cNamedArgs = c.named_count;
    RawCall call = invoke(c.object, c.id, c.flags, params);
    EXPECT_EQ(c.code, call.code) << c.name;
    // Only a type mismatch names an argument. The index must lie inside the list before it is used
    // to look the argument up.
    if (c.code == DISP_E_TYPEMISMATCH) {
      ASSERT_LT(call.argument_error, c.arguments.size()) << c.name;
      EXPECT_TRUE(c.arguments[call.argument_error].vt & VT_BYREF) << c.name << ": the call names the reference";
    }
  }
  // Item (2, 2) of A1:B2 is B2, which received the text along with the rest of the range.
  Variant kept = range.object(kDispidItem, {Variant::of_long(2), Variant::of_long(2)}).call(kDispidValue2).value;
  EXPECT_EQ(L"kept", kept.text()) << "a refused put changes no cell";
  EXPECT_EQ(S_OK, application.call(kDispidQuit).code);
}

// Follows the answer of DllCanUnloadNow while a factory, an application and a server lock are held
// in turn. Each must keep the library loaded by itself, so the others are released before it is
// checked.
TEST(InprocServer, IsUnloadedOnlyWhenNoObjectLockOrReferenceToItsFactoryIsHeld)
{
  InprocLibrary library(InprocLibrary::built_path());
  ASSERT_TRUE(library);
  // The count belongs to the whole process, so an object left by an earlier test would spoil each
  // answer below.
  ASSERT_EQ(S_OK, library.can_unload_now()) << "another test left an object";

  IClassFactory* factory = library.factory();
  ASSERT_NE(nullptr, factory);
  EXPECT_EQ(S_FALSE, library.can_unload_now()) << "the factory is held";
  EXPECT_EQ(S_OK, factory->LockServer(TRUE));
  EXPECT_EQ(S_OK, factory->LockServer(FALSE));
  // The lock count is back at zero here; one more unlock must be refused and not take the count
  // below it.
  EXPECT_EQ(E_UNEXPECTED, factory->LockServer(FALSE)) << "an unlock without its lock";
  void* made = nullptr;
  ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IDispatch, &made));
  // With the factory gone, only the application can account for the S_FALSE that follows.
  factory->Release();
  Dispatch application(static_cast<IDispatch*>(made));
  EXPECT_EQ(S_FALSE, library.can_unload_now()) << "the application lives";
  application.reset();
  EXPECT_EQ(S_OK, library.can_unload_now());

  factory = library.factory();
  ASSERT_NE(nullptr, factory);
  EXPECT_EQ(S_OK, factory->LockServer(TRUE));
  // The lock outlives the factory it was set through, and a newly fetched factory can undo it, so
  // locks are counted for the library and not for one factory.
  factory->Release();
  EXPECT_EQ(S_FALSE, library.can_unload_now()) << "the lock is held";
  factory = library.factory();
  EXPECT_EQ(S_OK, factory->LockServer(FALSE));
  factory->Release();
  EXPECT_EQ(S_OK, library.can_unload_now());
}
