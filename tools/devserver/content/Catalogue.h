#pragma once

#include "devserver/wire/Wire.h"

namespace tavik::devserver {

struct Pack;

/// The reply that describes every product, chat item and achievement.
Wire Catalogue();

/// Without its downloads.
Wire PackRecord(const Pack& pack);

/// What the sandbox store charges for each product.
Wire PriceList();

}  // namespace tavik::devserver
