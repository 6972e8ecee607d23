#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "base/Text.h"
#include "platform/MainLoop.h"

namespace tavik {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) chmod(folder.c_str(), 0700);

    // The pipe is opened first, so whoever finds the lock taken knows that its holder is listening. A file system
    // without pipes only costs the hand-over.
    const std::filesystem::path pipe = folder / "links";
    mkfifo(pipe.c_str(), 0600);
    if (std::filesystem::is_fifo(pipe, error)) _pipe = Descriptor(open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));

    _lock = Descriptor(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (_lock && flock(_lock.Number(), LOCK_EX | LOCK_NB) == 0) {
        _status = Status::Held;
    } else if (errno == EWOULDBLOCK) {
        _status = Status::HeldByAnother;
    } else {
        _problem = std::strerror(errno);
    }
    if (_pipe && _status == Status::Held) {
        _stop = Descriptor(eventfd(0, EFD_CLOEXEC));
        if (_stop) _listener = std::thread([this] { Listen(); });
    }
}

FolderLock::~FolderLock() {
    if (!_listener.joinable()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_stop.Number(), &one, sizeof one);  // fails only on overflow
    _listener.join();
}

void FolderLock::Listen() {
    std::array<pollfd, 2> waited{{{_pipe.Number(), POLLIN, 0}, {_stop.Number(), POLLIN, 0}}};
    for (;;) {
        if (poll(waited.data(), waited.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waited[1].revents || waited[0].revents != POLLIN) return;
        {
            const std::scoped_lock lock(_mutex);
            _pipe.ReadInto(_received);
        }
        WakeMainLoop();
    }
}

bool FolderLock::HandOver(std::string_view link) const {
    // A write of this size arrives whole or not at all.
    const std::string message = std::string(link) + '\0';
    return message.size() <= PIPE_BUF && write(_pipe.Number(), message.data(), message.size()) > 0;
}

std::vector<std::string> FolderLock::TakeLinks() {
    std::string messages;
    if (_pipe && _status == Status::Held) {
        const std::scoped_lock lock(_mutex);  // the listener may not have read the latest yet
        _pipe.ReadInto(_received);
        messages = std::exchange(_received, {});
    }
    std::vector<std::string> links = Split(messages, '\0');
    links.pop_back();
    return links;
}

}  // namespace tavik
