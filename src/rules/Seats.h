#pragma once

#include <array>
#include <map>

// Seats are numbered 1 to 4 in the order of play.
namespace tavik {

inline constexpr int kSeatCount = 4;
inline constexpr std::array kSeats{1, 2, 3, 4};

constexpr bool IsSeat(int seat) {
    return seat >= 1 && seat <= kSeatCount;
}

/// Any number brought round to a seat: 5 is 1, 0 is 4.
constexpr int WrapSeat(int number) {
    return static_cast<int>((static_cast<unsigned>(number) - 1) % kSeatCount) + 1;
}

/// A value for some of the seats.
template <class T>
using SeatMap = std::map<int, T>;

/// `fallback` for a seat without an entry.
inline int ValueOf(const SeatMap<int>& values, int seat, int fallback = 0) {
    const auto entry = values.find(seat);
    return entry == values.end() ? fallback : entry->second;
}

/// A value for every seat.
template <class T>
struct PerSeat {
    std::array<T, kSeatCount> Values{};

    T& operator[](int seat) { return Values.at(seat - 1); }
    const T& operator[](int seat) const { return Values.at(seat - 1); }
    bool operator==(const PerSeat&) const = default;
};

}  // namespace tavik
