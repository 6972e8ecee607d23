/*
 * Plays whole chat sessions against an in-process server: guests sit down at a table, send
 * phrases, smiles and gifts, and the tests look at what arrives on each screen. Several players
 * live side by side, and the managers and panels reached through static accessors belong to
 * whichever was last made current with Use. Helpers that take a driver therefore switch the
 * current player as a side effect. Faults on the catalogue's path stand for a catalogue that is
 * poor or late.
 */
#include <gmock/gmock.h>

#include "base/Algorithms.h"
#include "chat/HidePopups.h"
#include "chat/panels/ChatAnimations.h"
#include "chat/panels/ChatGifts.h"
#include "chat/panels/ChatPhrases.h"
#include "chat/panels/ChatSmiles.h"
#include "chat/panels/ChatUserGift.h"
#include "chat/pickers/ChatDestinations.h"
#include "chat/pickers/DlcPackTabs.h"
#include "core/Managers.h"
#include "core/catalogue/CurrencyManager.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/TScenesManager.h"
#include "core/ui/pictures/SpriteNormalizer.h"
#include "core/ui/popups/PopupController.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Autoplay.h"
#include "drive/Sight.h"
#include "engine/draw/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "journeys/Journey.h"
#include "table/TavikGame.h"
#include "table/seat/Balloons.h"
#include "table/seat/PlayerView.h"

namespace tavik {
namespace {

using testing::ElementsAre;

// The request that brings the chat goods; tests break and mend it to control what the panels can
// offer.
constexpr const char* kCataloguePath = "/api/purchase/products";

class ChatJourney : public Journey {
protected:
    /// Seats the players at one short rating game.
    void SitDown(std::initializer_list<Driver*> players) {
        // Everyone asks before anyone is waited for, so that the requests can meet at one table.
        for (Driver* player : players) AskForShortGame(*player);
        for (Driver* player : players) player->UntilScene(scenes::kGamePlay, 60);
        for (Driver* player : players) player->Until("ChatButtons/Phrases");
        (*players.begin())->Wait(2);
    }

    static std::string IdOf(Driver& player) {
        // The session is that of the current player, so this must come first. It leaves this
        // player current.
        player.Use();
        return Managers::Preferences().Session().UserId;
    }

    /// The seat of `other` on the screen of `viewer`.
    static PlayerView& SeatOf(Driver& other, Driver& viewer) {
        // Fetched before the viewer is made current, because IdOf switches to the other player.
        // The same person sits at a different place on each screen, hence the search by id.
        const std::string id = IdOf(other);
        viewer.Use();
        return TavikGame::Instance()->GetPlayer(TavikGame::Instance()->FindPlayerItem(id)->Position);
    }

    /// On the screen of the current player.
    static PlayerView& SeatAt(Anchor side) {
        int seat = 1;
        while (TavikGame::Instance()->AnchorOf(seat) != side) ++seat;
        return TavikGame::Instance()->GetPlayer(seat);
    }
    static std::string ChoiceFor(Driver& other, Driver& viewer) {
        constexpr const char* kChoices[] = {"ToAll", "ToLeft", "ToTop", "ToRight"};
        // The anchor's number is the index, so the choices must stand in the order of the
        // enumeration.
        return kChoices[static_cast<int>(SeatOf(other, viewer).Anchor)];
    }

    // Leaves the dialog open with the receiver chosen, so that the caller can set the count and
    // the secrecy before sending.
    static void OpenGift(Driver& sender, Driver& receiver) {
        sender.Tap("ChatButtons/Gifts");
        sender.Wait(0.5);
        sender.Picture("chat-gifts");
        sender.Tap("ChatGifts/gift_sunflower");
        sender.Tap("ChatUserGift/" + ChoiceFor(receiver, sender));
    }

