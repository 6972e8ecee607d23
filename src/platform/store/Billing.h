#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace tavik {

/// A store that takes real money. An application that has none provides none.
class Billing : public Object {
public:
    struct Price {
        std::string ProductId;
        std::string Title;
        /// As it is shown.
        std::string Text;
        std::string Currency;
        float Value = 0;
    };
    using PriceList = std::optional<std::vector<Price>>;

    /// The numbers are the result codes of the purchase event.
    enum class Outcome {
        /// Paid for, and granted by the game's server.
        Done = 0,
        Failed = 1,
        Unavailable = 2,
        /// Nobody knows whether it went through.
        Unconfirmed = 3,
        Cancelled = 4,
    };

    /// Answers with nothing when the store cannot be reached.
    virtual void FetchPrices(Callback<const PriceList&> answered) = 0;
    /// Ends exactly once.
    virtual void Purchase(const std::string& productId, Callback<Outcome> ended) = 0;
};

}  // namespace tavik
