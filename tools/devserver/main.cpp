#include "base/Crypto.h"
#include "devserver/DevServer.h"
#include "devserver/transport/LoopbackFront.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FolderLock.h"

namespace {

using namespace tavik;
using namespace tavik::devserver;

constexpr std::string_view kUsage = R"(Usage: tavik-devserver [--port N] [--data-dir DIR]

A stand-in game server for running and testing Tavik. It listens on 127.0.0.1 only.

  --port N        4000 unless given; 0 takes any free port
  --data-dir DIR  keep the accounts here, not in the game's XDG data folder
  --help          show this text
)";

struct Arguments {
    bool Help = false;
    std::uint16_t Port = 4000;
    std::filesystem::path Folder = DataFolders::OfUser().Data / "devserver";
};

Arguments Parse(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = words[i];
        const auto value = [&] {
            // Moves the loop's own index on, so that the value is not read as an option next. For
            // "--port 0", i goes from 0 to 1 here and the loop continues at 2.
            if (++i == words.size()) throw std::runtime_error(fmt::format("{} needs a value", option));
            return words[i];
        };
        if (option == "--help") {
            arguments.Help = true;
        } else if (option == "--data-dir") {
            arguments.Folder = value();
        } else if (option == "--port") {
            const int port = ParseNumber<int>(value()).value_or(-1);
            // Words that are not numbers became -1, so "abc" and 70000 end in the same error. The
            // check precedes the cast, which would wrap a larger number.
            if (!std::in_range<std::uint16_t>(port)) throw std::runtime_error("--port needs a number from 0 to 65535");
            arguments.Port = static_cast<std::uint16_t>(port);
        } else {
            throw std::runtime_error(fmt::format("unknown option {} (see --help)", option));
        }
    }
    return arguments;
}

void Serve(const Arguments& arguments) {
    // Held until Serve returns, so that two servers do not write the same accounts file.
    const FolderLock lock(arguments.Folder);
    if (lock.State() == FolderLock::Status::Unusable) throw std::runtime_error(lock.Problem());
    if (lock.State() != FolderLock::Status::Held) throw std::runtime_error(arguments.Folder.string() + " is in use");

    const std::string secret = DevServer::PackagedGuestSecret();
    if (secret.empty()) throw std::runtime_error("the game's settings have no guest secret");
    DevServer server({
        .Seed = SecureRandom(),
        .Start = std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now()),
        .StateFile = arguments.Folder / "accounts.json",
        .GuestSecret = secret,
    });
    LoopbackFront front(server, arguments.Port);
    // The front is asked for the port, because with 0 requested the real number is known only
    // after it has been opened.
    fmt::print("The stand-in server is listening on http://127.0.0.1:{}\n", front.Port());
    // Output to a pipe is buffered, and Run keeps going; without the flush, a script waiting for
    // this line might not see it.
    std::fflush(stdout);
    front.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    const Arguments arguments = Parse({argv + 1, argv + argc});
    if (arguments.Help) {
        fmt::print("{}", kUsage);
    } else {
        Serve(arguments);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "tavik-devserver: {}\n", error.what());
    return 1;
}
