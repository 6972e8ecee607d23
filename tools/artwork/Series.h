#pragma once

#include "artwork/Element.h"

namespace tavik::artwork {

/// The pictures that come in series too long to list in a sheet, by name: the cards of every deck, and the
/// frames of the spinning chip.
std::map<std::string, Element> PictureSeries();

}  // namespace tavik::artwork
