#include "platform/calendar_day.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace torv {
namespace {

// SOURCE_DATE_EPOCH where it is a plain number of seconds.
std::optional<time_t> FixedNow() {
  const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
  if (fixed == nullptr || *fixed == '\0') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long seconds = std::strtoll(fixed, &end, 10);
  if (errno != 0 || *end != '\0' || seconds < 0) return std::nullopt;
  return static_cast<time_t>(seconds);
}

}  // namespace

CalendarDay Today() {
  // A fixed time is a moment in UTC, as the tools that set it mean it; the clock is the user's.
  std::optional<time_t> fixed = FixedNow();
  time_t now = fixed.value_or(std::time(nullptr));
  struct tm day {};
  bool told = fixed ? ::gmtime_r(&now, &day) != nullptr : ::localtime_r(&now, &day) != nullptr;
  if (!told) return {1970, 1, 1};
  return {day.tm_year + 1900, day.tm_mon + 1, day.tm_mday};
}

}  // namespace torv
