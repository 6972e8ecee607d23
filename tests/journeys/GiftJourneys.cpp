/*
 * Sends, shows and deletes gifts through the popups, from the guest ann to account 7 on the server
 * within the process. Each test starts with an empty gift list for the receiver. A test either
 * buys through PickGift, which stops at the open purchase popup, or puts gifts straight into the
 * server's state. The results are then compared on both sides: what the popups say, and what the
 * server holds.
 */
#include "core/ui/popups/PopupController.h"
#include "devserver/transport/InProcessNetwork.h"
#include "engine/Node.h"
#include "engine/widgets/Slider.h"
#include "journeys/Journey.h"

namespace tavik {
namespace {

class GiftJourney : public Journey {
protected:
    // The Journey base, with World and _players, is already built when this initialiser runs, so a
    // guest can be signed in here.
    Driver& ann = NewGuest();
    /// A made-up player.
    devserver::Account& receiver = *World.Server().State().Players.Find(7);

    // With the list cleared, "x4" and "(13)" count only what a test has added itself.
    GiftJourney() {
        receiver.AllowsGifts = true;
        receiver.Gifts.clear();
    }

    void PickGift(const std::string& tab, const std::string& codename) {
        ann.Wait(1);
        Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = std::to_string(receiver.Id)});
        ann.Tap("PlayerProfile/SendGift");
        ann.Tap("PickUserVirtualGift/" + tab);
        ann.Wait(0.3);
        ann.Picture("gift-picker");
        ann.Tap("PickUserVirtualGift/" + codename);
    }
};

TEST_F(GiftJourney, AGiftIsSentFromAProfileSeenThereAndTakenBack) {
    PickGift("treats", "gift_chocolate");
    // 3.5 lies between two counts and must come out as 4. The four cost 60, which takes the
    // guest's 1000 chips to 940.
    ann.Find("Purchase/CountSlider").Get<Slider>()->SetValue(3.5f);
    ann.Tap("Purchase/Private");
    ann.Wait(0.3);
    ann.Picture("gift-purchase");
    EXPECT_EQ(ann.Text("Purchase/Price"), "60");
    ann.Tap("Purchase/Send");
    ann.UntilGone("PickUserVirtualGift/Card");
    ann.Wait(3);
    EXPECT_EQ(World.Server().Person().Chips, 940);
    EXPECT_EQ(ann.Text("Balance/Amount"), "940");
    ann.Picture("gift-on-profile");

    ann.Tap("PlayerProfile/gift_chocolate");
    ann.Wait(1);
    ann.Picture("gift-detail");
    EXPECT_EQ(ann.Text("UserVirtualGift/Count"), "x4");
    // A private gift still names its sender here; being anonymous is a separate mark.
    EXPECT_EQ(ann.Text("UserVirtualGift/Sender"), World.Server().Person().Name);
    EXPECT_TRUE(ann.Sees("UserVirtualGift/Private"));
    EXPECT_FALSE(ann.Sees("UserVirtualGift/Anonymous"));

    // The fault serves one request. The first Delete meets the 500 and must leave the gift and its
    // button in place, so that the second Delete can succeed.
    World.Network().Break("/api/virtual_gifts/delete", {.Status = 500});
    ann.Tap("UserVirtualGift/Delete");
    ann.Wait(1);
    ann.Tap("UserVirtualGift/Delete");
    ann.UntilGone("PlayerProfile/gift_chocolate");
    EXPECT_TRUE(receiver.Gifts.empty());
}

TEST_F(GiftJourney, AGiftIsRefusedWhenTooDearAndDuringMaintenance) {
    PickGift("treasures", "gift_gem");
    ann.Tap("Purchase/Send");
    // This tap is also the check that the gem was refused, since tapping something that is not
    // shown throws DriveError.
    ann.Tap("NoChips/Close");

    PickGift("treats", "gift_chocolate");
    // Switched on only after the gift is picked, so that it is the purchase that meets the
    // maintenance.
    World.Server().State().Options.Maintenance = true;
    ann.Tap("Purchase/Send");
    ann.Tap("ServerMaintenance/Ok");
    ann.UntilGone("PickUserVirtualGift/Card");
    EXPECT_EQ(World.Server().Person().Chips, 1000);
    EXPECT_EQ(ann.Text("Balance/Amount"), "1000");
    // Shows that no popup is left over the menu.
    ann.Tap("Home/Play");
}

TEST_F(GiftJourney, TheFullListShowsWhatTheCatalogueKnowsAndOthersGiftsCannotBeDeleted) {
    constexpr int kFirstGift = 701, kUnknownGift = 9999;
    for (int i = 0; i < 13; ++i) {
        // Index 0 gets the id 9999, which the catalogue lacks; indexes 1 to 12 get 702 to 713.
        // Only index 2, gift 703, comes from ann's own account and can be deleted by her. The rest
        // come from player 8.
        receiver.Gifts.push_back({.Id = 5000 + i,
                                  .GiftId = i == 0 ? kUnknownGift : kFirstGift + i,
                                  .SenderId = i == 2 ? World.Server().Person().Id : 8,
                                  .Count = 1,
                                  .Sent = World.Server().State().Now(),
                                  .Expires = World.Server().State().Now() + std::chrono::days(1)});
    }
    ann.Wait(1);
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = std::to_string(receiver.Id)});
    ann.Tap("PlayerProfile/AllGifts");
    ann.Wait(1);
    ann.Picture("gift-list");
    EXPECT_TRUE(ann.Reads("(13)"));

    // The count is the server's, and stays until the list is asked for again.
    ann.Tap("ReceivedGifts/gift_sunflower");
    ann.Tap("UserVirtualGift/Delete");
    ann.UntilGone("ReceivedGifts/gift_sunflower");
    EXPECT_TRUE(ann.Reads("(13)"));

    ann.Tap("ReceivedGifts/gift_tulip");
    ann.Wait(1);
    EXPECT_FALSE(ann.Sees("UserVirtualGift/Delete"));
    // The sender's name leads on to the profile of player 8, and the gift's card has to make way
    // for it.
    ann.Tap("UserVirtualGift/Sender");
    ann.UntilGone("UserVirtualGift/Card");
    ann.Wait(1);
    EXPECT_TRUE(ann.Reads(World.Server().State().Players.Find(8)->Name));
}

}  // namespace
}  // namespace tavik
