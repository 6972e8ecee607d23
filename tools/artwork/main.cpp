// tavik-artwork <output folder> <sheet>...: composes the game's pictures from the sheets.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "artwork/Composer.h"
#include "artwork/Series.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    // Flushing here brings a failed write to light while the stream can still be tested; its
    // destructor would swallow the error.
    if (!(std::ofstream(path) << content << std::flush)) throw std::runtime_error("cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavik::artwork;
    if (argc < 3) {
        fmt::print(stderr, "usage: tavik-artwork <output folder> <sheet>...\n");
        return 2;
    }

    // Lives outside the try block so that the handler can say which sheet or picture failed. The
    // errors themselves do not name it.
    std::string current;
    try {
        Composer composer;
        for (const char* sheet : std::span(argv + 2, argv + argc)) {
            current = sheet;
            composer.AddSheet(ReadFile(sheet));
        }
        // The list holds copies of both maps, so the whole series is built before the first file
        // is written. A picture of the series would overwrite a sheet's picture of the same name.
        for (const auto& pictures : {composer.Pictures(), PictureSeries()}) {
            for (const auto& [name, picture] : pictures) {
                current = name;
                WriteFile(std::filesystem::path(argv[1]) / (name + ".svg"), composer.Compose(picture));
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", current, error.what());
        return 1;
    }
}