    /// Whether the gift that has just appeared on the viewer's screen sets out from the sender's seat.
    static bool SeesWhoSent(Driver& viewer, Driver& sender) {
        // The position is taken as soon as the gift appears, since it moves away from its start at
        // once. A distance of less than one unit counts as the sender's seat.
        const Vec3 start = viewer.Until("FlyingGift").Position();
        return (start - SeatOf(sender, viewer).UserGiftDestination->Position()).Length() < 1;
    }
};

TEST_F(ChatJourney, PhrasesAndSmilesComeBackToEveryone) {
    Driver &ann = NewGuest(), &bob = NewGuest({.Seed = 2});
    SitDown({&ann, &bob});

    ann.Tap("ChatButtons/Phrases");
    // Nothing has been sent yet, so there are no recent phrases to offer; the tab is there at the
    // second opening.
    EXPECT_FALSE(ann.Sees("ChatPhrases/Recent"));
    ann.Tap("ChatPhrases/play");
    ann.Tap("phrase_bold");
    ann.Tap("ChatPhrases/" + ChoiceFor(bob, ann));
    ann.Picture("chat-phrases");
    ann.Tap("ChatPhrases/Send");
    EXPECT_FALSE(ann.Sees("ChatPhrases/Card"));
    ann.Wait(0.7);
    bob.Picture("chat-phrase-received");
    // The comma operator makes bob current before the panel is looked up, so the wording is the
    // one his own screen uses.
    const std::string phrase = (bob.Use(), HidePopups::Instance()->ChatPhrases->GetNameText("phrase_bold"));
    EXPECT_TRUE(bob.Reads(phrase));
    EXPECT_TRUE(bob.Reads(SeatOf(bob, bob).UserItem().Username + ":"));

    ann.Tap("ChatButtons/Phrases");
    ann.Tap("ChatPhrases/Recent");
    ann.Wait(0.2);
    ann.Picture("chat-phrases-recent");
    EXPECT_EQ(ann.Text("ChatPhrases/List"), phrase);
    ann.Tap("ChatPhrases/Close");

    bob.Tap("ChatButtons/Smiles");
    bob.Wait(0.5);
    bob.Picture("chat-smiles");
    bob.Tap("smile_wink");
    bob.Wait(1);
    for (Driver* viewer : {&ann, &bob}) {
        // Each viewer has bob at another place, so the smile is compared with his seat as that
        // viewer sees it.
        EXPECT_EQ(viewer->Find("Smile/Picture").Position().XY(), SeatOf(bob, *viewer).Owner().Position().XY());
    }
    ann.Picture("chat-smile-received");
    bob.Use();
    // The last smiles are kept with the sender's preferences, so bob has to be current when they
    // are read.
    EXPECT_THAT(Managers::Preferences().LastChatSmiles(), ElementsAre("smile_wink"));
}

TEST_F(ChatJourney, AGiftShowsItsSenderOnlyToThoseWhoMayKnow) {
    Driver &ann = NewGuest(), &bob = NewGuest({.Seed = 2}), &cy = NewGuest({.Seed = 3});
    SitDown({&ann, &bob, &cy});
    const int chips = World.Server().Person().Chips;

    OpenGift(ann, bob);
    // The slider's 2.5 counts as two gifts. At 15 chips each the price is 30, and the single gift
    // sent later brings the total to 45.
    ann.Find("CountSlider").Get<Slider>()->SetValue(2.5f);
    ann.Tap("ChatUserGift/Private");
    ann.Wait(0.3);
    ann.Picture("chat-gift-dialog");
    EXPECT_EQ(ann.Text("ChatUserGift/Price"), "30");
    ann.Tap("ChatUserGift/Send");
    // A private gift names its sender to the two people concerned; for the third player it must
    // set out from somewhere else.
    EXPECT_TRUE(SeesWhoSent(ann, ann));
    EXPECT_TRUE(SeesWhoSent(bob, ann));
    EXPECT_FALSE(SeesWhoSent(cy, ann));
    EXPECT_EQ(World.Server().Person().Chips, chips - 30);
    bob.Wait(2);
    bob.Picture("chat-gift-received");
    // The first gift must have left the screens by the time the second is sent, or the next check
    // could find the old one.
    bob.Wait(2);

    OpenGift(ann, bob);
    ann.Tap("ChatUserGift/Anonymous");
    ann.Tap("ChatUserGift/Send");
    EXPECT_TRUE(SeesWhoSent(ann, ann));
    // Sent anonymously, it hides its origin from the receiver too; only the sender's own screen
    // still shows it.
    EXPECT_FALSE(SeesWhoSent(bob, ann));
    EXPECT_EQ(World.Server().Person().Chips, chips - 45);
    // The server's balance has changed already, but the client learns of it later and has to be
    // waited for.
    ann.Until("the new balance", [&] { return Managers::Currency().GetChips() == chips - 45; });
}

TEST_F(ChatJourney, PermissionsHideButtonsAndMoveOnlyAChoiceThatIsNoLongerAllowed) {
    Driver &ann = NewGuest(), &bob = NewGuest({.Seed = 2});
    SitDown({&ann, &bob});
    // Makes ann current on every call, because the steps between the calls switch to bob.
    const auto receiver = [&] {
        ann.Use();
        return HidePopups::Instance()->ChatUserGift->Destinations->GetReceiverPosition();
    };
    const int bobsSeat = SeatOf(bob, ann).UserItem().Position;

    // Every seat is tried, since one of them is also the one that the dialog starts on.
    OpenGift(ann, bob);
    bool allowed = false;
    for (const char* choice : {"ToLeft", "ToTop", "ToRight"}) {
        ann.Tap(std::string("ChatUserGift/") + choice);
        const int chosen = receiver();
        bob.Use();
        TavikGame::Instance()->UpdateIsChatAllowed(allowed);
        bob.Wait(0.5);
        EXPECT_EQ(bob.Sees("ChatButtons/Phrases"), allowed);
        EXPECT_EQ(bob.Sees("ChatButtons/Smiles"), allowed);
        // The permission to chat has no bearing on gifts, so the chosen receiver must stay,
        // whichever seat it is. Over the three rounds the permission goes off, on and off again.
        EXPECT_EQ(receiver(), chosen);
        allowed = !allowed;
    }

    // Bob has to be the one chosen before he refuses gifts. The choice must then pass to another
    // seat, and not fall back to the whole table.
    ann.Tap("ChatUserGift/" + ChoiceFor(bob, ann));
    bob.Use();
    TavikGame::Instance()->UpdateIsVirtualGiftsAllowed(false);
    bob.Wait(0.5);
    EXPECT_FALSE(bob.Sees("ChatButtons/Gifts"));
    EXPECT_NE(receiver(), bobsSeat);
    EXPECT_NE(receiver(), kWholeTable);

    ann.Use();
    // Sets by code what a gift cannot be sent to, so the dialog has to stay open after the tap on
    // Send.
    HidePopups::Instance()->ChatUserGift->SetReceiver(kWholeTable);
    ann.Tap("ChatUserGift/Send");
    EXPECT_TRUE(ann.Sees("ChatUserGift/Card")) << "a gift needs a seat";
}

TEST_F(ChatJourney, AProfileChoosesTheReceiverAndAStrangerDoesNot) {
    Driver& ann = NewGuest();
    SitDown({&ann});
    HidePopups& chat = *HidePopups::Instance();
    // A copy, so the expected position does not depend on the table, which goes on playing.
    const UserItem top = SeatAt(Anchor::Top).UserItem();

    SeatAt(Anchor::Top).OpenProfile();
    ann.Tap("PlayerProfile/SendPhrase");
    ann.Until("ChatPhrases/Card");
    EXPECT_EQ(chat.ChatPhrases->Destinations->GetReceiverPosition(), top.Position);

    SeatAt(Anchor::Top).OpenProfile();
    ann.Tap("PlayerProfile/SendGift");
    ann.Tap("ChatGifts/gift_sunflower");
    ann.Until("ChatUserGift/Card");
    EXPECT_EQ(chat.ChatUserGift->Destinations->GetReceiverPosition(), top.Position);

    // An id that nobody at the table has leaves the earlier receiver in place.
    chat.ShowChatGifts("nobody");
    EXPECT_EQ(chat.ChatUserGift->Destinations->GetReceiverPosition(), top.Position);
}

TEST_F(ChatJourney, APlayerWithoutChatSettingsCannotBeChosenButTheNextCan) {
    Driver& ann = NewGuest();
    SitDown({&ann});
    // The vector holds copies, so taking the settings from the first player changes what the
    // dialog is told but not the table.
    std::vector players{SeatAt(Anchor::Left).UserItem(), SeatAt(Anchor::Right).UserItem()};
    players[0].ChatSettings.reset();

    ChatUserGift& dialog = *HidePopups::Instance()->ChatUserGift;
    dialog.UpdateUserList(SeatOf(ann, ann).UserItem().Position, players);
    EXPECT_FALSE(dialog.Destinations->RadioItems[static_cast<int>(Anchor::Left)]->Toggle->IsInteractable());
    // The left player comes first in the list but cannot be chosen, so the choice falls to the one
    // after.
    EXPECT_EQ(dialog.Destinations->GetReceiverPosition(), players[1].Position);
}

TEST_F(ChatJourney, WithoutTagsOnlyWhatWasSentLastIsOffered) {
    // Replaces the catalogue with three phrases that have no tags, for as long as the test lasts.
    // This must happen before the guest is made, who would otherwise load the usual one.
    World.Network().Break(kCataloguePath, {.Body = R"({"chat": [
        {"codename": "phrase_wow", "type": 0, "name_en": "Wow!", "name_ru": "Ого!", "name_ka": "ვაუ!"},
        {"codename": "phrase_gone", "type": 0, "deleted": true, "name_en": "So long", "name_ru": "Пока", "name_ka": "ნახვამდის"},
        {"codename": "phrase_new", "type": 0, "name_en": "New", "name_ru": "Новое", "name_ka": "ახალი"}]})",
                                           .Times = devserver::Fault::kAlways});
    Driver& ann = NewGuest();
    // One of these is known, one is missing from the catalogue and one is marked as deleted. They
    // are recorded before the guest sits down, so the panel finds them when it opens.
    for (const char* phrase : {"phrase_wow", "phrase_unknown", "phrase_gone"})
        Managers::Preferences().AddLastChatPhrase(phrase);
    SitDown({&ann});

    ann.Tap("ChatButtons/Phrases");
    ann.Wait(0.3);
    ann.Picture("chat-phrases-without-tags");
    EXPECT_FALSE(ann.Sees("ChatPhrases/Recent"));
    // A deleted phrase is still offered to someone who has sent it, while a new one that was not
    // sent has no place to appear without tags.
    EXPECT_TRUE(ann.Sees("phrase_gone") && ann.Sees("phrase_wow"));
    EXPECT_FALSE(ann.Sees("phrase_new"));
    ann.Tap("ChatPhrases/Send");
    ann.UntilGone("ChatPhrases/Card");

    HidePopups& chat = *HidePopups::Instance();
    chat.ShowSmiles();
    // This catalogue has no smiles, so there is nothing to send, and the panel must stay open.
    chat.ChatSmiles->SendChatMessageClick();
    EXPECT_TRUE(chat.ChatSmiles->ChatAnim->IsOpen());
}

