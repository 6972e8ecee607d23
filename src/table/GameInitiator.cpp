/*
 * Prepares the table scene from the player's preferences and then hands over to TavikGame. The
 * table art and the card pool come first, so both are in place when Game->Init runs. The two
 * single-player flags choose between an online game, a local one and the tutorial.
 */
#include "table/GameInitiator.h"

#include "base/Log.h"
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/Node.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Button.h"
#include "table/TavikGame.h"
#include "table/card/CardLayout.h"

namespace tavik {
namespace {

/// A skin that the settings do not list gives way to the standard one.
std::string SkinArt(const VirtualProduct* skin, const std::string& codename, std::string standardArt) {
    if (skin) return skin->TemplatePath;
    log::Warning("There is no skin \"{}\"; the standard one is used", codename);
    return standardArt;
}

}  // namespace

void GameInitiator::Start() {
    LayTable();
    FillCardPool();
    StartGame();
    // The next start of the scene is an online game unless the lobby chooses again.
    Managers::Preferences().SetSingleplayerEnabled(false);
    // StartGame reads both flags, so they may be cleared only after it.
    Managers::Preferences().SetSingleplayerTutorialEnabled(false);
}

void GameInitiator::LayTable() {
    const std::string codename = Managers::Preferences().CurrentTable();
    const std::string art = SkinArt(Managers::Settings().GetTable(codename), codename, "tables/table_standard");
    Node& table = TablesRoot->AddChild("Table").Stretch();
    table.Add<Image>(Sprite::Art(art)).SetFit(Fit::Cover);
    // Puts the table behind whatever else TablesRoot holds.
    table.SetSiblingIndex(0);
}

void GameInitiator::FillCardPool() {
    const std::string codename = Managers::Preferences().CurrentDeck();
    PoolSetup->AddPoolPart(
        CardPoolPart(SkinArt(Managers::Settings().GetDeck(codename), codename, "decks/deck_standard")));
    PoolSetup->Initialize();
}

void GameInitiator::StartGame() {
    const UserPreferenceManager& preferences = Managers::Preferences();
    const bool isTutorial = preferences.SingleplayerTutorialEnabled();
    // The tutorial flag is enough by itself and wins if both are set. An online game leaves here,
    // with its buttons untouched.
    if (!isTutorial && !preferences.SingleplayerEnabled()) return Game->Init(false, false, preferences.GameId());

    for (const auto& button : MultyplayerButtons) button->SetInteractable(false);
    if (ScoreListTutorial) ScoreListTutorial->SetActive(isTutorial);
    Game->Init(true, isTutorial, isTutorial ? "tutorial" : "singleplayer");
}

}  // namespace tavik
