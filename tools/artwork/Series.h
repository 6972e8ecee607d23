#pragma once

#include "artwork/Element.h"

namespace tavik::artwork {

/// The pictures that come in series too long to list in a sheet, by name: the cards of every deck, the
/// frames of the spinning chip, and the handwriting of the score sheet.
std::map<std::string, Element> PictureSeries();

}  // namespace tavik::artwork
