/*
 * Shows tips over an owner window's controls, driven by the messages handed to relay_event, which
 * starts a delay timer when the pointer enters another tool. OnTimer then shows the tip and polls
 * the pointer until the tip has to go. Two members tie this together: current_ is the tool being
 * served, and hidden_ is cleared as soon as the delay starts, so hiding during the delay also
 * calls off the pending tip. A text with two pages makes the tip take clicks, which turn the page,
 * while a one-page tip lets them through.
 */
#include "TooltipWnd.h"
#include "app/AfxRegisterWndClass.h"
#include <algorithm>
#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr int kNeedTextResourceLength = 512;

// Resolved at each paint rather than when the colour is set, so a tip left on the system colour
// follows a change of it.
COLORREF resolve(COLORREF color, int system_index)
{
  return color == kTooltipSystemColor ? GetSysColor(system_index) : color;
}

bool contains(const RECT& rect, POINT point)
{
  return PtInRect(&rect, point) != FALSE;
}

}

BEGIN_MESSAGE_MAP(TooltipWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
  ON_WM_SETTINGCHANGE()
  ON_WM_MOUSEACTIVATE()
  ON_WM_NCHITTEST()
  ON_MESSAGE(WM_SETFONT, OnSetFont)
  ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

TooltipWnd::TooltipWnd() = default;

// The window goes while this class's message map still serves it, so OnDestroy can stop the
// timers, and the font goes after the window that draws with it.
TooltipWnd::~TooltipWnd()
{
  if (GetSafeHwnd() != nullptr)
    DestroyWindow();
  if (font_ != nullptr)
    DeleteObject(font_);
}

bool TooltipWnd::create(CWnd* owner)
{
  owner_ = owner;
  LPCTSTR window_class = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC, AfxArrowCursor());
  if (!CreateEx(WS_EX_TOPMOST, window_class, nullptr, WS_POPUP, 0, 0, 10, 10, owner->GetSafeHwnd(), nullptr))
    return false;
  take_status_font();
  return true;
}

// Makes no window: the first mouse move given to relay_event does that. Width and colour are set
// before the loop because add_tool copies the defaults into each tool. An id the dialog does not
// have is skipped.
void TooltipWnd::explain_controls(CWnd* dialog, const ControlTip* tips, std::size_t count)
{
  owner_ = dialog;
  set_tip_width(kControlTipWidth);
  set_back_color(kControlTipBackColor);
  for (std::size_t i = 0; i < count; ++i)
    add_tool(dialog->GetDlgItem(tips[i].id), tips[i].text, nullptr, 0);
}

bool TooltipWnd::get_status_font(LOGFONT& font)
{
  NONCLIENTMETRICSA metrics = {};
  // The record without the later padded-border field, as every system knows it.
  metrics.cbSize = CCSIZEOF_STRUCT(NONCLIENTMETRICSA, lfMessageFont);
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
    return false;
  font = metrics.lfStatusFont;
  return true;
}

// The new font is made before the old one is deleted, so a failure leaves the tip with the font it
// had.
void TooltipWnd::use_font(const LOGFONT& font)
{
  HFONT made = CreateFontIndirectA(&font);
  if (made == nullptr)
    return;
  if (font_ != nullptr)
    DeleteObject(font_);
  font_ = made;
  logfont_ = font;
}

void TooltipWnd::take_status_font()
{
  LOGFONT font;
  if (!get_status_font(font))
    return;
  use_font(font);
  system_font_ = true;
}

// Needs owner_, since the rectangle is stored in the owner's client coordinates, the ones tool_at
// compares with. A given rect is relative to the control's client area; without one the control's
// whole window counts. The position is taken once, here.
bool TooltipWnd::add_tool(CWnd* control, const char* text, const RECT* rect, int id)
{
  if (control == nullptr || control->GetSafeHwnd() == nullptr)
    return false;
  auto tool = std::make_unique<Tool>();
  tool->control = control->GetSafeHwnd();
  tool->id = id;
  if (rect != nullptr) {
    tool->rect = *rect;
    ::MapWindowPoints(tool->control, owner_->GetSafeHwnd(), reinterpret_cast<POINT*>(&tool->rect), 2);
  } else {
    ::GetWindowRect(tool->control, &tool->rect);
    ::MapWindowPoints(nullptr, owner_->GetSafeHwnd(), reinterpret_cast<POINT*>(&tool->rect), 2);
  }
  // The callback marker is a special pointer value, not a string: it is compared by address and
  // must never be read.
  tool->ask_owner = text == LPSTR_TEXTCALLBACKA;
  if (!tool->ask_owner && text != nullptr)
    tool->text = text;
  tool->width = default_width_;
  tool->text_color = default_text_;
  tool->back_color = default_back_;
  // Each tool has its own allocation, so current_ stays valid when the list grows.
  tools_.push_back(std::move(tool));
  return true;
}

