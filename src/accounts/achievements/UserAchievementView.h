#pragma once

#include "accounts/achievements/AchievementOrder.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class Graphic;
class Image;
class Label;
class PopupAnim;

/// An achievement's picture, dimmed until it is earned, and the bar of its progress.
class AchievementBadge : public Component {
public:
    Ref<tavik::Image> Image;
    Ref<Node> Blackout;
    Ref<Node> ProgressContainer;
    Ref<Graphic> Progress;

    /// Fills the bar from empty.
    void ShowProgress(float delay);
    void ShowProgressImmidiately();
    void HideProgress();

protected:
    explicit AchievementBadge(float fillSeconds) : _fillSeconds(fillSeconds) {}
    void ShowBadge(const UserAchviementListItemData& item);

private:
    float _fillSeconds;
    float _progress = 0;
    Sequence _sequence;
};

/// The detail card of an achievement, on its own or as a row of the list.
class UserAchievementView : public AchievementBadge {
public:
    Ref<Label> Name;
    Ref<Label> Description;
    /// Four ways to say how often it was earned. Each may be empty.
    Ref<Label> Counter, Counter2, Counter3, Counter4;
    /// Empty in a list.
    Ref<PopupAnim> Anim;

    UserAchievementView() : AchievementBadge(0.5f) {}

    /// With a source, the card opens out of it.
    void Set(const UserAchviementListItemData& item, const Node* sourceRect = nullptr);
    void Show(const Node& sourceRect) const;
    void Hide() const;
};

/// An icon of a mini panel, which opens the detail card.
class UserAchievementMiniView : public AchievementBadge {
public:
    /// May be empty.
    Ref<UserAchievementView> Description;

    UserAchievementMiniView() : AchievementBadge(0.35f) {}

    void Set(const UserAchviementListItemData& item);
    void Hide() const { SetActive(false); }
    void OnClick() const;

private:
    std::optional<UserAchviementListItemData> _item;
};

}  // namespace tavik
