#include "CMainFrame.h"
#include "CChildFrame.h"
#include "CKorvoApp.h"
#include "HostMessage.h"
#include "HostSystem.h"
#include "KorvoResources.h"
#include "PluginList.h"
#include "OutputComponent.h"
#include "app/CCmdUI.h"
#include "app/ResourceChain.h"
#include "collections/CList.h"
#include "docking/CVrxPFrameBarManager.h"
#include "foundation/VrxPMessages.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

BEGIN_MESSAGE_MAP(CMainFrame, CVrxPMDIFrameWnd)
  ON_WM_COPYDATA()
  ON_WM_CREATE()
  ON_COMMAND(ID_WINDOWS_MANAGER, OnWindowsManager)
  ON_COMMAND(ID_VIEW_CUSTOMIZE_KORVO, OnCustomize)
  ON_COMMAND_RANGE(ID_LOOK_BASE, ID_LOOK_2007, OnLook)
  ON_UPDATE_COMMAND_UI_RANGE(ID_LOOK_BASE, ID_LOOK_2007, OnUpdateLook)
  ON_WM_DESTROY()
  ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kMenuBarStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM |
                                CBRS_HIDE_INPLACE;
constexpr DWORD kOutputStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr int kOutputSize = 150;
constexpr DWORD kOutputTabbedStyle = 32;
constexpr DWORD kOutputPaneFlags = 15;
constexpr int kDockStyle = 128;
constexpr UINT kCustomizeOptions = 0x2F;
constexpr char kCustomizeLabel[] = "Customize...";
constexpr UINT_PTR kOwnedWindowsTimerId = 0x4B4F;
constexpr UINT kOwnedWindowsTickMilliseconds = 250;
// WM_FLOATSTATUS asking a window whether its activation keeps the frame's
// caption active (the floating frames of the frame's bars answer so).
constexpr WPARAM kFloatSyncActive = 0x0040;
// The desktop's raise was seen up to 0.8 s after a click on a busy machine.
constexpr int kOwnedWindowsTicks = 12;
// The looks are in no menu: the customise sheet lists them under this name.
constexpr char kLooksCategory[] = "Looks";
constexpr UINT kLookCommands[] = {ID_LOOK_BASE, ID_LOOK_XP, ID_LOOK_2003, ID_LOOK_WINXP, ID_LOOK_VS2005, ID_LOOK_2007};
// What every toolbar offers, whatever its resource holds, in this order.
// Menus never hide these.
constexpr UINT kBasicCommands[] = {32771, 57600, 57665, 57635, 57637, 57643, 59650, 59649, 57664,
                                   59392, 32770, 57651, 32826, 32827, 32828, 32831, 32830, 32829};

