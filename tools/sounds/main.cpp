// tavik-sounds <output folder>: synthesises the game's sound effects and music.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "sounds/Effects.h"
#include "sounds/Music.h"

int main(int argc, char** argv) {
    using namespace tavik::sounds;
    if (argc != 2) {
        std::cerr << "usage: tavik-sounds <output folder>\n";
        return 2;
    }

    const std::filesystem::path folder = argv[1];
    std::error_code reportedByTheFirstWrite;
    // Does not throw on failure; a missing folder then shows up when the first file cannot be
    // opened.
    std::filesystem::create_directories(folder, reportedByTheFirstWrite);
    for (const auto synthesise : {SynthesiseEffects, SynthesiseMusic}) {
        for (const Sound& sound : synthesise()) {
            const auto path = folder / (sound.Name + ".wav");
            // The flush brings a late failure, such as a full disk, into this test; the destructor
            // of the stream would drop it. Files already written stay.
            if (!(std::ofstream(path, std::ios::binary) << sound.ToWav() << std::flush)) {
                std::cerr << "cannot write " << path << '\n';
                return 1;
            }
        }
    }
}
