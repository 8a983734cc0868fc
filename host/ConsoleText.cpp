/*
 * Turns a byte stream into append, delete and beep steps, and works out how much old text to trim.
 * take() sends printable bytes through add() and backspaces through backspace(). The filter state
 * and the held text outlive the call, so a line split over blocks is judged once. Neighbouring
 * appends merge into one step, while a beep or delete between them keeps its place.
 */
#include "ConsoleText.h"

namespace {

constexpr char kBell = 7;
constexpr char kBackspace = 8;
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;

}  // namespace

ConsoleText::ConsoleText() : line_(Line::kUndecided), mid_line_(false)
{
}

void ConsoleText::set_filter(const std::string& filter)
{
  // Without a filter add() does not track line_, so it is derived here: a line already partly
  // shown stays shown to its end.
  if (filter_.empty()) {
    line_ = mid_line_ ? Line::kShown : Line::kUndecided;
  }
  filter_ = filter;
}

std::vector<ConsoleStep> ConsoleText::take(const char* bytes, std::size_t count)
{
  std::vector<ConsoleStep> steps;
  for (std::size_t i = 0; i < count; ++i) {
    char c = bytes[i];
    switch (c) {
    case kBell:
      steps.push_back({ConsoleStep::kBeep, std::string()});
      break;
    case kBackspace:
      backspace(steps);
      break;
    case kLineFeed:
      // Incoming CRs are dropped, so CR LF from the target does not double the CR added here.
      add('\r', steps);
      add('\n', steps);
      break;
    case kCarriageReturn:
    case '\0':
      break;
    default:
      add(c, steps);
      break;
    }
  }
  return steps;
}

void ConsoleText::add(char c, std::vector<ConsoleStep>& steps)
{
  if (filter_.empty() || line_ == Line::kShown) {
    // A line held back when the filter was cleared is shown with its start.
    held_ += c;
    show(held_, steps);
    held_.clear();
  } else if (line_ == Line::kUndecided) {
    held_ += c;
    // With the filter "ERR", "E" and "ER" are held and "ERR" is shown whole. A line end forces the
    // decision on a line shorter than the filter.
    if (held_.size() >= filter_.size() || c == '\n') {
      if (held_.compare(0, filter_.size(), filter_) == 0) {
        show(held_, steps);
        line_ = Line::kShown;
      } else {
        line_ = Line::kDropped;
      }
      held_.clear();
    }
  }
  if (c == '\n' && !filter_.empty()) {
    line_ = Line::kUndecided;
  }
}

void ConsoleText::show(const std::string& text, std::vector<ConsoleStep>& steps)
{
  // Needs non-empty text; add() has just put a character in it.
  mid_line_ = text.back() != '\n';
  if (!steps.empty() && steps.back().kind == ConsoleStep::kAppend) {
    steps.back().text += text;
  } else {
    steps.push_back({ConsoleStep::kAppend, text});
  }
}

void ConsoleText::backspace(std::vector<ConsoleStep>& steps)
{
  // A backspace edits the line it arrives in: a line held back loses its last
  // character, a dropped line stays dropped.
  if (!held_.empty()) {
    held_.pop_back();
  } else if (filter_.empty() || line_ == Line::kShown) {
    steps.push_back({ConsoleStep::kDeleteLast, std::string()});
  }
}

unsigned ConsoleText::trim_count(unsigned length, unsigned limit)
{
  unsigned threshold = limit * 4 / 5;
  unsigned step = trim_step(limit);
  if (length < threshold) {
    return 0;
  }
  // A limit below 5 gives a step of 0, which must not reach the division.
  if (step == 0) {
    return length;
  }
  // At the limit of 300000 the threshold is 240000 and the step 60000: a length of 240000 loses
  // 60000, one of 300000 loses 120000, and both end at 180000.
  return ((length - threshold) / step + 1) * step;
}
