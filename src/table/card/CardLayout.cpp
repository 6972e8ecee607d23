/*
 * Builds the node tree of a pooled card and wires its components to one another. The pool gets a
 * template function that makes each card through BuildCard, which adds the bodies, then the
 * animation with its shadows, then the drag and the fades. Later parts take references to earlier
 * ones, so the order of these steps matters.
 */
#include "table/card/CardLayout.h"

#include "core/ui/pictures/SpriteHighlight.h"
#include "engine/draw/CardMesh.h"
#include "engine/draw/Shape.h"
#include "engine/input/BoxCollider.h"
#include "table/card/Card.h"
#include "table/card/CardAnimation.h"
#include "table/card/CardDrag.h"
#include "table/card/CardFades.h"
#include "table/card/DeckAtlas.h"
#include "table/card/ProjectedShadow.h"

namespace tavik {
namespace {

/// A deck, the copies of the last trick and two tricks being swept away.
constexpr int kPoolSize = 50;
constexpr float kCornerRadius = 14;
constexpr Vec2 kShadowSpread{6, 6};

SpriteHighlight& BuildFadingShadow(Node& card, std::string name, Vec3 offset, float softness) {
    Node& node = card.AddChild(std::move(name)).SetLocalPosition(offset).SetSize(kCardSize + kShadowSpread);
    auto& shadow = node.Add<SpriteHighlight>();
    shadow.Sprite = node.Add<Shape>(kBlack, kCornerRadius).SetSoftness(softness);
    return shadow;
}

// Both body renderers must already be set on the card, as their nodes are read here.
CardAnimation& BuildAnimation(Card& card) {
    Node& node = card.Owner();
    auto& animation = node.Add<CardAnimation>();
    animation.Card = card;
    animation.OneSidedBody = card.spriteRenderer->Owner();
    animation.DoubleSidedBody = card.DoubleSidedBodyMeshRenderer->Owner();
    animation.Bend = animation.DoubleSidedBody->Add<MeshBend>();
    animation.ShadowProjector = BuildProjectedShadow<CardShadow>(node);
    // A card of the own hand is turned over, so its own right and front are the screen's left and back.
    animation.ShadowLeft = BuildFadingShadow(node, "ShadowLeft", {3, -2, -1}, 8);
    animation.ShadowOther = BuildFadingShadow(node, "ShadowOther", {0, 0, 1}, 8);
    animation.ShadowOnTable = BuildFadingShadow(node, "ShadowOnTable", {}, 10);
    return animation;
}

Node& BuildCard(Node& parent, DeckAtlas& atlas) {
    Node& node = parent.AddChild("Card");
    node.Add<BoxCollider>(kCardSize, std::string(kCardTag));

    auto& card = node.Add<Card>();
    card.Atlas = atlas;
    card.spriteRenderer = node.AddChild("1-sided").SetSize(kCardSize).Add<CardMesh>();
    card.DoubleSidedBodyMeshRenderer = node.AddChild("2-sided").SetSize(kCardSize).Add<CardMesh>();
    card.CardAnimation = BuildAnimation(card);

    card.CardDrag = node.Add<CardDrag>();
    card.CardDrag->Card = card;
    // The drag shares the bend that BuildAnimation made, so this has to follow that call.
    card.CardDrag->Bend = card.CardAnimation->Bend;
    card.CardBlackout = node.Add<CardBlackout>();
    card.CardTransparency = node.Add<CardTransparency>();
    // Both fades act on the two-sided mesh, one through its face brightness and the other through
    // its alpha.
    card.CardBlackout->Renderer = card.CardTransparency->Renderer = card.DoubleSidedBodyMeshRenderer;
    card.UpdateCardSprite();
    return node;
}

}  // namespace

// The template is called after this function has returned, so it owns the skin name.
PoolManager::PoolPart CardPoolPart(std::string skin) {
    // The cards of a pool share one atlas, on the node that they are made under.
    const auto build = [skin = std::move(skin)](Node& parent) -> Node& {
        // The first card under a parent adds the atlas and the other 49 find it there. If the
        // parent already has an atlas, `skin` is not looked at.
        auto* atlas = parent.Get<DeckAtlas>();
        return BuildCard(parent, atlas ? *atlas : parent.Add<DeckAtlas>(skin));
    };
    return {.name = std::string(kCardPoolName), .Template = build, .count = kPoolSize};
}

Shape& BuildCardShadow(Node& parent, std::string name, float softness) {
    return parent.AddChild(std::move(name)).SetSize(kCardSize).Add<Shape>(kBlack, kCornerRadius).SetSoftness(softness);
}

}  // namespace tavik