BOOL CALLBACK collect_window(HWND window, LPARAM windows)
{
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// A dialog (a message box) that another thread of korvo shows.
bool is_box_of_other_thread(HWND window)
{
  DWORD process = 0;
  const DWORD thread = ::GetWindowThreadProcessId(window, &process);
  char name[8] = {};
  return process == ::GetCurrentProcessId() && thread != ::GetCurrentThreadId() && ::IsWindowVisible(window) &&
         ::GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0;
}

BOOL CALLBACK cancel_box_of_other_thread(HWND window, LPARAM)
{
  if (is_box_of_other_thread(window)) {
    ::PostMessage(window, WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}

// Such a box lies on top of every window already, as the system lists them,
// so putting it there again would move nothing: it is taken off the top and
// put back, which moves it over the frame on the display too. Its own thread
// does it, unwaited: the frame's never waits on a plug-in's worker.
BOOL CALLBACK raise_box_of_other_thread(HWND window, LPARAM)
{
  if (is_box_of_other_thread(window)) {
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_ASYNCWINDOWPOS;
    ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
  }
  return TRUE;
}

bool is_owned_by(HWND window, HWND frame)
{
  HWND owner = ::GetWindow(window, GW_OWNER);
  while (owner != nullptr && owner != frame) {
    owner = ::GetWindow(owner, GW_OWNER);
  }
  return owner == frame;
}

}  // namespace

CMainFrame::CMainFrame()
    : look_(theApp.FetchInt(kApplicationLookName, ID_LOOK_VS2005)), child_menu_(nullptr), child_accelerators_(nullptr)
{
}

CMainFrame::~CMainFrame()
{
  if (child_menu_ != nullptr) {
    ::DestroyMenu(child_menu_);
  }
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
  if (!CVrxPMDIFrameWnd::PreCreateWindow(cs)) {
    return FALSE;
  }
  HINSTANCE instance = AfxGetInstanceHandle();
  WNDCLASS window_class;
  if (!::GetClassInfo(instance, cs.lpszClass, &window_class)) {
    return FALSE;
  }
  window_class.hInstance = instance;
  window_class.lpszClassName = kMainFrameClassName;
  // A second registration of the same name fails harmlessly.
  ::RegisterClass(&window_class);
  cs.lpszClass = kMainFrameClassName;
  cs.hInstance = instance;
  SetTitle(kMainFrameTitle);
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
  if (CVrxPMDIFrameWnd::OnCreate(lpCreateStruct) == -1) {
    return -1;
  }
  show_children_as_tabs();
  OnLook(static_cast<UINT>(look_));
  CVrxPToolBar::AltDragEnabled = TRUE;
  CList<UINT, UINT> basic_commands;
  for (UINT command : kBasicCommands) {
    basic_commands.AddTail(command);
  }
  CVrxPToolBar::ReplaceBasicCommands(basic_commands);

  if (!menu_bar_.CreateWithDefaultStyle(this, kMenuBarStyle, ID_MENU_BAR)) {
    return -1;
  }
  menu_bar_.SetBarStyle(menu_bar_.GetBarStyle() | CBRS_SIZE_DYNAMIC);
  if (!output_.Create(kOutputCaption, this, CSize(kOutputSize, kOutputSize), TRUE, ID_OUTPUT_PANE, kOutputStyle,
                      kOutputTabbedStyle, kOutputPaneFlags)) {
    return -1;
  }
  menu_bar_.AllowDocking(CBRS_ALIGN_ANY);
  output_.EnableDocking(CBRS_ALIGN_ANY);
  AllowDockingSides(CBRS_ALIGN_ANY);
  CreateAutoHideSites(CBRS_ALIGN_ANY);
  PlaceBarDocked(&menu_bar_);
  PlaceBarDocked(&output_);

  PluginList& plugins = PluginList::instance();
  if (!plugins.load()) {
    show_host_message(kNoPluginText);
    return -1;
  }
  HINSTANCE instance = AfxGetInstanceHandle();
  child_menu_ = ::LoadMenu(instance, MAKEINTRESOURCE(IDR_PLUGINFRAME));
  menu_bar_.AddSavedMenu(child_menu_, IDR_PLUGINFRAME);
  child_accelerators_ = ::LoadAccelerators(instance, MAKEINTRESOURCE(IDR_PLUGINFRAME));
  PluginOpener opener(plugins, *this);
  if (!opener.open_all()) {
    return -1;
  }
  GetFrameHelper().PrepareUserToolbars(nullptr, ID_FIRST_USER_TOOLBAR, ID_LAST_USER_TOOLBAR);
  AddWindowsManagerMenuItem(ID_WINDOWS_MANAGER, IDS_WINDOWS_MANAGER, TRUE, FALSE);
  EnableBarListMenu(TRUE, ID_VIEW_CUSTOMIZE_KORVO, kCustomizeLabel, ID_VIEW_BAR_LIST, FALSE, FALSE);

  for (int i = 0; i < kHotKeyCount; ++i) {
    ::RegisterHotKey(m_hWnd, kFirstHotKeyId + i, MOD_CONTROL, '1' + i);
  }
  if (CFrameWnd* connection = dynamic_cast<CFrameWnd*>(opener.connection_window())) {
    connection->ActivateFrame(SW_SHOW);
  }
  return 0;
}

CWnd* CMainFrame::create_plugin_frame(const char* title)
{
  CMDIChildWnd* child = CreateNewChild(RUNTIME_CLASS(CChildFrame), IDR_PLUGINFRAME, child_menu_, child_accelerators_);
  if (child == nullptr) {
    return nullptr;
  }
  child->SetWindowText(title);
  child->SetTitle(title);
  return child;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
  if (pMsg->message == WM_HOTKEY && static_cast<int>(pMsg->wParam) >= kFirstHotKeyId &&
      static_cast<int>(pMsg->wParam) < kFirstHotKeyId + kHotKeyCount) {
    activate_plugin(static_cast<int>(pMsg->wParam) - kFirstHotKeyId);
  }
  return CVrxPMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::activate_plugin(int index)
{
  PluginRecord& record = PluginList::instance().item(static_cast<std::size_t>(index));
  if (record.valid != 1 || record.dll_is_gui() != 1) {
    return;
  }
  if (CFrameWnd* child = dynamic_cast<CFrameWnd*>(record.child)) {
    child->ActivateFrame(SW_SHOWMAXIMIZED);
  }
}

BOOL CMainFrame::OnCopyData(CWnd*, COPYDATASTRUCT* pCopyDataStruct)
{
  output_.edit().SendMessage(WM_CONSOLE_APPEND, reinterpret_cast<WPARAM>(pCopyDataStruct->lpData),
                             static_cast<LPARAM>(pCopyDataStruct->cbData));
  return static_cast<BOOL>(Default());
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // Registered at start, so not known when the message map is built.
  if (message == VrxTOOLBAR_RESETTOOLBAR || message == VrxTOOLBAR_CUSTOMIZEHELP) {
    return 0;
  }
  // Windows keeps the windows korvo owns (the customise sheet, floating
  // panes and toolbars) above its frame. Without a window manager Wine
  // raises the frame over them some time after its activation or a click in
  // it, and tells the frame nothing: the idle moment after puts them back,
  // and ticks for a while after put them back after a raise that came
  // later, when korvo was left with nothing to do.
  if (message == WM_IDLEUPDATECMDUI) {
    keep_owned_windows_above(restack_owned_windows_);
    restack_owned_windows_ = false;
  }
  // With its redraw off (an MDI tab switch) Wine takes the frame's style
  // as hidden, and without a window manager the display then raises the
  // frame over the windows it owns, which the system still lists above it.
  if (message == WM_SETREDRAW && wParam != FALSE) {
    restack_owned_windows_ = true;
  }
  if ((message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) || message == WM_MOUSEACTIVATE) {
    owned_windows_ticks_left_ = kOwnedWindowsTicks;
    SetTimer(kOwnedWindowsTimerId, kOwnedWindowsTickMilliseconds, nullptr);
  }
  if (message == WM_CLOSE) {
    end_boxes_of_other_threads();
  }
  if (message == WM_NCACTIVATE) {
    wParam = caption_active(static_cast<BOOL>(wParam));
  }
  const LRESULT result = CVrxPMDIFrameWnd::WindowProc(message, wParam, lParam);
  if (message == WM_ACTIVATE) {
    follow_activation(LOWORD(wParam) != WA_INACTIVE, reinterpret_cast<HWND>(lParam));
  }
  if (message == WM_ACTIVATEAPP && wParam == FALSE) {
    follow_activation(FALSE, nullptr);
  }
  return result;
}

// A click on a floating toolbar or pane of korvo's takes the activation
// from the frame, but the user still works in korvo: its caption stays
// active. Another window's activation paints it inactive again.
void CMainFrame::follow_activation(BOOL active, HWND other)
{
  const BOOL stayed = (m_nFlags & WF_STAYACTIVE) != 0;
  m_nFlags &= ~WF_STAYACTIVE;
  if (active || (other != nullptr && is_owned_by(other, m_hWnd) &&
                 ::SendMessage(other, WM_FLOATSTATUS, kFloatSyncActive, 0) != 0)) {
    m_nFlags |= WF_STAYACTIVE;
  }
  if (!active && (stayed || (m_nFlags & WF_STAYACTIVE) != 0)) {
    SendMessage(WM_NCACTIVATE, (m_nFlags & WF_STAYACTIVE) != 0);
  }
}

BOOL CMainFrame::caption_active(BOOL active) const
{
  if ((m_nFlags & WF_STAYACTIVE) != 0) {
    active = TRUE;
  }
  return active && IsWindowEnabled();
}

// Only korvo's own windows are looked at: the frame's thread's top-level
// windows, which the desktop lists from the top down in one request.
void CMainFrame::keep_owned_windows_above(bool restack)
{
  std::vector<HWND> windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), collect_window, reinterpret_cast<LPARAM>(&windows));
  auto frame = std::find(windows.begin(), windows.end(), m_hWnd);
  std::vector<HWND> below;
  for (auto window = frame == windows.end() ? frame : frame + 1; window != windows.end(); ++window) {
    if (::IsWindowVisible(*window) && is_owned_by(*window, m_hWnd)) {
      below.push_back(*window);
    }
  }
  const bool in_front = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr) == ::GetCurrentThreadId();
  const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (below.empty()) {
    if (!restack || !in_front || frame == windows.end()) {
      return;
    }
    // Putting the window that lies on top there again moves nothing on the
    // display: a hidden window of korvo's goes to the top first, so that each
    // window above the frame is put over it anew, on the display too, and
    // nothing shown changes places meanwhile.
    const auto hidden =
        std::find_if(windows.begin(), windows.end(), [](HWND window) { return !::IsWindowVisible(window); });
    if (hidden == windows.end()) {
      return;
    }
    ::SetWindowPos(*hidden, HWND_TOP, 0, 0, 0, 0, flags);
  }
  // Each goes above the frame, the lowest first, so that they keep their
  // order among themselves. Without a window manager the display restacks
  // only a window put at the top of the order: placed right above the frame
  // under an open menu, they stood above it in the order while the screen
  // still showed the frame over them. So while korvo is in front they go
  // to the top, and korvo's windows that lay above the frame (the menu) go
  // back over them. A topmost window above the frame takes no window that
  // is not topmost right below it: those go to the top of the others.
  HWND above = ::GetWindow(m_hWnd, GW_HWNDPREV);
  if (in_front || above == nullptr || (::GetWindowLong(above, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) {
    above = HWND_TOP;
  }
  for (auto window = below.rbegin(); window != below.rend(); ++window) {
    ::SetWindowPos(*window, above, 0, 0, 0, 0, flags);
  }
  if (!in_front) {
    return;
  }
  for (auto window = std::make_reverse_iterator(frame); window != windows.rend(); ++window) {
    if (::IsWindowVisible(*window)) {
      ::SetWindowPos(*window, HWND_TOP, 0, 0, 0, 0, flags);
    }
  }
}

void CMainFrame::OnCustomize()
{
  CVrxPToolbarCustomize* sheet = new CVrxPToolbarCustomize(this, TRUE, kCustomizeOptions, nullptr);
  sheet->AllowUserDefinedToolbars(TRUE);
  for (UINT command : kLookCommands) {
    // An empty text takes the name from the command's string.
    sheet->RegisterCommand(kLooksCategory, CVrxPToolbarButton(command, -1, ""));
  }
  // A sheet that has no window does not delete itself.
  if (!sheet->Create()) {
    delete sheet;
  }
}

void CMainFrame::OnLook(UINT nID)
{
  CVrxPFrameBarManager::SetGlobalDockStyle(kDockStyle);
  look_ = static_cast<int>(nID);
  CVrxPTabbedControlBar::SharedTabStyle = 0;
  switch (nID) {
  case ID_LOOK_BASE:
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    break;
  case ID_LOOK_XP:
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    break;
  case ID_LOOK_2003:
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2003));
    CVrxPFrameBarManager::SetGlobalDockStyle(kDockStyle);
    break;
  case ID_LOOK_WINXP:
    CVrxPWinXPVisualManager::themed3DTabs = TRUE;
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPWinXPVisualManager));
    break;
  case ID_LOOK_VS2005:
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerVS2005));
    show_children_as_tabs();
    CVrxPFrameBarManager::SetGlobalDockStyle(kDockStyle);
    break;
  case ID_LOOK_2007:
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2007));
    CVrxPFrameBarManager::SetGlobalDockStyle(kDockStyle);
    break;
  default:
    break;
  }
  GetBarManager().RefreshBarFrames();
  CVrxPTabbedControlBar::ApplyTabSettingsToAll();
  RecalcLayout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  theApp.StoreInt(kApplicationLookName, look_);
}

