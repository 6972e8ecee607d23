#pragma once

#include "base/Ref.h"

namespace tavik {

class ChatGifts;
class ChatPhrases;
class ChatSmiles;
class ChatUserGift;
class ChatUserGiftAnimator;
class HidePopups;
class Node;
class PlayerSmileView;

struct ChatViews {
    Ref<HidePopups> Coordinator;
    Ref<ChatPhrases> Phrases;
    Ref<ChatSmiles> Smiles;
    Ref<ChatGifts> Gifts;
    Ref<ChatUserGift> UserGift;
    /// For gifts whose sender stays hidden.
    Ref<ChatUserGiftAnimator> GiftAnimatorMid;
};

/// The chat panels and the buttons that open them, on a canvas in menu units.
ChatViews BuildChat(Node& canvas);

// These two lie at the centre of `parent`.
PlayerSmileView& BuildSmileView(Node& parent);
ChatUserGiftAnimator& BuildGiftAnimator(Node& parent);

}  // namespace tavik
