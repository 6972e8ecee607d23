/*
 * Reads the server's error object; text that is no JSON object becomes code -1.
 */
#include "net/HttpResponseResult.h"

namespace tavik {

ErrorDTO ErrorDTO::FromJson(const Json& node) {
    return {node["error"].Text(), node["code"].Int(), node["reason"].Text(), {}, node["event"].Text()};
}

ErrorDTO ErrorDTO::FromText(const std::string& text) {
    const Json node = Json::Parse(text);
    ErrorDTO error = node.IsObject() ? FromJson(node) : ErrorDTO{"unknown error", -1, "invalid json", {}, {}};
    // Set last for both cases, so the original text survives even when it cannot be read.
    error.Raw = text;
    return error;
}

}  // namespace tavik