TEST_F(ChatJourney, TheTabsShowTheirIconsFromTheFirstOpeningAndHoldNoneBefore) {
    Driver& ann = NewGuest();
    SitDown({&ann});
    ann.Use();
    HidePopups& chat = *HidePopups::Instance();
    const auto tagsOf = [](const ChatPanel& panel) {
        return panel.DlcPackTabs->TabsRoot->GetAllInChildren<DlcPackTab>();
    };
    for (const ChatPanel* panel :
         {static_cast<const ChatPanel*>(&*chat.ChatSmiles), static_cast<const ChatPanel*>(&*chat.ChatGifts)}) {
        // Without tabs the loop below would pass without checking anything.
        ASSERT_GT(tagsOf(*panel).size(), 1U);
        for (const DlcPackTab* tab : tagsOf(*panel)) {
            // A negative index belongs to a tab that stands for no tag, so it is left out here and
            // in the count below.
            if (tab->Index() >= 0) EXPECT_FALSE(tab->Icon->CurrentSprite()) << tab->Owner().Name();
        }
    }

    // Each tab of a tag shows its tag's picture from the pack, at the first opening and again after a closing.
    const auto showsAllIcons = [&](const ChatPanel& panel, const ChatGoods& goods) {
        ann.Use();
        int shown = 0;
        for (const DlcPackTab* tab : tagsOf(panel)) {
            if (tab->Index() < 0) continue;
            // Kept in a local variable because FindBy returns a pointer into this vector.
            const std::vector<ChatTag> tags = goods.Tags();
            const ChatTag* tag = FindBy(tags, &ChatTag::Codename, tab->Owner().Name());
            // The ASSERT macros return without a value, which a lambda that returns a count does
            // not allow. So the failure is added by hand and the tab is skipped.
            if (!tag) ADD_FAILURE() << tab->Owner().Name();
            if (!tag) continue;
            const Sprite icon = tab->Icon->CurrentSprite();
            // The icon must be the very picture the pack holds for the tag, not merely some
            // sprite.
            EXPECT_TRUE(icon && icon == goods.PictureOf(tag->Icon)) << tag->Codename;
            EXPECT_TRUE(tab->Icon->Image->Owner().IsActiveInHierarchy()) << tag->Codename;
            ++shown;
        }
        return shown;
    };
    ann.Tap("ChatButtons/Smiles");
    ann.Wait(0.5);
    EXPECT_EQ(showsAllIcons(*chat.ChatSmiles, ChatGoods::Smiles()), 3);
    ann.Picture("chat-smiles-tabs");
    // Changes the tab before closing, then opens the other panel in between, so the last check
    // meets a panel that has been used and left.
    ann.Tap("ChatSmiles/gestures");
    ann.Wait(0.3);
    ann.Tap("ChatSmiles/Close");
    ann.Tap("ChatButtons/Gifts");
    ann.Wait(0.5);
    EXPECT_EQ(showsAllIcons(*chat.ChatGifts, ChatGoods::Gifts()), 3);
    ann.Tap("ChatGifts/Close");
    ann.Tap("ChatButtons/Smiles");
    ann.Wait(0.5);
    EXPECT_EQ(showsAllIcons(*chat.ChatSmiles, ChatGoods::Smiles()), 3);
}

