#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Json.h"

namespace tavik {

/// Hears the end of a step: nothing when it went well, else what went wrong.
using AdStepCallback = Callback<const std::optional<std::string>&>;

/// An advertisement that pays for being watched.
class RewardedAd : public Object {
public:
    struct ShowOptions {
        /// Loads the next one as soon as this one is closed.
        bool AutoReload = false;
        /// What the service passes on to the game's server.
        std::string UserId, CustomData;
    };

    Event<> Loaded, Clicked, Closed;
    Event<const std::string&> FailedLoad;
    /// The reward's type and amount; raised before `Closed`.
    Event<const std::string&, const std::string&> UserRewarded;

    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Show(const ShowOptions& options, AdStepCallback shown) = 0;
};

/// A source of advertisements. An application that has none provides none.
class AdMediation : public Object {
public:
    /// The unit's id, and whatever the service says of the impression.
    Event<const std::string&, const Json&> Impression;

    virtual void Start(const std::string& gameId, AdStepCallback started) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace tavik
