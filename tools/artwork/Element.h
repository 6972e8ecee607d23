#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::artwork {

/// An XML element, as far as our own SVG needs it: double-quoted attributes, comments, no entities.
struct Element {
    std::string Tag;
    std::map<std::string, std::string> Attributes;
    std::vector<Element> Children;
    std::string Text;

    /// Throws std::runtime_error, naming the line, when the markup is broken.
    static Element Parse(std::string_view markup);

    /// Removes an attribute and gives its value, which is empty when there was none.
    std::string Take(const std::string& attribute);

    std::string ToMarkup() const;
};

}  // namespace tavik::artwork
