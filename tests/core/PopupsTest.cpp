/*
 * Opens and closes popups through the PopupController, directly and by taps, and checks what is
 * visible, what is announced and what is left behind. The fixture joins a TestGame, which supplies
 * time, device and services, with a TestView on the same application, and its helpers build popups
 * on the view's canvas. Popups() stands for the controller of the current scene, which knows
 * popups by their PopupType, including kinds that are built on first showing. Opening and closing
 * take time, so several tests make the next call while an earlier change is still running.
 */
#include <gtest/gtest.h>

#include "core/SignInState.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/ui/Kit.h"
#include "core/ui/popups/BlackoutAnimator.h"
#include "core/ui/popups/BlurPopupAnim.h"
#include "core/ui/popups/FromCellPopupAnim.h"
#include "core/ui/popups/GeneralPopups.h"
#include "core/ui/popups/ImmediatelyPopupAnim.h"
#include "core/ui/popups/MessagePopups.h"
#include "core/ui/popups/PopupController.h"
#include "core/ui/popups/PopupShow.h"
#include "core/ui/screen/BlurHelper.h"
#include "engine/draw/CanvasGroup.h"
#include "support/TestGame.h"
#include "support/TestView.h"

namespace tavik {
namespace {

class PopupsTest : public testing::Test {
protected:
    // Builds a popup without an animation. Its container starts inactive, as for a closed popup,
    // and blackout chooses which of the controller's two backdrops it asks for.
    Popup& AddPlain(PopupType type, int blackout = 1) {
        Node& root = view.Canvas().AddChild().Stretch();
        auto& popup = root.Add<Popup>(type);
        popup.Container = root.AddChild().SetSize({400, 300}).SetActive(false);
        popup.BlackoutType = blackout;
        return popup;
    }
    Graphic& AddHiddenShape() { return view.Canvas().AddChild().SetActive(false).Add<Shape>(kBlack); }
    // Puts a new animator into the given slot of the controller and returns the shape that it
    // fades, so that a test can watch it.
    Graphic& AddBackdrop(Ref<BlackoutAnimator>& slot) {
        slot = view.Canvas().AddChild().Add<BlackoutAnimator>();
        slot->Blackout = AddHiddenShape();
        return *slot->Blackout;
    }

    /// Makes a popup with any of the animations; everything that it shows is on the canvas.
    template <class Animation>
    Animation& AddAnimated(PopupType type) {
        Popup& popup = AddPlain(type);
        auto& animation = popup.Owner().Add<Animation>();
        popup.Animation = animation;
        auto& group = popup.Container->Add<CanvasGroup>();
        popup.Container->Add<Shape>();
        // Looks for the member itself and not for a type, so an animation that gains a BlurHelper
        // later gets its backdrop here without a change.
        if constexpr (requires { animation.BlurHelper; }) animation.BlurHelper = BuildBlurBackdrop(view.Canvas());
        if constexpr (std::derived_from<Animation, WarningPopupAnimation>) {
            animation.ContentRect = popup.Container;
            animation.ContentGroup = group;
        } else if constexpr (std::derived_from<Animation, BlurPopupAnim2>) {
            animation.Container = popup.Container;
        } else if constexpr (std::same_as<Animation, ImmediatelyPopupAnim>) {
            // The remaining animations go to the last branch, so a new one must either have all
            // the members set there or get a branch of its own.
            animation.Content = popup.Container;
        } else {
            animation.Blackout = AddHiddenShape();
            animation.ContainerGroup = group;
            animation.DestinationRect = popup.Container;
            animation.FakeBackgroundRect = popup.Owner().AddChild().SetActive(false).Add<Shape>().Owner();
            // The type of animation depends on the template parameter, so the word template is
            // needed for the compiler to read Add<CanvasGroup> as a template call.
            animation.FakeBackgroundGroup = animation.FakeBackgroundRect->template Add<CanvasGroup>();
        }
        return animation;
    }

