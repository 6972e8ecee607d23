/*
 * Serves what a client can fetch without an account: fixed settings, the terms page, product and
 * price lists, pack archives and portraits. AddContentRoutes registers them all as open routes, so
 * no token is looked at. Archives and portraits pass through ReadContent, which logs a file that
 * cannot be read, and PackList describes the same archives that the /packs routes hand out.
 */
#include "base/Log.h"
#include "devserver/content/Catalogue.h"
#include "devserver/content/ChatGoods.h"
#include "devserver/routes/Routes.h"
#include "platform/Resources.h"
#include "platform/storage/Zip.h"

namespace tavik::devserver {
namespace {

constexpr std::string_view kTerms =
    "<!doctype html><meta charset=utf-8><title>Tavik</title><h1>Terms of use</h1>"
    "<p>This is a stand-in server for development. It keeps its accounts on this computer, takes no money and "
    "promises nothing.";

/// One of the files that the build has drawn.
std::optional<Bytes> ReadContent(std::string_view name, std::string_view extension) {
    auto file = Resources::Read(fmt::format("devserver/{}.{}", name, extension));
    if (!file) log::Error("The server's {}.{} has not been built", name, extension);
    return file;
}

// The handler reads the file when a request comes, not at registration, so an unbuilt file costs a
// 404 on its own route and does not stop the server from starting. The lambda copies the views but
// not their text, so the text must live as long as the route table.
Routes::Handler Content(std::string_view name, std::string_view extension, std::string_view type) {
    return [=](const Call&) {
        auto file = ReadContent(name, extension);
        return file ? Response(type, std::move(*file)) : Response::NotFound();
    };
}

Response PackList(const Call& call) {
    Wire packs = Wire::Array();
    for (const Pack& pack : {kSmilePack, kGiftPack}) {
        const auto archive = ReadContent(pack.Codename, "zip");
        // A pack that cannot be read is left out, so the list offers no address that would answer
        // 404.
        if (!archive) continue;
        // The address repeats the request's Host header, so the client downloads from the name it
        // already reached the server by. The size is in whole KiB, rounded down: 2,560 bytes are
        // given as 2.
        const Wire build = Wire::Object({
            {"name", "Android"},
            {"uri", fmt::format("http://{}/packs/{}.zip", call.Http.Header("host"), pack.Codename)},
            {"version", 1},
            {"crc", Crc32(*archive)},
            {"size", archive->size() / 1024},
        });
        packs.Add(PackRecord(pack).Set("platforms", Wire::Array().Add(build)));
    }
    return Response::Data(packs);
}

Response RemoteFlags(const Call& call) {
    return Wire::Object(
        {{"is_server_available", call.State.Options.IsServerAvailable}, {"is_avatar_scaling_available", true}});
}

Response Setting(std::string_view key, const Wire& value) {
    return Response::Data(Wire::Object({{key, value}}));
}

}  // namespace

void AddContentRoutes(Routes& routes) {
    routes.Open("GET /api/version", [](const Call&) { return Setting("version", "stand-in"); });
    routes.Open("GET /api/settings", [](const Call&) { return Setting("avatar_scale_enabled", true); });
    routes.Open("GET /api/license_terms_version",
                [](const Call& call) { return Setting("license_terms_version", call.State.Options.TermsVersion); });
    routes.Open("GET /terms", [](const Call&) { return Response("text/html", Bytes(kTerms)); });
    routes.Open("GET /remote-config.json", RemoteFlags);
    routes.Open("GET /api/purchase/products", [](const Call&) { return Catalogue(); });
    routes.Open("GET /api/sandbox/prices", [](const Call&) { return Response::Data(PriceList()); });
    routes.Open("GET /api/dlc", PackList);
    // These paths must keep the form of the "uri" that PackList writes.
    for (const Pack& pack : {kSmilePack, kGiftPack}) {
        routes.Open(fmt::format("GET /packs/{}.zip", pack.Codename), Content(pack.Codename, "zip", "application/zip"));
    }
    for (const Portrait& portrait : kPortraits) {
        routes.Open(fmt::format("GET /portraits/{}.png", portrait.Codename),
                    Content(portrait.Codename, "png", "image/png"));
    }
}

}  // namespace tavik::devserver