// No look takes the tabs away once they show, so a start in any look shows
// them too: otherwise a restart in another look than VS2005 left the plug-in
// windows without tabs, and without the Windows dialog their menu offers.
void CMainFrame::show_children_as_tabs()
{
  SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
  GetClientArea().MainTabs().UseAutoTabColors(FALSE);
  GetClientArea().MainTabs().UseTabListButton(TRUE);
}

void CMainFrame::OnUpdateLook(CCmdUI* pCmdUI)
{
  pCmdUI->SetRadio(static_cast<int>(pCmdUI->m_nID) == look_);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
  if (nIDEvent == kOwnedWindowsTimerId) {
    keep_owned_windows_above();
    // A plug-in's box, which the frame does not own, fell behind it alike.
    ::EnumWindows(raise_box_of_other_thread, 0);
    if (--owned_windows_ticks_left_ <= 0) {
      KillTimer(kOwnedWindowsTimerId);
    }
    return;
  }
  CVrxPMDIFrameWnd::OnTimer(nIDEvent);
}

// A plug-in's worker waiting on the user's answer to a box holds up the
// plug-in's stop, which waits for the worker: korvo would stay half closed.
// The box is cancelled: korvo is going.
void CMainFrame::end_boxes_of_other_threads()
{
  ::EnumWindows(cancel_box_of_other_thread, 0);
}

void CMainFrame::OnDestroy()
{
  KillTimer(kOwnedWindowsTimerId);
  for (int i = 0; i < kHotKeyCount; ++i) {
    ::UnregisterHotKey(m_hWnd, kFirstHotKeyId + i);
  }
  HostSystem::instance()->stop();
  CVrxPMDIFrameWnd::OnDestroy();
}
