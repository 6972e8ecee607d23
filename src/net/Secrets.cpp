#include "net/Secrets.h"

#include "base/Algorithms.h"

namespace tavik {
namespace {

constexpr std::string_view kSecretKeys[] = {"passcode", "pin", "jwt", "access_token", "id_token", "password", "email"};
/// No record is this wide, and copying an object takes the square of its width.
constexpr std::size_t kMostMembers = 256;

}  // namespace

Json WithoutSecrets(const Json& node) {
    if (node.IsArray()) return Json::ArrayOf(node.Items(), WithoutSecrets);
    if (!node.IsObject()) return node;
    if (node.Members().size() > kMostMembers) return "...";
    Json masked = Json::Object();
    for (const auto& [key, value] : node.Members()) {
        masked.Set(key, Includes(kSecretKeys, key) ? Json("***") : WithoutSecrets(value));
    }
    return masked;
}

std::string TextWithoutSecrets(const std::string& text) {
    const Json node = Json::Parse(text);
    const Json masked = WithoutSecrets(node);
    return masked == node ? text : masked.ToString();
}

}  // namespace tavik
