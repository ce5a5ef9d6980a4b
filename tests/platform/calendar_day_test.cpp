// The day a run makes its output on.
#include "platform/calendar_day.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace torv {
namespace {

// A fixed time in seconds stands for the clock, as a moment in UTC; anything else is no time.
TEST(TodayTest, SourceDateEpochFixesTheDay) {
  ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", "1798675200", 1), 0);
  EXPECT_EQ(Today(), (CalendarDay{2026, 12, 31}));
  ASSERT_EQ(::setenv("SOURCE_DATE_EPOCH", "next week", 1), 0);
  CalendarDay clock_day = Today();
  ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GE(clock_day.year, 2026);
  EXPECT_EQ(Today().year, clock_day.year);
}

}  // namespace
}  // namespace torv
