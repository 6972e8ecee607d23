#pragma once

#include <unistd.h>

#include <string>
#include <utility>

namespace tavik {

/// An open file of the operating system, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

    /// Adds to `text` what can be read without waiting. True once the other end has closed.
    bool ReadInto(std::string& text) const {
        char buffer[4096];
        ssize_t count;
        while ((count = read(_number, buffer, sizeof buffer)) > 0) text.append(buffer, count);
        return count == 0;
    }

private:
    int _number = -1;
};

}  // namespace tavik
