/*
 * Sheets are sorted into style rules, pieces and pictures, and a picture is then composed by
 * copying the pieces it uses into its tree. A picture may draw on rules and pieces of any sheet,
 * so those it needs have to be added before Compose. Compose expands the tree first and looks for
 * links to definitions in the result, because a link may come out of a variable.
 */
#include "artwork/Composer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tavik::artwork {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::string_view kLink = "url(#";

void Register(std::map<std::string, Element>& known, const std::string& name, Element element) {
    if (!known.emplace(name, std::move(element)).second) throw std::runtime_error(name + " is drawn twice");
}

// The transform goes on a group around the element, so a transform that the element already has
// still applies inside it.
Element Transformed(const Element& element, std::string transform) {
    return {"g", {{"transform", std::move(transform)}}, {element}};
}

Element Mirrored(const Element& element) {
    return {"g", {}, {element, Transformed(element, "scale(-1 1)")}};
}

// Three turns give copies at 0, 120 and 240 degrees about the origin.
Element Turned(const Element& element, int turns) {
    Element ring{"g"};
    for (int turn = 0; turn < turns; ++turn) {
        ring.Children.push_back(Transformed(element, fmt::format("rotate({:g})", 360.0 * turn / turns)));
    }
    return ring;
}

}  // namespace

void Composer::AddSheet(std::string_view markup) {
    for (Element& element : Element::Parse(markup).Children) {
        // Taken out of the element, so that copies of a piece do not repeat its id within a
        // picture.
        const std::string id = element.Take("id");
        if (element.Tag == "style") {
            _rules.Add(element.Text);
        } else if (const std::string name = element.Take("data-picture"); !name.empty()) {
            Register(_pictures, name, std::move(element));
        } else if (!id.empty()) {
            Register(_pieces, "#" + id, std::move(element));
        } else {
            throw std::runtime_error("a <" + element.Tag + "> is neither a piece nor a picture");
        }
    }
}

std::string Composer::Compose(const Element& picture) const {
    Element svg = Expand(picture, {}, 0);
    const float width = std::stof(svg.Attributes.at("width"));
    const float height = std::stof(svg.Attributes.at("height"));
    svg.Attributes["xmlns"] = "http://www.w3.org/2000/svg";
    // A width of 180 and a height of 265 give "-90 -132.5 180 265".
    svg.Attributes["viewBox"] = fmt::format("{} {} {} {}", -width / 2, -height / 2, width, height);
    svg.Attributes["stroke-linecap"] = svg.Attributes["stroke-linejoin"] = "round";

    std::map<std::string, Element> definitions;
    CollectDefinitions(svg, definitions);
    Element defs{"defs"};
    for (auto& [id, definition] : definitions) defs.Children.push_back(std::move(definition));
    svg.Children.push_back(std::move(defs));
    return svg.ToMarkup();
}

const Element& Composer::Piece(const std::string& id) const {
    const auto piece = _pieces.find(id);
    if (piece == _pieces.end()) throw std::runtime_error("no piece " + id);
    return piece->second;
}

// The variables come by value: what an element declares reaches its descendants and the pieces
// they use, but not its siblings.
Element Composer::Expand(Element element, Variables variables, int depth) const {
    if (depth > kMaxDepth) throw std::runtime_error("a piece uses itself");

    // The order decides what wins: rules overwrite inherited values, and the element's own style
    // overwrites the rules. Attributes are resolved after both, so even an href can choose its
    // piece through a variable.
    _rules.Apply(variables.Resolve(element.Take("class")), variables);
    variables.Declare(element.Take("style"));
    for (auto& [name, value] : element.Attributes) value = variables.Resolve(value);

    if (element.Tag == "use") {
        element.Tag = "g";
        element.Children = {Piece(element.Take("href"))};
    }
    for (Element& child : element.Children) child = Expand(std::move(child), variables, depth + 1);

    // Mirroring comes before turning, so four turns of a mirrored half make eight copies.
    const std::string turns = element.Take("data-turns");
    if (element.Take("data-mirror") == "x") element = Mirrored(element);
    return turns.empty() ? element : Turned(element, std::stoi(turns));
}

// Gradients, patterns and clips cannot be copied into place: they go into the picture once, under their id.
void Composer::CollectDefinitions(const Element& element, std::map<std::string, Element>& definitions) const {
    for (const auto& [name, value] : element.Attributes) {
        if (!value.starts_with(kLink)) continue;
        const std::string id = value.substr(kLink.size(), value.find(')') - kLink.size());
        if (definitions.contains(id)) continue;

        // All links to an id share one definition, so it is expanded without the variables of any
        // element that links to it. It is in the map before its own links are followed, which ends
        // the recursion when definitions link to each other.
        Element& definition = definitions[id] = Expand(Piece("#" + id), {}, 0);
        // AddSheet took the id away, and the links need it.
        definition.Attributes["id"] = id;
        CollectDefinitions(definition, definitions);
    }
    for (const Element& child : element.Children) CollectDefinitions(child, definitions);
}

}  // namespace tavik::artwork
