#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Strict looks at a JSON text that a person wrote, where the lenient `Json` would take anything.
namespace tavik {

/// The kind of a value as a JSON text writes it, which `Json` does not keep.
enum class JsonType { Null, Boolean, Integer, Number, String, Array, Object };

/// "a number", "text", ...
std::string_view NameOf(JsonType type);

/// Why the text is not JSON, with the line and column: "line 2, column 9: ...". Empty when it is.
std::string JsonSyntaxError(std::string_view text);

/// The members of the object that the text holds, each with the type of its value; empty for anything else.
std::vector<std::pair<std::string, JsonType>> JsonMemberTypes(std::string_view text);

}  // namespace tavik
