/*
 * Starts a program with its standard output on a non-blocking pipe, which HasEnded reads each time
 * it looks for the program's end, so the output is complete only after HasEnded has returned true.
 */
#include "platform/device/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

namespace tavik {

std::unique_ptr<ChildProcess> ChildProcess::Start(std::vector<std::string> command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
    Descriptor reading(ends[0]), writing(ends[1]);
    fcntl(reading.Number(), F_SETFL, O_NONBLOCK);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made here lacks the close-on-exec flag, so it stays open in the program.
    posix_spawn_file_actions_adddup2(&actions, writing.Number(), STDOUT_FILENO);
    pid_t id = 0;
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return std::unique_ptr<ChildProcess>(failure ? nullptr : new ChildProcess(id, std::move(reading)));
}

ChildProcess::~ChildProcess() {
    // Once the process has been waited for, its number may belong to another.
    if (_ended) return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

bool ChildProcess::HasEnded() {
    // The status starts at -1, so a failed wait counts as an end without success.
    if (int status = -1; !_ended && waitpid(_id, &status, WNOHANG) != 0) {
        _ended = true;
        _succeeded = status == 0;
    }
    _pipe.ReadInto(_output);
    return _ended;
}

}  // namespace tavik
