/*
 * Letters gather under a mutex until the reader takes them all at once, oldest first.
 */
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace tavik {

/// What one thread leaves for another.
template <class T>
class Mailbox {
public:
    void Post(T letter) {
        const std::scoped_lock lock(_mutex);
        _letters.push_back(std::move(letter));
    }

    std::vector<T> TakeAll() {
        const std::scoped_lock lock(_mutex);
        // The swap is brief, so letters are handled with the mutex free.
        return std::exchange(_letters, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _letters;
};

}  // namespace tavik