    // Looks at whether shapes are switched on and not at their alpha, so a popup that has faded to
    // nothing but left a shape enabled still counts as showing something.
    bool ShowsAnything() {
        return std::ranges::any_of(view.Canvas().GetAllInChildren<Graphic>(), &Graphic::IsActiveAndEnabled);
    }

    TestGame game;
    // Declared after game because App() has to exist when the view is made. Members are destroyed
    // in reverse order, so the view also goes first.
    TestView view{App()};
};

TEST_F(PopupsTest, TheFirstPopupChoosesTheBackdropAndTheLastOneTakesItAway) {
    const Graphic& first = AddBackdrop(Popups().black1Animator);
    const Graphic& second = AddBackdrop(Popups().black2Animator);
    Popups().locker3D = view.Canvas().Add<Component>();
    // Shop opens first and asks for backdrop 2. It does not stop the game, so it leaves the locker
    // off, unlike NoChips.
    AddPlain(PopupType::Shop, 2).IsStopGame = false;
    AddPlain(PopupType::NoChips, 1);
    Popups().locker3D->SetEnabled(false);

    Popups().ShowPopup(PopupType::Shop);
    EXPECT_FALSE(Popups().locker3D->IsEnabled());
    Popups().ShowPopup(PopupType::NoChips);
    // NoChips is already open. Were this second showing counted, the single hide below would not
    // release the locker.
    Popups().ShowImmediatelyPopup(PopupType::NoChips);
    EXPECT_TRUE(Popups().locker3D->IsEnabled());

    Popups().HidePopup(PopupType::NoChips);
    game.Run(0.3);
    EXPECT_FALSE(Popups().locker3D->IsEnabled());
    // NoChips asked for backdrop 1 but came second, so the one chosen by Shop stays for both.
    EXPECT_FALSE(first.IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(second.Alpha(), 0.5f);

    Popups().HideImmediatelyAllPopups();
    game.Run(0.1);
    Popups().ShowPopup(PopupType::Shop);  // while the backdrop is fading out
    game.Run(0.3);
    // The fade-out that was interrupted must not finish and switch off the backdrop under the
    // reopened popup.
    EXPECT_TRUE(second.IsActiveAndEnabled());
    Popups().HidePopup(PopupType::Shop);
    game.Run(0.3);
    EXPECT_FALSE(second.IsActiveAndEnabled());
}

TEST_F(PopupsTest, OnlyTheFirstOfAKindOpensOnceWithItsOwnRecord) {
    Popup& popup = AddPlain(PopupType::UserProfile);
    const Popup& twin = AddPlain(PopupType::UserProfile);
    std::vector<std::string> heard;
    Popups().Showing.Subscribe(popup, [&] { heard.push_back("showing"); });
    popup.OnShow.Subscribe(popup, [&](PopupInfo info) {
        // As gives null for a record of another type, which is heard as "none".
        const auto* args = info.As<PopupProfileArgs>();
        heard.push_back(args ? args->Uid : "none");
    });

    // No popup of this kind exists, so nothing opens and Showing is not raised.
    Popups().ShowPopup(PopupType::Shop);
    Popups().ShowPopup(PopupType::UserProfile, PopupProfileArgs{.Uid = "7"});
    popup.Show(PopupProfileArgs{.Uid = "8"});
    popup.ShowImmediately(PopupTutorialArgs{});
    popup.Hide();
    popup.Show({});  // the closing is still pending
    // Of the calls after the first showing, one passes on a record, and not one with a profile:
    // "8" is not heard. "showing" comes once, since the direct calls on the popup do not go
    // through the controller.
    EXPECT_EQ(heard, (std::vector<std::string>{"showing", "7", "none"}));
    EXPECT_FALSE(popup.IsOpen() || twin.IsOpen());
    // The twin was created later and would have the higher index. Showing moved the opened popup
    // to a later place among its siblings.
    EXPECT_GT(popup.Owner().SiblingIndex(), twin.Owner().SiblingIndex());
}

TEST_F(PopupsTest, APopupWaitingForItsFirstShowingIsBuiltOnceThenAndFilledByWhatOpensIt) {
    using enum PopupType;
    int builds = 0;
    std::vector<std::string> heard;
    // One builder serves both kinds, so asking for either must build the two together and use up
    // the entry for the other.
    Popups().AddOnFirstShow({UserProfile, GiftsSettings}, [&] {
        ++builds;
        Popup& profile = AddPlain(UserProfile);
        profile.OnShow.Subscribe(profile, [&](PopupInfo info) {
            const auto* args = info.As<PopupProfileArgs>();
            heard.push_back(args ? args->Uid : "none");
        });
        AddPlain(GiftsSettings);
    });
    Popups().AddOnFirstShow({Shop}, [&] { AddPlain(Shop); });
    std::vector<PopupType> closed;
    Popups().Closed.Subscribe(view.Canvas().Add<Component>(), [&](PopupType type) { closed.push_back(type); });

    // Has answers for kinds that are still waiting, without building them.
    EXPECT_TRUE(Popups().Has(UserProfile) && Popups().Has(GiftsSettings) && Popups().Has(Shop));
    EXPECT_FALSE(Popups().Has(NoChips));
    // Updating, hiding and looking up are harmless on a waiting kind: there is nothing to act on,
    // and none of these calls may trigger the builder.
    Popups().UpdatePopup(UserProfile);
    Popups().HidePopup(GiftsSettings);
    Popups().HideImmediatelyPopup(UserProfile);
    Popups().HideImmediatelyAllPopups();
    EXPECT_FALSE(Popups().IsOpen(UserProfile) || Popups().GetPopup(UserProfile) || Popups().GetPopup(Shop));
    EXPECT_EQ(builds, 0) << "only a showing builds";

    Popups().ShowPopup(UserProfile, PopupProfileArgs{.Uid = "7"});
    EXPECT_TRUE(Popups().IsOpen(UserProfile));
    // The builder subscribes to OnShow, so it has to finish before the record is handed out, or
    // the first showing would be missed.
    EXPECT_EQ(heard, std::vector<std::string>{"7"}) << "the first showing fills the popup it built";
    Popups().ShowPopup(GiftsSettings);
    Popups().ShowImmediatelyPopup(Shop);
    EXPECT_TRUE(Popups().IsOpen(GiftsSettings) && Popups().IsOpen(Shop));
    EXPECT_TRUE(Popups().GetPopup(Shop)->Container->IsActiveInHierarchy());
    EXPECT_EQ(builds, 1) << "a group is built once, by whichever of its kinds comes first";

    Popups().HideImmediatelyAllPopups();
    Popups().ShowPopup(UserProfile);
    EXPECT_EQ(builds, 1);
    // The earlier hides closed nothing and so raised nothing. Each popup is reported once, though
    // all three were closed by a single call.
    EXPECT_EQ(closed, (std::vector<PopupType>{UserProfile, GiftsSettings, Shop}));
    EXPECT_EQ(Popups().popups.size(), 3u);
}

TEST_F(PopupsTest, EverySceneHasAControllerOfItsOwn) {
    AddPlain(PopupType::Shop);
    App().AddScene("next", [](Node& root) { root.Add<Popup>(PopupType::NoChips); });
    // The old scene takes its popups with it, and from the next frames on Popups() finds only
    // those of the new scene.
    App().LoadScene("next");
    game.Run(0.1);
    EXPECT_FALSE(Popups().GetPopup(PopupType::Shop));
    EXPECT_TRUE(Popups().GetPopup(PopupType::NoChips));
}

TEST_F(PopupsTest, EveryAnimationShowsItsPopupByEveryWayInAndLeavesNothingByEveryWayOut) {
    AddAnimated<BlurPopupAnim>(PopupType::Shop);
    AddAnimated<BlurPopupAnim2>(PopupType::Boosters);
    AddAnimated<BlurWarningPopupAnim>(PopupType::Settings);
    AddAnimated<FromCellPopupAnim>(PopupType::NewRoomPass);
    AddAnimated<ImmediatelyPopupAnim>(PopupType::NoChips);
    // AddAnimated leaves the blackout of a warning animation empty, so it is supplied here.
    AddAnimated<WarningPopupAnimation>(PopupType::NoCoins).Blackout = AddHiddenShape();

    // With an animation, at once, and out of a cell, for which the canvas stands in. With the two
    // ways out that makes six combinations for every popup.
    const std::function<void(Popup&)> waysIn[] = {[](Popup& popup) { popup.Show({}); },
                                                  [](Popup& popup) { popup.ShowImmediately({}); },
                                                  [this](Popup& popup) { popup.Show({}, view.Canvas()); }};
    for (const Ref<Popup>& popup : Popups().popups) {
        SCOPED_TRACE(PopupName(popup->Type()));
        for (const auto& show : waysIn) {
            for (const auto hide : {&Popup::Hide, &Popup::HideImmediately}) {
                show(*popup);
                // Long enough for each of the openings to finish, so the content must be fully
                // opaque and back at its place.
                game.Run(0.7);
                EXPECT_TRUE(popup->Container->IsActiveInHierarchy());
                EXPECT_EQ(popup->Container->Get<CanvasGroup>()->Alpha(), 1);
                EXPECT_EQ(popup->Container->AnchoredPosition(), Vec2{});

                (*popup.*hide)();
                game.Run(0.05);
                // Opens again 0.05 s into the closing and closes with no frame between. Whatever
                // was started by the interrupted calls must not switch a shape back on later.
                show(*popup);
                (*popup.*hide)();
                game.Run(0.3);
                // Stops the test at the first leftover, which would make the checks of the
                // following popups fail as well.
                ASSERT_FALSE(ShowsAnything());
            }
        }
    }
}

TEST_F(PopupsTest, AFrameGrowsFromTheCellBeforeTheContentShows) {
    const auto& animation = AddAnimated<FromCellPopupAnim>(PopupType::NewRoomPass);
    // The cell's parent is scaled by a half, so the frame fits only if it is placed by the cell's
    // world rectangle and not by its local size.
    const Node& cell =
        view.Canvas().AddChild().SetSize({600, 600}).SetLocalScale(0.5f).AddChild().Stretch(10, 20, 300, 400);
    // Adds the distances between the lower and between the upper corners. The sum is zero only
    // when both place and size agree.
    const auto offset = [&](const Node& node) {
        const Rect frame = animation.FakeBackgroundRect->WorldRect(), other = node.WorldRect();
        return (frame.Min() - other.Min()).Length() + (frame.Max() - other.Max()).Length();
    };

    Popups().ShowPopup(PopupType::NewRoomPass, {}, cell);
    // No frame has run yet, so the frame must lie on the cell from the moment of opening.
    EXPECT_LT(offset(cell), 0.01f);
    game.Run(0.3);
    EXPECT_LT(offset(*animation.DestinationRect), 0.01f);
    // When the frame has arrived the content is still invisible. It appears after the growth, not
    // during it.
    EXPECT_NEAR(animation.ContainerGroup->Alpha(), 0, 0.01f);
}

TEST_F(PopupsTest, TheStoreOpensOnlyForAPlayerWhoIsSignedIn) {
    ui::Dialog(view.Canvas(), PopupType::Shop, {});
    ui::AddMessagePopups(view.Canvas());
    const auto goToStore = [this] {
        // Earlier tries leave a message open, which would otherwise cover the button or pass for
        // the new answer.
        Popups().HideImmediatelyAllPopups();
        Popups().ShowPopup(PopupType::NoChips);
        view.Tap("NoChips/ToStore");
    };

    goToStore();
    EXPECT_TRUE(Popups().IsOpen(PopupType::NoSession));
    // A stored session is not enough: until sign-in is authorized, the same tap leads to
    // NoConnection, and only then to the shop.
    Managers::Preferences().SetSession(TSession(R"({"data": {"user_id": "1", "jwt": "token"}})"));
    goToStore();
    EXPECT_TRUE(Popups().IsOpen(PopupType::NoConnection));
    EXPECT_FALSE(Popups().IsOpen(PopupType::Shop));
    Managers::SignIn().SetAuthorized(true);
    goToStore();
    EXPECT_TRUE(Popups().IsOpen(PopupType::Shop));
}

TEST_F(PopupsTest, EveryMessageHasItsIconAndFitsItsWordsInEveryLanguage) {
    ui::AddMessagePopups(view.Canvas());
    BuildRateUsPopup(view.Canvas());
    // The messages are built on their first showing; closing them here would lead one to the sign-in.
    for (int kind = 0; kind <= static_cast<int>(PopupType::ProfileDeleted); ++kind) {
        Popups().ShowImmediatelyPopup(PopupType{kind});
    }
    EXPECT_EQ(Popups().popups.size(), 25u);
    for (const Ref<Popup>& popup : Popups().popups) {
        popup->ShowImmediately({});
        for (const auto& language : Localization::kLanguages) {
            view.Language(language.Code);
            // Gives the labels a moment to take the new text and lay it out before they are
            // measured.
            game.Run(0.02);
            for (const Label* label : popup->Owner().GetAllInChildren<Label>()) {
                // Hidden labels are passed over. A failure prints the text that did not fit.
                EXPECT_FALSE(label->IsActiveAndEnabled() && label->IsCutOff()) << label->Text();
            }
        }
        // Takes the checked popup off the screen without closing it.
        popup->Owner().SetActive(false);
    }
    // Checked at the end, when all texts have been asked for in each language.
    EXPECT_EQ(Localization::Current().MissingTerms(), std::vector<std::string>{});
    EXPECT_FALSE(game.Log.Contains("no icon")) << game.Log.Text();
}

TEST_F(PopupsTest, ATutorialStepCanFollowTheLastAtOnceAndTheFinalOneCannotBeClosed) {
    BuildTutorialPopup(view.Canvas());
    Popups().ShowPopup(PopupType::Tutorial, PopupTutorialArgs{.LocalizeKey = "first"});
    view.Tap("Tutorial/Next");
    EXPECT_FALSE(Popups().IsOpen(PopupType::Tutorial));

    // Follows the tap with no frame between, so the closing of the first step is still running and
    // must not take the new one with it.
    Popups().ShowPopup(PopupType::Tutorial, PopupTutorialArgs{.LocalizeKey = "last", .IsLast = true});
    game.Run(1);
    // The key "last" leads to the term "last/message", so the text belongs to the second step and
    // not to the first.
    EXPECT_EQ(view.Text("Tutorial/Message"), "last/message");
    EXPECT_TRUE(view.Sees("Tutorial/Finish"));
    EXPECT_FALSE(view.Sees("Tutorial/Next"));
}

TEST_F(PopupsTest, TheRatingReminderWaitsUntilTheGameHasRunForAMinute) {
    // Four games, two wins in a row and first place in the last one: by its counters the reminder
    // is due, and only the running time holds it back.
    Managers::Preferences().SetRatingGameCounter(4);
    Managers::Preferences().SetRatingGameWinCounter(2);
    Managers::Preferences().SetLastRatingGameResult(1);
    PopupRateUs& early = BuildRateUsPopup(view.Canvas());
    game.Run(2);
    EXPECT_FALSE(early.IsOpen());

    // The early popup is removed so that the tap below can reach only the one built after the
    // minute.
    early.Owner().Destroy();
    // One step of 60 seconds passes the minute without running its frames one by one.
    App().Step(60);
    const PopupRateUs& late = BuildRateUsPopup(view.Canvas());
    // The reminder opens a little after it is built, so the tap has to wait for it.
    game.Run(1.3);
    view.Tap("RateUs/Rate");
    EXPECT_EQ(game.Device->OpenedUrls.size(), 1u);
    EXPECT_FALSE(late.IsOpen());
}

}  // namespace
}  // namespace tavik