// Tools still at the old default follow the new one, and others keep their width. The match is by
// value: going from 0 to 200 changes each tool whose width is 0, even one set to 0 on purpose. A
// width of 0 makes measure_tip fit the longest line.
int TooltipWnd::set_tip_width(int width)
{
  int previous = default_width_;
  for (auto& tool : tools_)
    if (tool->width == previous)
      tool->width = width;
  default_width_ = width;
  return previous;
}

void TooltipWnd::set_back_color(COLORREF color)
{
  for (auto& tool : tools_)
    if (tool->back_color == default_back_)
      tool->back_color = color;
  default_back_ = color;
}

// Starting from the window really under the point keeps tips away where another window covers the
// owner. When the system answers with the owner itself, as it does over a disabled control, the
// children are searched by position.
TooltipWnd::Tool* TooltipWnd::tool_at(POINT owner_point) const
{
  HWND owner = owner_->GetSafeHwnd();
  POINT screen_point = owner_point;
  ::ClientToScreen(owner, &screen_point);
  HWND window = ::WindowFromPoint(screen_point);
  if (window == owner)
    window = ::ChildWindowFromPoint(owner, owner_point);
  if (window == nullptr || !::IsChild(owner, window))
    return nullptr;
  for (const auto& tool : tools_) {
    if (tool->control == window || ::IsChild(tool->control, window))
      return contains(tool->rect, owner_point) ? tool.get() : nullptr;
  }
  return nullptr;
}

TooltipWnd::Tool* TooltipWnd::tool_under_cursor() const
{
  POINT point;
  ::GetCursorPos(&point);
  ::ScreenToClient(owner_->GetSafeHwnd(), &point);
  return tool_at(point);
}

// The flag is tested first because a hidden window still reports its last rectangle.
bool TooltipWnd::cursor_in_tip(POINT screen_point) const
{
  if (hidden_)
    return false;
  RECT window;
  ::GetWindowRect(m_hWnd, &window);
  return contains(window, screen_point);
}

void TooltipWnd::relay_event(const MSG* message)
{
  // The window is made on the first mouse move; until then other messages have nothing to hide and
  // are dropped.
  if (m_hWnd == nullptr && (owner_ == nullptr || message->message != WM_MOUSEMOVE || !create(owner_)))
    return;
  switch (message->message) {
  case WM_NCLBUTTONDOWN:
  case WM_NCLBUTTONDBLCLK:
  case WM_NCRBUTTONDOWN:
  case WM_NCRBUTTONDBLCLK:
  case WM_NCMBUTTONDOWN:
  case WM_NCMBUTTONDBLCLK:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONDBLCLK:
    hide();
    return;
  case WM_MOUSEMOVE: {
    POINT point = {GET_X_LPARAM(message->lParam), GET_Y_LPARAM(message->lParam)};
    ::MapWindowPoints(message->hwnd, owner_->GetSafeHwnd(), &point, 1);
    POINT screen_point = point;
    ::ClientToScreen(owner_->GetSafeHwnd(), &screen_point);
    Tool* tool = tool_at(point);
    // Off the tools, a tip still up is left to the poll in OnTimer, since the pointer may be on
    // the tip itself. Once it is hidden, forgetting the tool lets a later return to it start a new
    // delay.
    if (tool == nullptr) {
      if (hidden_)
        current_ = nullptr;
      return;
    }
    // Moves within the same tool do not restart the delay. They also do not bring back a tip that
    // timed out or was hidden by a click or key, as current_ still names its tool.
    if (tool == current_ || cursor_in_tip(screen_point))
      return;
    stop_timers();
    hide();
    // Must follow hide, which sets the flag: OnTimer would drop the pending tip if it were still
    // set.
    hidden_ = false;
    current_ = tool;
    SetTimer(kShowTimer, kShowDelayMs);
    return;
  }
  case WM_LBUTTONDOWN: {
    POINT screen_point = message->pt;
    // A click on a two-page tip is left to OnLButtonDown, which turns the page.
    if (!two_pages_ || !cursor_in_tip(screen_point))
      hide();
    return;
  }
  default:
    if (message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST)
      hide();
    return;
  }
}

