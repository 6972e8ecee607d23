// A seeded monkey taps and drags through the whole game while the server delays, fails, corrupts and cuts its replies.
// TAVIK_MONKEY_MOVES and TAVIK_MONKEY_SEED make a longer or another run.

#include <cstdlib>

#include "base/Algorithms.h"
#include "core/scenes/TScenesManager.h"
#include "devserver/transport/InProcessNetwork.h"
#include "drive/Autoplay.h"
#include "drive/Sight.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/input/Input.h"
#include "engine/widgets/Control.h"
#include "journeys/Journey.h"
#include "table/TavikGame.h"

namespace tavik {
namespace {

constexpr int kMovesPerRound = 100;
constexpr const char* kOddTexts[] = {"",     "0",       "-1",         "5",  "99", "2147483647", "-2147483648",
                                     "1e30", "{0} {7}", "<b><color=", "ჰ😀"};

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? ParseNumber<int>(text).value_or(fallback) : fallback;
}

/// The same JSON with one value, somewhere, left out or replaced by an odd one.
Json Corrupted(const Json& node, Random& dice) {
    const int count = CountOf(node.Members()) + CountOf(node.Items());
    if (count == 0 || dice.Below(12) == 0) return dice.Below(4) == 0 ? Json() : Json(dice.Pick(kOddTexts));

    const int chosen = dice.Below(count);
    if (node.IsArray()) {
        std::vector<Json> items(node.Items().begin(), node.Items().end());
        items[chosen] = Corrupted(items[chosen], dice);
        std::erase_if(items, std::mem_fn(&Json::IsMissing));
        return Json::Array(std::move(items));
    }
    const auto& [key, value] = node.Members()[chosen];
    return Json(node).Set(key, Corrupted(value, dice));
}

class MonkeyJourney : public Journey {
protected:
    bool Chance(int percent) { return _dice.Below(100) < percent; }

    void UpsetServer() {
        World.Network().RandomFault = [this]() -> devserver::Fault {
            if (Chance(80)) return {};
            if (Chance(50)) return {.Delay = _dice.Range(0.0f, 12.0f)};
            return {.Status = _dice.Pick(std::array{400, 404, 500, 503}),
                    .Code = _dice.Pick(std::array{0, 1, 3, 4, 5, 6, 10, 14, 101})};
        };
        World.Network().Tamper = [this](std::string text) {
            if (Chance(85)) return text;
            if (Chance(10)) return text.substr(0, text.size() / 2);
            Json node = Json::Parse(text);
            for (int wounds = _dice.Range(1, 12); wounds > 0 && node.IsObject(); --wounds) {
                // A frame keeps its envelope, or it would merely be dropped.
                const Json& command = node["payload"]["command"];
                command.IsObject() ? node.Edit("payload").Set("command", Corrupted(command, _dice))
                                   : node = Corrupted(node, _dice);
            }
            return node.IsMissing() ? text : node.ToString();
        };
    }

    void CalmServer() {
        World.Network().RandomFault = nullptr;
        World.Network().Tamper = nullptr;
        World.Network().SetOffline(false);
    }

    /// Where one of the controls that a player could use now would be pressed.
    std::optional<Vec2> AnyControl() {
        // A real hit test walks the whole tree, so the controls that are plainly covered are sorted out first.
        std::vector<Node*> candidates;
        for (const PlacedNode& placed : NodesInDrawOrder(App().Root())) {
            const auto* handler = placed.Target->Get<PointerHandler>();
            if (!handler || !handler->IsEnabled() || placed.Alpha <= 0) continue;
            const Rect area = placed.Target->WorldRect().Intersection(placed.Clip);
            std::erase_if(candidates, [&area](const Node* below) {
                const Rect rect = below->WorldRect();
                return area.Contains(Lerp(rect.Min(), rect.Max(), 0.1f)) &&
                       area.Contains(Lerp(rect.Min(), rect.Max(), 0.9f));
            });
            const auto* control = dynamic_cast<const Control*>(handler);
            if (control && control->IsUsable() && !area.IsEmpty()) candidates.push_back(placed.Target);
        }
        _dice.Shuffle(candidates);
        for (Node* control : candidates) {
            if (const auto point = sight::PressPoint(*control)) return point;
        }
        return std::nullopt;
    }

