/*
 * Keeps a pool of phrase rows and refills it for each tab, then chooses the first phrase. Filling,
 * clicks and an empty tab all end in Choose, which keeps the current row and the selection marks
 * in step.
 */
#include "chat/pickers/ChatPhrasesList.h"

#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "engine/draw/Label.h"
#include "engine/widgets/ScrollView.h"

namespace tavik {

void ChatPhraseView::InitPhrase(const tavik::ProductDescription& phrase, Callback<ChatPhraseView&> callback) {
    ProductDescription = &phrase;
    _callback = std::move(callback);
    Owner().SetName(phrase.Codename);
    ProductListManager::SayName(*PhraseText, phrase);
    ShowPrice(*PriceText, phrase.PriceChips);
}

// The background lies outside Container, so hiding the row's content does not hide it and it is
// switched off separately.
void ChatPhraseView::UpdateBG() {
    Container->SetActive(!IsHidden);
    Background->SetColor(BackgroundColor()).SetEnabled(!IsHidden);
}

void ChatPhrasesList::Init() {
    ChatGoods::Items phrases;
    // Rows keep these pointers, so the catalogue's entries must stay in place while they are
    // listed.
    for (const ProductDescription& phrase : Managers::Products().ChatPhrases()) phrases.push_back(&phrase);
    Fill(phrases);
}

const ProductDescription* ChatPhrasesList::GetCurrentProductDescription() const {
    return _currentPhraseView ? _currentPhraseView->ProductDescription : nullptr;
}

void ChatPhrasesList::Fill(const ChatGoods::Items& phrases) {
    while (_phraseViews.size() < phrases.size()) _phraseViews.emplace_back(PhrasePrefab(*Grid));
    // Rows are reused and never removed: going from five phrases to three refills rows 0 to 2 and
    // hides rows 3 and 4.
    for (std::size_t i = 0; i < _phraseViews.size(); ++i) {
        _phraseViews[i]->SetActive(i < phrases.size());
        if (i < phrases.size()) _phraseViews[i]->InitPhrase(*phrases[i], {*this, &ChatPhrasesList::OnClick});
    }
    EmptyLook->SetActive(phrases.empty());
    Grid->GetInParents<ScrollView>()->ScrollToStart();
    Choose(phrases.empty() ? nullptr : _phraseViews.front().Get());
}

void ChatPhrasesList::Choose(ChatPhraseView* row) {
    _currentPhraseView = row;
    for (const Ref<ChatPhraseView>& view : _phraseViews) {
        view->IsSelected = view.Get() == row;
        view->UpdateBG();
    }
}

}  // namespace tavik
