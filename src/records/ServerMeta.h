#pragma once

#include <string>

#include "records/DTO.h"

// What the server says about itself.
namespace tavik {

struct ServerVersion {
    std::string Version;

    /// "none" when the reply has none, or a null one.
    explicit ServerVersion(const Json& reply) : Version(reply["data"].WithoutNulls()["version"].Text("none")) {}
};

struct LicenseTermsVersionVersion {
    int Version;

    explicit LicenseTermsVersionVersion(const Json& reply) : Version(reply["data"]["license_terms_version"].Int(-1)) {}
};

struct ClientSettingsDTO : JsonRecord {
    bool IsAvatarScaleEnabled;

    explicit ClientSettingsDTO(const Json& reply)
        : JsonRecord(reply["data"]), IsAvatarScaleEnabled(_node["avatar_scale_enabled"].Bool(reply.Has("data"))) {}
};

/// A remote settings file.
struct WebSettingsDTO : JsonRecord {
    bool IsServerAvailable;

    explicit WebSettingsDTO(const Json& reply)
        : JsonRecord(reply), IsServerAvailable(reply["is_server_available"].Bool(true)) {}
};

}  // namespace tavik