    Vec2 AnyPoint() { return Screen::Current().WorldSize() * Vec2{_dice.Range(-0.5f, 0.5f), _dice.Range(-0.5f, 0.5f)}; }

    void Move(Driver& player) {
        player.Use();
        const int roll = _dice.Below(100);
        const Card* card = TavikGame::Instance() ? Autoplay(player, _dice.Next()).PlayableCard() : nullptr;
        if (card && Chance(60)) {
            Autoplay(player).DragToTable(*card);
        } else if (roll < 70) {
            player.TapAt(AnyControl().value_or(AnyPoint()));
        } else if (roll < 85) {
            player.TapAt(AnyPoint());
        } else {
            player.DragBetween(AnyControl().value_or(AnyPoint()), AnyPoint());
        }
        if (Input::Current().FocusedNode()) player.Type(_dice.Pick(kOddTexts));
        if (Chance(2)) Meddle(player);
        // Drawing a frame now and then turns pictures into textures, and lets go of their pixels, as a window would.
        if (Chance(5)) Display::Capture();
        player.Wait(Chance(10) ? _dice.Range(0.5f, 3.0f) : _dice.Range(0.0f, 0.2f));
    }

    /// Left to itself, a monkey rarely finds a table. A popup or a refusal on the way just ends the attempt.
    void HeadForATable(Driver& player) {
        player.Restart();
        try {
            player.Until("Home/Play", 5);
            const bool online = Chance(70);
            for (const char* name : online
                                        ? std::vector{"Home/Play", "ShortGame/Play"}
                                        : std::vector{"Home/Play", "SingleTab", "NewGame/Play", "Singleplayer/Start"}) {
                player.Wait(0.6);
                player.Tap(name);
            }
            player.UntilScene(scenes::kGamePlay, 15);
            player.Wait(10);
        } catch (const DriveError&) {
        }
    }

    void Meddle(Driver& player) {
        switch (_dice.Below(12)) {
            case 0: return World.Network().SetOffline(true);
            case 1: return World.Network().SilenceSockets();
            case 2: return World.Network().CutSockets();
            case 3: return player.Pause(), player.Wait(1), player.Resume();
            case 4: return player.Restart();
            case 5:  // or a monkey would never see the end of a game
                if (TavikGame::Instance()) TavikGame::Instance()->FinishGame(_dice.Pick(kSeats));
                return;
            default: return World.Network().SetOffline(false);
        }
    }

    Random _dice{static_cast<std::uint64_t>(Setting("TAVIK_MONKEY_SEED", 1))};
};

TEST_F(MonkeyJourney, NothingCrashesAndNoCoverStaysUp) {
    Driver& player = NewGuest({.Seed = _dice.Next()});
    std::map<std::string, int> movesByScene;
    const int moves = Setting("TAVIK_MONKEY_MOVES", 10 * kMovesPerRound);
    for (int move = 0; move < moves; ++move) {
        if (move % kMovesPerRound == 0) {
            if (Chance(60)) HeadForATable(player);
            if (Chance(75)) UpsetServer();
        }
        Move(player);
        ++movesByScene[player.Use().SceneName()];
        if ((move + 1) % kMovesPerRound != 0) continue;

        CalmServer();
        player.Until(fmt::format("any control to be within reach after move {}", move),
                     [this] { return AnyControl().has_value(); });
    }
    for (const auto& [scene, count] : movesByScene) fmt::print("{} moves in \"{}\"\n", count, scene);
}

}  // namespace
}  // namespace tavik
