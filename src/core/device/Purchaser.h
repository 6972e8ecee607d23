#pragma once

/// What the real-money store reports when it starts.
namespace tavik::Purchaser {

/// Uploads the device's advertising identifier, if it has one and the player allows tracking.
void SendAdsId();
/// Hands the player's number of games to the analytics.
void SendGamesCount();

}  // namespace tavik::Purchaser