TEST_F(ChatJourney, APanelGivesWayToTheOwnTurnAndToPopups) {
    Driver& ann = NewGuest();
    SitDown({&ann});
    const ChatAnimations& panel = *HidePopups::Instance()->ChatPhrases->ChatAnim;

    // Opened while others play, it shrinks once the player's own turn has gone on for a while.
    ann.Tap("ChatButtons/Phrases");
    Autoplay hands(ann);
    // Plays on until the player's own bid is asked for. At that moment the panel is still full
    // size, and it shrinks only when the turn has lasted some time.
    hands.PlayUntil([&] { return ann.Sees("Bid0") || ann.Sees("NoTrumps"); });
    EXPECT_FALSE(panel.IsMinimized());
    ann.Until("ChatPhrases/Restore");
    ann.Wait(0.3);
    ann.Picture("chat-minimised");
    EXPECT_TRUE(panel.IsMinimized());
    // The own move ends the turn, which is what lets the panel grow back. Without it the wait
    // below would have nothing to wait for, hence ASSERT.
    ASSERT_TRUE(hands.Move());
    hands.PlayUntil([&] { return !panel.IsMinimized(); });
    EXPECT_TRUE(panel.IsOpen());

    // A popup closes the panel outright instead of shrinking it.
    Popups().ShowPopup(PopupType::NoChips);
    EXPECT_FALSE(panel.IsOpen());
}

