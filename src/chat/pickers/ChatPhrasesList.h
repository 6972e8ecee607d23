#pragma once

#include <functional>
#include <vector>

#include "chat/pickers/ChatItemScroller.h"

namespace tavik {

/// One phrase to choose.
class ChatPhraseView : public Component, public ItemMarks {
public:
    Ref<Node> Container;
    Ref<Graphic> Background;
    Ref<Label> PhraseText;
    Ref<Label> PriceText;
    const tavik::ProductDescription* ProductDescription = nullptr;

    void InitPhrase(const tavik::ProductDescription& phrase, Callback<ChatPhraseView&> callback);
    void UpdateBG();
    void OnClick() { _callback(*this); }

private:
    Callback<ChatPhraseView&> _callback;
};

/// The phrases under one tab, one of them chosen.
class ChatPhrasesList : public Component {
public:
    std::function<ChatPhraseView&(Node& parent)> PhrasePrefab;
    Ref<Node> Grid;
    /// Shown under a tab that has no phrases.
    Ref<Node> EmptyLook;

    /// Lists every phrase of the catalogue.
    void Init();
    void UpdatePhrases(const ChatTag& tag) { Fill(ChatGoods::Phrases().OfferedUnder(&tag)); }
    void UpdateLastPhrases() { Fill(ChatGoods::Phrases().OfferedUnder(nullptr)); }
    void OnClick(ChatPhraseView& row) { Choose(&row); }
    /// Null in an empty list.
    const ProductDescription* GetCurrentProductDescription() const;

private:
    void Fill(const ChatGoods::Items& phrases);
    void Choose(ChatPhraseView* row);

    Ref<ChatPhraseView> _currentPhraseView;
    std::vector<Ref<ChatPhraseView>> _phraseViews;
};

}  // namespace tavik
