/*
 * A recursive descent parser turns markup into a tree of elements, and ToMarkup writes a tree back
 * out. The parser moves one position forward through the text: Accept steps over a token if it
 * comes next, Expect insists on it, and ReadUntil takes whatever lies before a stop character.
 * Blanks are skipped just before a token is tried, so ReadUntil keeps those inside a value.
 */
#include "artwork/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tavik::artwork {
namespace {

class Parser {
public:
    explicit Parser(std::string_view markup) : _markup(markup) {}

    Element ReadElement() {
        Expect("<");
        Element element{.Tag = ReadUntil(" \n/>")};
        while (!Accept("/>")) {
            if (Accept(">")) {
                ReadContent(element);
                break;
            }
            const std::string name = ReadUntil("=<>");
            Expect("=\"");
            // Stopping at "<" as well makes an unclosed quote fail at the next tag, not run on to
            // some later quote.
            if (!element.Attributes.emplace(name, ReadUntil("\"<")).second) Fail("a second " + name);
            Expect("\"");
        }
        return element;
    }

private:
    // Accept drops blanks before it looks for the end tag, so the space between children does not
    // reach Text. When the markup ends too early, ReadElement finds no "<" and throws, which ends
    // the loop.
    void ReadContent(Element& element) {
        while (!Accept("</")) {
            element.Text += ReadUntil("<");
            if (!Rest().starts_with("</")) element.Children.push_back(ReadElement());
        }
        Expect(element.Tag + ">");
    }

    std::string_view Rest() const { return _markup.substr(_position); }

    void SkipBlanksAndComments() {
        while (true) {
            // Held at the end of the markup, because substr in Rest throws for a position beyond
            // it.
            _position = std::min(_markup.find_first_not_of(" \r\n\t", _position), _markup.size());
            if (!Rest().starts_with("<!--")) return;
            const size_t end = _markup.find("-->", _position);
            if (end == std::string_view::npos) Fail("an unclosed comment");
            _position = end + 3;
        }
    }

    bool Accept(std::string_view token) {
        SkipBlanksAndComments();
        if (!Rest().starts_with(token)) return false;
        _position += token.size();
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(fmt::format("expected {}", token));
    }

    std::string ReadUntil(std::string_view stops) {
        const std::string text(Rest().substr(0, Rest().find_first_of(stops)));
        _position += text.size();
        return text;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        // For a missing token, Accept has already skipped the blanks, so this is the line of what
        // stands there instead.
        const auto line = std::ranges::count(_markup.substr(0, _position), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, what));
    }

    std::string_view _markup;
    size_t _position = 0;
};

}  // namespace

Element Element::Parse(std::string_view markup) {
    return Parser(markup).ReadElement();
}

std::string Element::Take(const std::string& attribute) {
    auto taken = Attributes.extract(attribute);
    return taken ? taken.mapped() : "";
}

// Attributes come out sorted by name, and Text is not written.
std::string Element::ToMarkup() const {
    std::string markup = "<" + Tag;
    for (const auto& [name, value] : Attributes) markup += fmt::format(" {}=\"{}\"", name, value);
    if (Children.empty()) return markup + "/>\n";

    markup += ">\n";
    for (const Element& child : Children) markup += child.ToMarkup();
    return markup + "</" + Tag + ">\n";
}

}  // namespace tavik::artwork