// The owner may answer a text request in three ways: a string resource id with its module, a
// pointer to text, or characters written into szText. The record starts zeroed, so an owner that
// does not answer gives an empty text, and show_at then shows nothing.
std::string TooltipWnd::tool_text(const Tool& tool) const
{
  if (!tool.ask_owner)
    return tool.text;
  NMTTDISPINFOA info = {};
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = UINT_PTR(tool.id);
  info.hdr.code = TTN_NEEDTEXTA;
  ::SendMessageA(owner_->GetSafeHwnd(), WM_NOTIFY, WPARAM(tool.id), reinterpret_cast<LPARAM>(&info));
  if (info.hinst != nullptr && IS_INTRESOURCE(info.lpszText)) {
    char resource[kNeedTextResourceLength + 1] = "";
    LoadStringA(info.hinst, UINT(reinterpret_cast<UINT_PTR>(info.lpszText)), resource, sizeof(resource));
    return resource;
  }
  if (info.lpszText != nullptr && !IS_INTRESOURCE(info.lpszText))
    return info.lpszText;
  // Ends the text even if the owner filled the whole array.
  info.szText[sizeof(info.szText) - 1] = '\0';
  return info.szText;
}

void TooltipWnd::show_tip(POINT screen_point, int page)
{
  if (!enabled_ || current_ == nullptr)
    return;
  // The text is fetched anew for each showing, and the pages are kept so that turning them does
  // not ask the owner again.
  pages_ = split_tooltip_pages(tool_text(*current_));
  two_pages_ = pages_.two_pages;
  let_clicks_through(!two_pages_);
  page_ = two_pages_ ? page : 0;
  show_at(screen_point, true);
}

// Needs current_ set, which both callers check. With placed the tip is fitted to the screen;
// without it the point is used as it is, so a turned page keeps its corner.
void TooltipWnd::show_at(POINT point, bool placed)
{
  shown_text_ = pages_.page[page_];
  if (shown_text_.empty())
    return;
  SIZE size = measure_tip(shown_text_, current_->width);
  RECT rect = placed ? place_tip(size, point, *current_) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy};
  // Calls ShowWindow directly because hide would mark the tip as gone.
  ShowWindow(SW_HIDE);
  ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_SHOWWINDOW);
  hidden_ = false;
}

// A layered window that is transparent is passed over by the system when it
// looks for the window a click is for, whatever its hit test answers.
void TooltipWnd::let_clicks_through(bool through)
{
  const LONG style = GetWindowLongA(m_hWnd, GWL_EXSTYLE);
  const LONG wanted = through ? style | WS_EX_LAYERED | WS_EX_TRANSPARENT : style & ~(WS_EX_LAYERED | WS_EX_TRANSPARENT);
  if (wanted == style)
    return;
  SetWindowLongA(m_hWnd, GWL_EXSTYLE, wanted);
  // A layered window is not drawn until its attributes are set; 255 is fully opaque.
  if (through)
    SetLayeredWindowAttributes(m_hWnd, 0, 255, LWA_ALPHA);
}

// Leaves the timers and current_ alone: the next tick sees the flag and kills its own timer.
void TooltipWnd::hide()
{
  if (m_hWnd != nullptr)
    ShowWindow(SW_HIDE);
  hidden_ = true;
}

void TooltipWnd::stop_timers()
{
  KillTimer(kShowTimer);
  KillTimer(kPollTimer);
}

// Uses the font and text format of OnPaint, so that the text fits when drawn. The margins are
// added outside the text and taken off again there: text of 120 by 26 with margins of 3 gives a
// window of 126 by 32.
SIZE TooltipWnd::measure_tip(const std::string& text, int width)
{
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  if (width == 0) {
    for (std::size_t start = 0; start <= text.size();) {
      std::size_t end = text.find('\n', start);
      // The two spaces leave some room beyond the longest line.
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start) + "  ";
      SIZE extent;
      GetTextExtentPoint32A(dc, line.c_str(), int(line.size()), &extent);
      width = std::max<int>(width, extent.cx);
      if (end == std::string::npos)
        break;
      start = end + 1;
    }
  }
  RECT rect = {0, 0, width, 0};
  DrawTextA(dc, text.c_str(), int(text.size()), &rect, kTooltipTextFormat | DT_CALCRECT);
  SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return SIZE{rect.right - rect.left + margins_.left + margins_.right,
              rect.bottom - rect.top + margins_.top + margins_.bottom};
}

RECT TooltipWnd::place_tip(SIZE size, POINT point, const Tool& tool)
{
  RECT control;
  ::GetWindowRect(tool.control, &control);
  SIZE screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Passes the top of the whole control, not of the tool's rectangle, so a tip moved up clears the
  // control.
  return place_tooltip_rect(size, point, screen, control.top);
}

