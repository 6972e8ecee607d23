#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"

namespace tavik {

class CanvasGroup;
class Label;

/// A speech balloon beside a seat's picture: it pops in, widens to its text, stays a while and fades.
class BalloonAnimator : public Component {
public:
    /// The body, which is scaled and widened.
    Ref<Node> BalloonsRect;
    Ref<CanvasGroup> AlphaGroup;
    /// Active while the balloon is up.
    Ref<Node> Container;
    float StartRectWidth = 55;

    virtual void Hide();
    virtual void SetDefaultState();

protected:
    /// A `lasting` balloon stays until it is hidden. `settleTime` is the last step of the overshoot.
    void PopUp(float width, bool lasting, float settleTime);
    static void PlaySound();

private:
    Sequence _sequence;
};

/// The balloon with the bid that a player has just made.
class BalloonOrderAnimator : public BalloonAnimator {
public:
    Ref<Label> TextMesh;
    float EndRectWidth = 90;

    void Show(int order);
};

/// The balloon with a chat phrase, or with what a Tavik card on the table demands.
class BalloonPhraseAnimator : public BalloonAnimator {
public:
    /// The name, and the phrase after it.
    Ref<Label> TextMesh1, TextMesh2;
    float AdditionalEndRectWidth = 90;

    /// `name` may be empty; `message` may hold colour tags. Does nothing while an immutable balloon is up.
    void Show(const std::string& name, const std::string& message);
    /// Stays until `Hide`.
    void ShowImmutable(const std::string& name, const std::string& message);
    bool IsImmutable() const { return _isImmutable; }

    void Hide() override;
    void SetDefaultState() override;

private:
    void Say(const std::string& name, const std::string& message);

    bool _isImmutable = false;
};

}  // namespace tavik
