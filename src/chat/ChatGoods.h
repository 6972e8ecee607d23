#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "records/Catalogue.h"

namespace tavik {

class DlcSpritesManager;

/// One kind of thing that a player can send, as the catalogue, the content packs and the recent list know it.
class ChatGoods {
public:
    /// They point into the catalogue, which stays as it is.
    using Items = std::vector<const ProductDescription*>;

    static ChatGoods Phrases() { return ChatGoods(Kind::Phrases); }
    static ChatGoods Smiles() { return ChatGoods(Kind::Smiles); }
    static ChatGoods Gifts() { return ChatGoods(Kind::Gifts); }
    /// By the `Type` of a chat tag.
    static std::optional<ChatGoods> OfTagType(std::string_view type);

    /// The catalogue has come, and so have the packs of a kind that has pictures.
    bool HasArrived() const;
    bool HasPictures() const { return _kind != Kind::Phrases; }
    /// Null for phrases, and until the packs have come.
    const DlcSpritesManager* Packs() const;

    std::vector<ChatTag> Tags() const;
    const ProductDescription* Find(std::string_view codename) const;
    /// Neither hidden nor deleted, and its pack is there.
    bool IsOffered(const ProductDescription& item) const;
    /// What is offered under a tag, by priority; for no tag, what was sent last, newest first.
    Items OfferedUnder(const ChatTag* tag) const;

    // Empty when no pack has the picture.
    Sprite PictureOf(const ProductDescription& item) const;
    Sprite PictureOf(std::string_view codename) const;

    std::vector<std::string> Recent() const;
    void AddRecent(const ProductDescription& item) const;

private:
    enum class Kind { Phrases, Smiles, Gifts };

    explicit ChatGoods(Kind kind) : _kind(kind) {}
    const std::vector<ProductDescription>& All() const;

    Kind _kind;
};

}  // namespace tavik
