#pragma once

#include <optional>
#include <string>

#include "store/gifts/GiftCells.h"

namespace tavik {

struct UserVirtualGiftArgs;

/// The grid of all the gifts that a player has received.
class UserVirtualGiftsView : public CellGrid<UserVirtualGiftRowCellView> {
public:
    Ref<Label> Count;
    /// Shown until the server has answered.
    Ref<Node> Spinner;
    /// A gift has been deleted since `Show`.
    bool HasChanges = false;
    /// The server's answer, less the gifts deleted since.
    std::optional<tavik::UserVirtualGiftsDTO> UserVirtualGiftsDTO;

    void Show(const std::string& userId);
    void OnClickCell(const UserVirtualGiftRowCellData& data, Node& cell);
    void Deleted(const UserVirtualGiftArgs& args);

private:
    void OnGifts(const tavik::UserVirtualGiftsDTO* reply);
    void Fill();

    /// Counts the calls of `Show`, so that a late answer about another player is dropped.
    int _showing = 0;
};

}  // namespace tavik
