/*
 * Shifts UTC times to the device's zone and converts times to and from text. Writing fills a
 * pattern field by field; reading first checks the text against a fixed shape, then the ranges,
 * and gives the caller's default if either fails.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "base/Text.h"

namespace tavik {

using namespace std::chrono;

DateTime ToLocalTime(DateTime utc) {
    // Rounding down, not towards zero, keeps times before 1970 in the right second.
    const std::time_t instant = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&instant, &local) ? utc + seconds(local.tm_gmtoff) : utc;
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const std::pair<std::string_view, long> fields[] = {
        {"yyyy", int(date.year())},    {"MM", unsigned(date.month())},  {"dd", unsigned(date.day())},
        {"HH", clock.hours().count()}, {"mm", clock.minutes().count()}, {"ss", clock.seconds().count()}};

    std::string text(pattern);
    // Values are padded to the length of their name, so May under "MM" gives "05". Digits put in
    // never match a later name, but letters elsewhere in the pattern can.
    for (const auto& [name, value] : fields) text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

DateTime ParseHelper::DecodeDateTime(std::string_view value, DateTime defaultDate) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00.000000";
    constexpr std::size_t kWholeSeconds = 19;
    const auto fits = [](char given, char shape) {
        return shape == '0' ? given >= '0' && given <= '9' : given == shape;
    };
    if (value.size() != kWholeSeconds && value.size() != kShape.size()) return defaultDate;
    // Compares only as many characters as the value has, so the short form skips the fraction.
    if (!std::equal(value.begin(), value.end(), kShape.begin(), fits)) return defaultDate;

    const auto field = [value](std::size_t at, std::size_t digits) {
        // In the 19-character form the fraction would start at 20, past the end, where substr
        // throws; hence the min.
        return ParseNumber<int>(value.substr(std::min(at, value.size()), digits)).value_or(0);
    };
    const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!date.ok() || date.year() < year(1) || hour > 23 || minute > 59 || second > 59) return defaultDate;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + microseconds(field(20, 6));
}

std::string ParseHelper::EncodeDateTime(DateTime value) {
    return FormatDateTime(value, "yyyy-MM-ddTHH:mm:ss");
}

}  // namespace tavik
