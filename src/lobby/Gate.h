#pragma once

#include <initializer_list>

namespace tavik {

struct HttpResponseResult;

/// Whether the tutorial should be offered: the player has finished no game and has never answered the offer.
bool IsNewcomer();
/// Opens the popup for a refused game, if the error is one of `codes`.
void ShowRefusal(const HttpResponseResult& result, std::initializer_list<int> codes);

}  // namespace tavik
