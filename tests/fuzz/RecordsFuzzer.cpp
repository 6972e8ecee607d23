/*
 * Feeds arbitrary text to the JSON parser, the record types, the score interpreter and the loading
 * of a saved game. An input counts as failed when something crashes or when JSON does not survive
 * being written and read again.
 */
#include "base/Log.h"
#include "engine/Application.h"
#include "net/GameRecords.h"
#include "net/HttpResponseResult.h"
#include "net/InviteData.h"
#include "records/DlcPack.h"
#include "records/Rankings.h"
#include "records/ServerMeta.h"
#include "records/TSession.h"
#include "rules/local/SinglePlayerGame.h"
#include "rules/score/ScoreInterpreter.h"

namespace tavik {
namespace {

// The fold over the comma operator builds the record types one after another from the same node
// and drops the results.
template <class... Records>
void ReadAs(const Json& node) {
    (static_cast<void>(Records(node)), ...);
}

void ReadEveryRecord(const std::string& text) {
    const log::Capture quiet;
    Application app;
    const Json node = Json::Parse(text);
    // The indented form is parsed again and both trees are compared in compact form, so
    // differences in white space do not count.
    if (!node.IsMissing() && Json::Parse(node.ToIndented()).ToString() != node.ToString()) {
        log::Fatal("what was written does not read back");
    }

    ReadAs<AdsRewardDTO, ClientSettingsDTO, CurrencyDTO, CurrentGamesDTO, CurrentOnlineDTO, DlcPacksList, GamesCount,
           HallOfFameDTO, JoinGameResult, JoinResultDTO, LicenseTermsVersionVersion, RoomListDTO, ServerProductList,
           ServerVersion, TSession, TopsDTO, UserBoostersDTO, UserRating, UserSkinsDTO, UserSpecialOffersList,
           UserVirtualGiftsDTO, WebSettingsDTO>(node);
    ErrorDTO::FromText(text);
    static_cast<void>(InviteData(text));

    if (const auto command = GameCommandDTO::FromJson(node)) {
        ClassicScoreInterpreter(ScoreInterpreter::PoolsOf(command->Short)).InterpreteScore(command->ScoreList);
    }
    // The state is asked for only if the game accepted the text.
    if (SinglePlayerGame game(app.Dice()); game.LoadGame({}, text)) game.GetUpdateGame();
}

}  // namespace
}  // namespace tavik

// libFuzzer finds this function by its unmangled name. The input has no terminating zero, so the
// string is built from pointer and size.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tavik::ReadEveryRecord({data, size});
    return 0;
}
