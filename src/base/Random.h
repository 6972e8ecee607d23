#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tavik {

/// A small, fast generator (SplitMix64) that replays from its seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to but excluding `count`.
    int Below(std::uint32_t count) { return static_cast<int>((Next() >> 32) * count >> 32); }

    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
    }

    /// From `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1); }

    /// One item of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            swap(list[count - 1], list[Range(0, count)]);
        }
    }

private:
    std::uint64_t _state;
};

}  // namespace tavik
