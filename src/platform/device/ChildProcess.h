#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Descriptor.h"

namespace tavik {

/// A program run beside the game, without a shell, whose output is collected. It is ended with this object.
class ChildProcess {
public:
    /// Null when the program is not installed.
    static std::unique_ptr<ChildProcess> Start(std::vector<std::string> command);
    ~ChildProcess();

    /// Never waits.
    bool HasEnded();
    bool Succeeded() const { return _succeeded; }
    const std::string& Output() const { return _output; }

private:
    ChildProcess(pid_t id, Descriptor pipe) : _id(id), _pipe(std::move(pipe)) {}

    pid_t _id;
    Descriptor _pipe;
    std::string _output;
    bool _ended = false;
    bool _succeeded = false;
};

}  // namespace tavik