// As in a window, in real time: a player takes a while to choose, the clock of their own turn runs meanwhile, and the
// mouse goes to the middle of each control.
TEST_F(ChatJourney, WhatThePlayerChoosesDuringTheirOwnTurnComesBackToTheirSeat) {
    constexpr double kReadingSeconds = 8;  // past a third of the move time
    Driver& ann = NewGuest();
    SitDown({&ann});
    const ChatAnimations& phrases = *HidePopups::Instance()->ChatPhrases->ChatAnim;
    Autoplay hands(ann);

    // The panel is opened only once the turn has begun, so the reading time runs on the player's
    // own clock.
    hands.PlayUntil([&] { return ann.Sees("Bid0"); });
    ann.Click("ChatButtons/Phrases");
    ann.Wait(kReadingSeconds);
    EXPECT_FALSE(phrases.IsMinimized()) << "the panel was taken from under the pointer";
    ann.Click("phrase_good_luck");
    ann.Click("ChatPhrases/Send");
    ann.Wait(0.7);
    ann.Picture("chat-own-phrase");
    const std::string phrase = HidePopups::Instance()->ChatPhrases->GetNameText("phrase_good_luck");
    // The text is looked for within the balloon, which may hold more than the phrase itself.
    EXPECT_THAT(sight::TextOf(SeatOf(ann, ann).BalloonPhraseAnimator->Owner()), testing::HasSubstr(phrase));

    // Its last warning still clears the table.
    ann.Click("ChatButtons/Phrases");
    ann.Until("ChatPhrases/Restore");
    ASSERT_TRUE(hands.Move());
    ann.Tap("ChatPhrases/Close");  // once the next seat's turn has brought it back

    // Waits for a turn in which a card can be played, so the smile is tried in another kind of
    // turn than the bid above.
    hands.PlayUntil([&] { return hands.PlayableCard() != nullptr; });
    ann.Click("ChatButtons/Smiles");
    ann.Wait(kReadingSeconds);
    ann.Click("smile_wink");
    ann.Wait(0.5);
    EXPECT_EQ(ann.Find("Smile/Picture").Position().XY(), SeatOf(ann, ann).Owner().Position().XY());
}

TEST_F(ChatJourney, ACatalogueThatComesLateStillFillsThePanels) {
    // The guest can sit down without a catalogue, but the smiles have nothing to show, so tapping
    // their button must not open the panel.
    World.Network().Break(kCataloguePath, {.Status = 503, .Times = devserver::Fault::kAlways});
    Driver& ann = NewGuest();
    SitDown({&ann});
    ann.Tap("ChatButtons/Smiles");
    EXPECT_FALSE(ann.Sees("ChatSmiles/Card"));

    // Shrinking and restoring panels that are neither open nor filled must not get in the way of
    // filling them later.
    HidePopups::Instance()->MinimizeChats();
    HidePopups::Instance()->MaximizeChats();
    World.Network().Mend(kCataloguePath);
    // Nothing here asks for the catalogue again. The client has to fetch it by itself once the
    // path answers, and a name that is no longer empty shows that it has arrived.
    ann.Until("the phrases", [] { return !HidePopups::Instance()->ChatPhrases->GetNameText("phrase_wow").empty(); });
    ann.Tap("ChatButtons/Smiles");
    ann.Until("smile_wink");
}

}  // namespace
}  // namespace tavik
