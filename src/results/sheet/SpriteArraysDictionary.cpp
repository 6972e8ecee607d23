/*
 * Builds a table of handwriting pictures from the art files' names on first use, keeps it in the
 * application's state, and picks one variant of a code by index.
 */
#include "results/sheet/SpriteArraysDictionary.h"

#include "base/Algorithms.h"
#include "engine/Application.h"
#include "platform/Resources.h"

namespace tavik {

SpriteArraysDictionary& SpriteArraysDictionary::Handwriting() {
    auto& marks = App().State<SpriteArraysDictionary>();
    if (!marks.SpriteArrays.empty()) return marks;

    for (const std::string& file : Resources::List("art/handwriting")) {
        const std::string name = std::filesystem::path(file).stem();
        // The last space ends the code, so a code may hold spaces itself; a name without one is
        // all code.
        const std::string code = name.substr(0, name.rfind(' '));
        SpriteArray* entry = FindBy(marks.SpriteArrays, &SpriteArray::CodeName, code);
        if (!entry) entry = &marks.SpriteArrays.emplace_back(SpriteArray{code, {}});
        entry->Sprites.push_back("handwriting/" + name);
    }
    return marks;
}

Sprite SpriteArraysDictionary::GetSprite(std::string_view code, int index) const {
    const SpriteArray* entry = FindBy(SpriteArrays, &SpriteArray::CodeName, code);
    if (!entry || entry->Sprites.empty()) return {};
    // The unsigned cast keeps a negative index in range.
    return Sprite::Art(entry->Sprites[static_cast<std::size_t>(index) % entry->Sprites.size()]);
}

}  // namespace tavik
