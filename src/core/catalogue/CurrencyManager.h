#pragma once

#include <string>

#include "base/Event.h"
#include "engine/Component.h"

namespace tavik {

/// The chips balance. Only the server changes it, so it is read again whenever something may have.
class CurrencyManager : public Component {
public:
    /// After each refresh: the amount, and whether chips should be seen flying to it.
    Event<int, bool> OnChipsChanged;

    void Init() { Subscribe(); }
    void Subscribe();
    void Unsubscribe();

    /// Those of the stored profile.
    int GetChips() const;
    /// A request that fails is dropped.
    void UpdateChips();

    void JoinRatingGame() {}
    void LeaveRatingGame() { Refresh(Visible::Yes); }
    void JoinRoom() { Refresh(Visible::Yes); }
    void LeaveRoom();
    void RewardAdsShowed() { Refresh(Visible::No); }
    void CurrencyRecharged() { Refresh(Visible::No); }
    void LevelWasLoaded(const std::string& sceneName);

private:
    enum class Visible { No, Yes };

    void Refresh(Visible visible);
    void OnUserPassedAuthorization() { Refresh(Visible::Yes); }
    void ProcessVirtualProductPurchased() { Refresh(Visible::Yes); }
    void ProcessProductPurchased(bool success, int code, const std::string& codename);

    bool _updateVisible = true;
};

}  // namespace tavik
