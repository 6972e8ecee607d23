/*
 * Slides the menu's panels in and out by building chains of slides, pauses and switches. Most go
 * through Move(), which keeps the running sequence in _sequence, where IsMoving() looks to turn
 * down a new forward move. Jumps from anywhere swap the panels behind a black cover instead.
 * Panels are left at agreed places, such as StripX() or OffLeft(), because later moves start from
 * wherever a panel lies, and FitScreen() recognises those places when the width changes.
 */
#include "lobby/menu/MenuAnimator.h"

#include "core/ui/screen/CameraScaler.h"
#include "engine/Node.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "lobby/selection/SelectGameAnimations.h"
#include "lobby/selection/SelectGameView.h"

namespace tavik {
namespace {

// Durations here are counted in frames of this many seconds, so 9 frames last 0.36 s.
constexpr float kFrame = 0.04f;
constexpr float kBlackoutFrames = 12;
/// A panel that has left lies this much further out, so that no sliver of it shows.
constexpr float kOverlap = 2;

float Width() {
    return CameraScaler::GetWidhtInUnitExpand();
}

float Width640() {
    return CameraScaler::SafeWidhtExpand640();
}

// The default argument is evaluated on each call, so it follows the current screen.
float OffLeft(float width = Width()) {
    return -kOverlap - width;
}

Tween ToX(Ref<Node> panel, float x, float frames) {
    return SlideX(panel, x, frames * kFrame).Ease(ease::Smooth);
}

Tween ToY(Ref<Node> panel, float y, float frames) {
    return SlideY(panel, y, frames * kFrame).Ease(ease::Smooth);
}

Tween Pause(float frames) {
    return Wait(frames * kFrame);
}

Tween Hide(Ref<Node> panel) {
    return Activate(panel, false);
}

}  // namespace

template <class... Strands>
void MenuAnimator::Move(const Strands&... strands) {
    _sequence = Play(Together(strands...));
}

// With a width of 1280 this gives 327 - 2 - 1280 = -955, which leaves the panel's right 325 units
// on the screen.
float MenuAnimator::StripX() const {
    return MiniProfileWidth + OffLeft();
}

void MenuAnimator::Awake() {
    _widths = {Width(), Width640()};
    Screen::Current().Changed.Subscribe(*this, &MenuAnimator::FitScreen);
}

// Moves panels from places computed for the old widths to the same places for the new ones.
// _widths must therefore hold what the panels were last placed for, which is why Awake() fills it
// before subscribing.
void MenuAnimator::FitScreen() {
    constexpr float kSamePlace = 0.5f;
    const Vec2 was = std::exchange(_widths, {Width(), Width640()});
    // From the old places to the new.
    const std::pair<float, float> moves[] = {
        {OffLeft(was.x), OffLeft()},
        {MiniProfileWidth + OffLeft(was.x), StripX()},
        {MiniProfileWidth - was.y, MiniProfileWidth - Width640()},
    };
    for (const Ref<Node>& panel : {UserProfile, Home, SelectGame}) {
        const float x = panel->AnchoredPosition().x;
        for (const auto& [from, to] : moves) {
            // Positions are floats that a slide may have left slightly off, hence the tolerance. A
            // panel at none of these places, such as one at 0, is not touched.
            if (std::abs(x - from) < kSamePlace) {
                panel->SetAnchoredX(to);
                break;
            }
        }
    }
}

Tween MenuAnimator::StripLeaves() const {
    return Chain(ToX(UserProfile, OffLeft(), 4), Hide(UserProfile));
}

void MenuAnimator::ShowSplashScreen() {
    _isShlashHidden = false;
    SplashScreen->SetAnchoredPosition({}).SetActive(true);
}

void MenuAnimator::HideSplashScreen() {
    // The order matters: while a move plays, the flag is not consumed, so a later call can still
    // hide the splash. The flag starts out true, so nothing happens before ShowSplashScreen().
    if (IsMoving() || std::exchange(_isShlashHidden, true)) return;
    SplashScreenAnimator->SetBool("hidden", true);
    SplashScreen->SetAnchoredX(0).SetActive(true);
    UserProfile->SetAnchoredX(0).SetActive(true);
    const float rest = MiniProfileWidth - Width640();
    // The profile panel goes 12 units past its resting place in 0.72 s and springs back in 0.144
    // s.
    Move(Chain(ToX(SplashScreen, -Width640(), 15.6f), Hide(SplashScreen)),
         Chain(ToX(UserProfile, rest - 12, 18), ToX(UserProfile, rest, 3.6f)));
}

void MenuAnimator::MainMenuToSelectGame() {
    if (IsMoving()) return;
    MenuHelpButton->SetActive(false);
    SelectGame->SetAnchoredX(Width() / 3).SetActive(true).SendMessage("OnOpened");
    Move(Chain(ToX(Home, StripX(), 9), Hide(Home)), ToX(SelectGame, 0, 8));
}

// Relies on the home panel waiting at StripX(), where MainMenuToSelectGame() or HideInnerPanels()
// left it. The pause keeps the game selection up for 10 frames, one longer than the home panel
// needs to arrive.
void MenuAnimator::SelectGameToMainMenu() {
    if (IsMoving()) return;
    Home->SetActive(true);
    Move(Chain(ToX(Home, 0, 9), Activate(MenuHelpButton, true)),
         Chain(ToX(SelectGame, Width() / 3, 8), Pause(2), Hide(SelectGame)));
}

void MenuAnimator::ProfileToHallOfFame() {
    if (IsMoving()) return;
    HallOfFame->SetAnchoredPosition({-Width640(), 0}).SetActive(true);
    Move(ToX(HallOfFame, 0, 8));
    // Set after Move(), since it belongs to the sequence that Move() has just stored.
    _sequence.OnComplete([this] { HallOfFame->SendMessage("OnOpened"); });
}

void MenuAnimator::HallOfFameToProfile() {
    if (IsMoving()) return;
    HallOfFame->SendMessage("OnClosed");
    Move(Chain(ToX(HallOfFame, -Width640(), 12), Hide(HallOfFame)));
}

void MenuAnimator::SelectGameToRight(Node& panel) {
    SlideRight(panel, Width640() / 3);
}

void MenuAnimator::SelectGameToRightExpand(Node& panel) {
    SlideRight(panel, Width() / 3);
}

void MenuAnimator::SlideRight(Node& panel, float from) {
    if (IsMoving()) return;
    Move(StripLeaves(), ToX(SelectGame, OffLeft(), 9), ToX(panel, 0, 8));
    panel.SetAnchoredX(from).SetActive(true);
}

void MenuAnimator::RightToSelectGame(Node& panel) {
    SlideBack(panel, Width640() / 3);
}

void MenuAnimator::RightToSelectGameExpand(Node& panel) {
    SlideBack(panel, Width() / 3);
}

// There is no IsMoving() check, so going back is accepted even while the panel is still sliding
// in. The profile panel is switched on first because StripLeaves() switched it off.
void MenuAnimator::SlideBack(Node& panel, float to) {
    UserProfile->SetActive(true);
    Move(ToX(UserProfile, StripX(), 4), ToX(SelectGame, 0, 9), Chain(ToX(panel, to, 8), Hide(panel)));
}

// `left` is used only once the screen is black, so it must outlive this call.
void MenuAnimator::LeftToRoomsWaiting(Node& left) {
    if (IsMoving()) return;
    SwapBehindBlackout([this, &left] {
        left.SetActive(false);
        RoomsWaiting->SetActive(true);
    });
}

// Returns to the screen the waiting room was entered from, or to the room list if none was noted.
void MenuAnimator::RoomsWaitingToLeft() {
    SwapBehindBlackout([this] {
        RoomsWaiting->SetActive(false);
        (_roomsLeftScreen ? _roomsLeftScreen : RoomsList)->SetAnchoredPosition({}).SetActive(true);
    });
}

// Arranges the panels as if the player had come by way of the room list, so that the usual moves
// back work from here.
void MenuAnimator::ShowRoomsWaitingImmediately() {
    _roomsLeftScreen = RoomsList;
    SwapBehindBlackout([this] {
        HideInnerPanels();
        UserProfile->SetAnchoredX(OffLeft()).SetActive(false);
        // The way back leads through it, so it needs its figures.
        SelectGame->SetAnchoredX(OffLeft()).SetActive(true).SendMessage("OnOpened");
        RoomsList->SetAnchoredPosition({});
        // It may still be up from a room that was just left, and joins only as it is shown.
        RoomsWaiting->SetActive(false).SetActive(true);
    });
}

// Fades to black in 0.48 s, runs `swap`, then fades out as long again. The whole stretch counts as
// one move, so IsMoving() is true throughout.
void MenuAnimator::SwapBehindBlackout(std::function<void()> swap) {
    const auto fade = [this](Color to) { return Tint(RoomsBlackout, to, kBlackoutFrames * kFrame).Ease(ease::Smooth); };
    RoomsBlackout->SetActive(true);
    Move(Chain(fade(kBlack), Call(std::move(swap)), fade(kClear), Hide(RoomsBlackout->Owner())));
}

// Black appears at once, the swap runs after 16 frames (0.64 s), and the cover starts to clear 32
// frames later.
void MenuAnimator::ShowGameSelectImmediately(Callback<> whileBlack) {
    _sequence.Kill();
    _roomsLeftScreen = RoomsList;
    HomeBlackout->SetColor(kBlack).SetActive(true);
    const auto swap = [this, whileBlack] {
        HideInnerPanels();
        SelectGame->SetAnchoredPosition({}).SetActive(true);
        SelectGame->Get<SelectGameView>()->UpdateCurrentOnline();
        SelectGameAnimations->ShowTab1Immediately();
        UserProfile->SetAnchoredX(StripX()).SetActive(true);
        whileBlack();
    };
    // The result is not stored in _sequence, so IsMoving() stays false and other moves can start
    // under the cover.
    Play(Chain(Pause(kBlackoutFrames + 4), Call(swap), Pause(32), Tint(HomeBlackout, kClear, kBlackoutFrames * kFrame),
               Hide(HomeBlackout->Owner())));
}

void MenuAnimator::HideInnerPanels() const {
    // Told before it is switched off, and only if it was open.
    if (Top20->IsActive()) Top20->SendMessage("OnClosed");
    for (const auto& panel : {HallOfFame, Home, PrepareGame, Singleplayer, RoomsList, RoomsCreate, Top20}) {
        panel->SetActive(false);
    }
    // The home panel must wait here for SelectGameToMainMenu() to slide it in.
    Home->SetAnchoredX(StripX());
}

void MenuAnimator::MainMenuToBottomScreen(Node& panel) {
    if (IsMoving()) return;
    // The panel is put below the screen while still switched off, and appears after 4 frames, just
    // as the strip has gone. `panel` must live until the move completes.
    Move(StripLeaves(), Chain(SlideY(panel, -CameraScaler::SafeHeight640(), kFrame), Pause(3), Activate(panel, true),
                              ToY(panel, 0, 6)));
    _sequence.OnComplete([&panel] { panel.SendMessage("OnOpened"); });
}

void MenuAnimator::BottomScreenToMainMenu(Node& panel) {
    if (IsMoving()) return;
    panel.SendMessage("OnClosed");
    UserProfile->SetActive(true);
    // The strip waits 6 frames, the time the panel takes to drop out of view.
    Move(Chain(Pause(6), ToX(UserProfile, StripX(), 4)),
         Chain(ToY(panel, -CameraScaler::SafeHeight640(), 6), Hide(panel)));
}

}  // namespace tavik
