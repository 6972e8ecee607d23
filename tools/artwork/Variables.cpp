/*
 * Style text is cut up by Split at its separators, without a real CSS parser. StyleRules keeps the
 * rules in the order they were added and declares those that match into a Variables, whose Resolve
 * then puts the values into a text. Values are stored as written, so a var() inside one is looked
 * up only when it is used, with the variables in force there.
 */
#include "artwork/Variables.h"

#include <algorithm>
#include <stdexcept>

namespace tavik::artwork {
namespace {

constexpr std::string_view kBlanks = " \r\n\t";
constexpr std::string_view kReference = "var(";
constexpr int kMaxReferences = 100;

/// The non-empty parts of a text, without the blanks around them.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        // The last part has no separator after it, hence the limit.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
        if (const size_t first = part.find_first_not_of(kBlanks); first != std::string_view::npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(kBlanks) - first + 1));
        }
    }
    return parts;
}

std::pair<std::string, std::string> SplitInTwo(const std::string& text, char separator) {
    const auto parts = Split(text, separator);
    // Empty parts do not count, so a name without a value and a rule with an empty body both fail
    // here, as does a value that contains the separator.
    if (parts.size() != 2) throw std::runtime_error("cannot read the style \"" + text + "\"");
    return {parts[0], parts[1]};
}

// A set, because std::ranges::includes in Apply needs both sides sorted.
std::set<std::string> Names(std::string_view text, char separator) {
    const auto names = Split(text, separator);
    return {names.begin(), names.end()};
}

}  // namespace

void Variables::Declare(std::string_view declarations) {
    for (const std::string& declaration : Split(declarations, ';')) {
        const auto [name, value] = SplitInTwo(declaration, ':');
        _values[name] = value;
    }
}

std::string Variables::Resolve(std::string text) const {
    // The search starts over after each replacement, which also catches references inside the
    // value just put in. The limit covers all the references of one text, nested or side by side:
    // 99 still resolve.
    for (int count = 0; count < kMaxReferences; ++count) {
        const size_t start = text.find(kReference);
        if (start == std::string::npos) return text;

        const size_t nameStart = start + kReference.size();
        const std::string name = text.substr(nameStart, text.find(')', start) - nameStart);
        const auto value = _values.find(name);
        if (value == _values.end()) throw std::runtime_error("no value for " + name);
        text.replace(start, kReference.size() + name.size() + 1, value->second);
    }
    throw std::runtime_error("a variable refers to itself");
}

void StyleRules::Add(std::string_view sheet) {
    for (const std::string& rule : Split(sheet, '}')) {
        const auto [selectors, declarations] = SplitInTwo(rule, '{');
        for (const std::string& selector : Split(selectors, ','))
            _rules.push_back({Names(selector, '.'), declarations});
    }
}

void StyleRules::Apply(std::string_view classes, Variables& variables) const {
    if (classes.empty()) return;
    const auto names = Names(classes, ' ');
    for (const Rule& rule : _rules) {
        // A rule applies when the element has all of its classes. Order alone decides between
        // rules: a later ".rank_K" overrides an earlier ".deck_forest.rank_K".
        if (std::ranges::includes(names, rule.Classes)) variables.Declare(rule.Declarations);
    }
}

}  // namespace tavik::artwork
