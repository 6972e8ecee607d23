#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/packs/DlcSpritesManager.h"
#include "engine/Component.h"

namespace tavik {

/// Fetches the list of content packs, then the smile packs and the gift packs one at a time, never giving up on one.
class DlcManager : public Component {
public:
    /// What the packs have been waiting for through several failed tries in a row.
    enum class Trouble { None, NoServer, DownloadFails };
    /// Fewer may be a hiccup that the player need not hear of.
    static constexpr int kFailuresToTell = 2;

    /// Each exists once the packs of its kind are there.
    std::optional<DlcSmilesManager> Smiles;
    std::optional<DlcGiftsManager> Gifts;

    void Init() { GetList(); }
    /// Falls back on the stored list.
    void GetList();
    /// These start again from the first pack of their kind.
    void DownloadSmiles();
    void DownloadVirtualGifts();
    void Finished();

    bool IsDone() const { return _isDone; }
    /// Over all packs, from 0 to 1.
    float Progress() const;
    float PackProgress() const { return _currentPackProgress; }
    /// Counted from 1.
    int CurrentPack() const { return _currentPack; }
    int PacksCount() const { return _packsCount; }
    /// Of the current pack.
    float TotalKBytes() const { return _totalKBytes; }
    float DownloadedKBytes() const { return _totalKBytes * _currentPackProgress; }
    /// Clears as soon as a try succeeds.
    Trouble Waiting() const;

    const DlcPack* GetDlcPack(std::string_view id) const;
    /// Of a pack or a chat tag.
    static std::string GetNameLocalized(const CatalogueEntry& entry);

private:
    void StartDownloads(DlcPacksList list);
    void NoteTry(bool succeeded, Trouble trouble);
    Routine DownloadAll();
    Routine DownloadGifts();
    void FinishGifts();
    Routine DownloadPacks(std::vector<DlcPack>& packs);
    Routine DownloadBundle(DlcPack& pack);

    DlcPacksList _dlcPacksList;
    std::vector<DlcPack> _smilesPacks;
    std::vector<DlcPack> _virtualGiftsPacks;
    int _packsCount = 1;
    int _currentPack = 0;
    float _currentPackProgress = 0;
    float _totalKBytes = 0;
    bool _isDone = false;
    int _failedTries = 0;
    Trouble _trouble = Trouble::None;
};

}  // namespace tavik
