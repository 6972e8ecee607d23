#pragma once

#include "engine/Component.h"

// Components without behaviour, by which a node of a scene can be told.
namespace tavik {

class Garbage : public Component {};
class PopupEatGame : public Component {};
class ProfileAnimations : public Component {};
class PurchaseSuccessPremium : public Component {};

}  // namespace tavik
