#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavik::artwork {

/// The CSS variables in force at one element. The game's SVG renderer has none, so they are resolved here.
class Variables {
public:
    /// Takes declarations such as "--robe: #C22; --hat: #beret".
    void Declare(std::string_view declarations);

    /// Replaces every var(--name), also within the values put in. Throws on a name that was not declared.
    std::string Resolve(std::string text) const;

private:
    std::map<std::string, std::string> _values;
};

/// Style rules that declare variables for classes: ".deck_forest.rank_K { --head: #lion }". Later rules win.
class StyleRules {
public:
    void Add(std::string_view sheet);

    /// Declares what the rules give an element of these blank-separated classes.
    void Apply(std::string_view classes, Variables& variables) const;

private:
    struct Rule {
        std::set<std::string> Classes;
        std::string Declarations;
    };

    std::vector<Rule> _rules;
};

}  // namespace tavik::artwork
