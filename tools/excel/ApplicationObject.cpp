/*
 * Keeps one ApplicationState and answers the client's calls on it; the workbooks object it hands
 * out shares that state. Invoke in the base class checks a call and passes it to invoke_member
 * here. Once quit is set, further member calls are refused.
 */
#include "ApplicationObject.h"
#include "DispatchIds.h"
#include "ServerLifetime.h"
#include "ShownWorkbooks.h"
#include "WorkbooksObject.h"

namespace {

const DispatchMember kApplicationMembers[] = {
  {L"Workbooks", kDispidWorkbooks},
  {L"Visible", kDispidVisible},
  {L"UserControl", kDispidUserControl},
  {L"Quit", kDispidQuit},
};

// A flag the client sets and reads back.
void access_flag(bool& flag, bool put, const DispatchArguments& arguments, VARIANT& result)
{
  if (put) {
    flag = arguments.put_bool();
    return;
  }
  result.vt = VT_BOOL;
  result.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

}

ApplicationObject::ApplicationObject()
  : DispatchObject(kApplicationMembers), state_(std::make_shared<ApplicationState>())
{
  ServerLifetime::application_started();
}

ApplicationObject::~ApplicationObject()
{
  // quit() has already reported the end, so it is not reported a second time here.
  if (!state_->quit)
    ServerLifetime::application_released();
}

void ApplicationObject::invoke_member(DISPID id, bool put, const DispatchArguments& arguments, VARIANT& result)
{
  if (state_->quit)
    throw AutomationError(L"the application has quit");
  // The value of a put is not counted, so setting Visible passes too.
  arguments.expect(0, 0);
  switch (id) {
  case kDispidVisible:
    access_flag(state_->visible, put, arguments, result);
    if (put) {
      // Runs for either value put, after the flag has been stored.
      std::wstring failure = show_saved_workbooks(*state_);
      if (!failure.empty())
        throw AutomationError(failure);
    }
    break;
  case kDispidUserControl:
    access_flag(state_->user_control, put, arguments, result);
    break;
  case kDispidWorkbooks:
    if (put)
      refuse_call();
    set_object(result, new WorkbooksObject(state_));
    break;
  case kDispidQuit:
    if (put)
      refuse_call();
    quit();
    break;
  }
}

void ApplicationObject::quit()
{
  // Marks each workbook before dropping it: objects that still share one then fail in
  // require_open.
  for (const std::shared_ptr<OpenWorkbook>& workbook : state_->workbooks)
    workbook->open = false;
  state_->workbooks.clear();
  state_->quit = true;
  ServerLifetime::application_quit();
}