void TooltipWnd::OnTimer(UINT_PTR id)
{
  if (current_ == nullptr || hidden_) {
    KillTimer(id);
    hide();
    return;
  }
  POINT cursor;
  ::GetCursorPos(&cursor);
  Tool* under = tool_under_cursor();
  if (id == kShowTimer) {
    KillTimer(kShowTimer);
    // The pointer may have left during the delay without a move reaching relay_event.
    if (under != current_) {
      hide();
      return;
    }
    show_tip(POINT{cursor.x + offset_.x, cursor.y + offset_.y}, 0);
    shown_ms_ = 0;
    SetTimer(kPollTimer, kPollIntervalMs);
    return;
  }
  if (id != kPollTimer)
    return;
  shown_ms_ += kPollIntervalMs;
  // Over its tool the tip lasts until the time limit; over the tip with no tool beneath, it stays
  // without limit, so it can be read and clicked. The count goes on meanwhile, so going back to
  // the tool after the limit hides it at the next tick. Another tool ends it at once.
  bool stays = under == current_ ? shown_ms_ < kAutoHideMs : under == nullptr && cursor_in_tip(cursor);
  if (!stays) {
    KillTimer(kPollTimer);
    hide();
  }
}

void TooltipWnd::OnLButtonDown(UINT, CPoint)
{
  if (two_pages_ && current_ != nullptr) {
    page_ ^= 1;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    show_at(POINT{window.left, window.top}, false);
  }
  // The click must not cost the user's window its focus; that window may have been destroyed
  // since, hence the check.
  if (::IsWindow(lost_focus_))
    ::SetFocus(lost_focus_);
}

void TooltipWnd::OnSetFocus(CWnd* old)
{
  lost_focus_ = old != nullptr ? old->GetSafeHwnd() : nullptr;
}

void TooltipWnd::OnDestroy()
{
  stop_timers();
  CWnd::OnDestroy();
}

void TooltipWnd::OnSettingChange(UINT, LPCTSTR)
{
  // A font given through WM_SETFONT is kept.
  if (system_font_)
    take_status_font();
}

int TooltipWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
  // The click still arrives, but the owner's window stays active.
  return MA_NOACTIVATE;
}

// Only a tip with a second page has a use for a click; any other click
// belongs to what the tip lies over.
LRESULT TooltipWnd::OnNcHitTest(CPoint)
{
  return two_pages_ ? HTCLIENT : HTTRANSPARENT;
}

LRESULT TooltipWnd::OnSetFont(WPARAM font, LPARAM redraw)
{
  LOGFONT given;
  // Copies the description and makes a font of its own, so the sender keeps its handle. Zero or a
  // handle that is not a font brings the status font back.
  if (font != 0 && GetObjectA(reinterpret_cast<HFONT>(font), sizeof(given), &given) == sizeof(given)) {
    use_font(given);
    system_font_ = false;
  } else {
    take_status_font();
  }
  if (redraw != 0)
    Invalidate();
  return 0;
}

LRESULT TooltipWnd::OnGetFont(WPARAM, LPARAM)
{
  // The tip still owns this font and deletes it when another replaces it.
  return reinterpret_cast<LRESULT>(font_);
}

void TooltipWnd::OnPaint()
{
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  COLORREF back = current_ != nullptr ? current_->back_color : default_back_;
  COLORREF text = current_ != nullptr ? current_->text_color : default_text_;
  HBRUSH brush = CreateSolidBrush(resolve(back, COLOR_INFOBK));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
  // The hollow brush lets Rectangle draw the border without painting over the background.
  HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left, client.top, client.right, client.bottom);
  HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  RECT area = {client.left + margins_.left, client.top + margins_.top, client.right - margins_.right,
               client.bottom - margins_.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, resolve(text, COLOR_INFOTEXT));
  DrawTextA(dc, shown_text_.c_str(), int(shown_text_.size()), &area, kTooltipTextFormat);
  if (two_pages_) {
    // A small black triangle points at the other page.
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SIZE spaces;
    GetTextExtentPoint32A(dc, "  ", 2, &spaces);
    // The triangle stands in the two spaces split_tooltip_pages puts beside the text, so both must
    // change together. With spaces 8 by 17, descent 3, leading 3 in all and average width 6, gap
    // is 3, height 16 - 6 = 10 and inset 8 - 3 = 5. Clearing the low bit keeps the height even,
    // which puts the tip of the triangle exactly halfway.
    int gap = std::max<int>(metrics.tmDescent, metrics.tmInternalLeading + metrics.tmExternalLeading);
    int height = (spaces.cy & ~1) - 2 * gap;
    int inset = spaces.cx - metrics.tmAveCharWidth / 2;
    int top = area.top + gap;
    POINT triangle[3];
    if (page_ == 0) {
      triangle[0] = {area.right - inset, top};
      triangle[1] = {area.right - inset, top + height};
      triangle[2] = {area.right, top + height / 2};
    } else {
      triangle[0] = {area.left + inset, top};
      triangle[1] = {area.left + inset, top + height};
      triangle[2] = {area.left, top + height / 2};
    }
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Polygon(dc, triangle, 3);
  }
  SelectObject(dc, old_font);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  ::EndPaint(m_hWnd, &paint);
}
