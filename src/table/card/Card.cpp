/*
 * Keeps the state of a single card on the table, from leaving the pool to going back, and turns a
 * press on it into a move. The value and the opened flag together decide which sprites are shown,
 * so a change to either redraws the card. A press counts only on an opened, valid card with a
 * value, and goes through TableHost either to the option panel or straight to SendHit. Cards are
 * reused, so the state is reset both on taking and on returning.
 */
#include "table/card/Card.h"

#include "base/Log.h"
#include "core/ui/pools/PoolManager.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/CardMesh.h"
#include "table/TableHost.h"
#include "table/card/CardAnimation.h"
#include "table/card/CardDrag.h"
#include "table/card/CardFades.h"
#include "table/card/DeckAtlas.h"

namespace tavik {

Card& Card::Take() {
    Node* node = PoolManager::GetObject(kCardPoolName);
    if (!node) log::Fatal("the card pool has not been set up");
    Card& card = *node->Get<Card>();
    card.SetDefaultState();
    return card;
}

Card& Card::TakePlayed(const CardValue& value, Node& place) {
    Card& card = Take();
    card.SetValue(value);
    card.CardAnimation->ChangeMeshStateToDoubleSided();

    const bool putUnder = value.Option == TavikOption::PutUnder;
    // A card put under the others keeps a turn of 0, while the rest are turned by half a circle;
    // the shadow follows the same choice.
    const float turn = putUnder ? 0 : 180;
    card.Owner().SetParent(place, Node::Keep::Local);
    card.Owner().SetLocalEulerAngles({0, turn, Scatter(kLandingTwist)}).SetLocalScale(kTableCardScale);
    putUnder ? card.CardAnimation->ShowShadowOnTablePutUnder() : card.CardAnimation->ShowShadowOnTable();
    return card;
}

void Card::ReturnToPool() {
    SetDefaultState();
    Owner().Get<PoolObject>()->ReturnToPool();
}

const CardValue& Card::Value() const {
    // One shared empty value stands in when the card has none, so the returned reference is valid
    // in either case.
    static const CardValue hidden;
    return _value ? *_value : hidden;
}

// A missing value is logged but still stored, and the card then shows its back on both sides.
void Card::SetValue(std::optional<CardValue> value) {
    if (!value) log::Error("Card set value ERROR: value is null!!!");
    _value = std::move(value);
    UpdateCardSprite();
}

float Card::WidthInUnits() const {
    return kCardSize.x * Owner().LocalScale().x;
}

float Card::HeigthInUnits() const {
    return kCardSize.y * Owner().LocalScale().y;
}

void Card::SetOpened(bool opened) {
    // Sprites are looked up again only if the flag really changes.
    if (std::exchange(_isOpened, opened) != opened) UpdateCardSprite();
}

void Card::SetHitTime(bool hitTime) {
    _isHitTime = hitTime;
    const TableHost* host = TableHost::Find();
    // The blackout is worked out from the validity at this moment, so SetValid has to come before
    // this call, as in SetDefaultState.
    if (host && host->Helper1Active()) CardBlackout->SetActive(hitTime && !_isValid);
}

bool Card::IsAnimated() const {
    return CardAnimation->IsAnimated();
}

void Card::MadeTransparent(bool value) {
    if (value) CardAnimation->HideShadow();
    CardTransparency->SetActive(value);
}

void Card::UpdateCardSprite() {
    const Sprite back = FindSprite(CardValue::GetEmptyCode());
    const Sprite face = _value ? FindSprite(_value->GetCode()) : back;
    if (!face) log::Error("Card. sprite not found. code: {}", Value().GetCode());

    // The flat renderer gets the same sprite on both sides, depending on whether the card is
    // opened. The double-sided body gets back and face regardless.
    const Sprite& shown = _isOpened ? face : back;
    spriteRenderer->SetBack(shown);
    spriteRenderer->SetFace(shown);
    DoubleSidedBodyMeshRenderer->SetBack(back);
    if (face) DoubleSidedBodyMeshRenderer->SetFace(face);
}

Sprite Card::FindSprite(std::string_view code) const {
    return Atlas->GetSprite(code);
}

void Card::PrepareCloseUp() const {
    if (_value && Atlas) Atlas->PrepareCloseUp(_value->GetCode());
}

void Card::LetGoOfCloseUp() const {
    if (_value && Atlas) Atlas->LetGoOfCloseUp(_value->GetCode());
}

void Card::SetDefaultState() {
    // The close-up is released by the code of the current value. The value itself is not cleared
    // by the reset.
    LetGoOfCloseUp();
    SetOpened(false);
    SetValid(false);
    SetHitTime(false);
    CardBlackout->SetDefaultState();
    CardDrag->SetDefaultState();
    CardAnimation->SetDefaultState();
    CardTransparency->SetDefaultState();
}

void Card::TryHit() {
    if (!_isOpened || !_isValid || !_value) return;
    // Taken away before the move starts, so a second press on the same card stops at the test
    // above.
    SetValid(false);
    const CardValue value = *_value;  // playing the card gives it a new value
    if (value.IsTavik()) {
        TableHost::Current().OpenTavikOptionPanel(value);
    } else {
        TableHost::Current().SendHit(value);
    }
}

void ReturnToPool(Cards& cards) {
    // The list is emptied before the first card goes back, so the caller keeps no references to
    // pooled cards.
    for (const Ref<Card>& card : std::exchange(cards, {})) card->ReturnToPool();
}

}  // namespace tavik
