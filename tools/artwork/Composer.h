#pragma once

#include "artwork/Element.h"
#include "artwork/Variables.h"

namespace tavik::artwork {

/// Turns sheets of shared pieces into plain SVG pictures that each stand alone.
/// resources/art/README.md says how a sheet is written. Every mistake in one throws std::runtime_error.
class Composer {
public:
    void AddSheet(std::string_view markup);

    /// The pictures that the sheets themselves ask for, by name.
    const std::map<std::string, Element>& Pictures() const { return _pictures; }

    /// The file for an <svg> element with a width and a height. Its origin is the picture's centre.
    std::string Compose(const Element& picture) const;

private:
    const Element& Piece(const std::string& id) const;
    Element Expand(Element element, Variables variables, int depth) const;
    void CollectDefinitions(const Element& element, std::map<std::string, Element>& definitions) const;

    std::map<std::string, Element> _pieces;
    std::map<std::string, Element> _pictures;
    StyleRules _rules;
};

}  // namespace tavik::artwork
