#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tavik {

/// A date and time of day. It carries no time zone: the server's are UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

constexpr DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

inline constexpr DateTime kMinDateTime = MakeDateTime(1, 1, 1);

/// What the device's clock shows at that UTC time.
DateTime ToLocalTime(DateTime utc);

/// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss" in the pattern.
std::string FormatDateTime(DateTime time, std::string_view pattern);

inline double TotalSeconds(DateTime::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// The server's way of writing a time: 2023-05-01T12:30:45, with or without six digits of fraction.
namespace ParseHelper {
DateTime DecodeDateTime(std::string_view value, DateTime defaultDate = MakeDateTime(2019, 1, 1, 1, 1, 1));
std::string EncodeDateTime(DateTime value);
}  // namespace ParseHelper

}  // namespace tavik
