/*
 * Answers price and purchase requests through the server's sandbox endpoints. FetchPrices turns a
 * JSON list into prices. Purchase asks the player on a sheet, and paying there leads to Grant,
 * which posts the product and translates the reply into an outcome.
 */
#include "core/GameSettings.h"
#include "core/Managers.h"
#include "core/catalogue/ProductListManager.h"
#include "core/ui/Kit.h"
#include "net/HttpWrapper.h"
#include "store/SkusStorage.h"
#include "store/sandbox/Sandbox.h"

namespace tavik {
namespace {

constexpr int kNotFound = 404;

std::string Address(std::string_view endpoint) {
    return fmt::format("{}/api/sandbox/{}", Managers::Settings().Host(), endpoint);
}

// Goods are searched before skins. An id that neither knows gets the title stored with its SKU.
std::string NameOf(const SkuInfo& sku) {
    const ProductListManager& catalogue = Managers::Products();
    const ProductDescription* product = catalogue.GetProductDescription(sku.productId);
    if (!product) product = catalogue.GetSkin(sku.productId);
    return product ? ProductListManager::GetNameLocalized(*product) : sku.title;
}

// A negative status is no HTTP answer, so whether the product was granted is unknown and the
// outcome is Unconfirmed. With Success false, -1 gives Unconfirmed, 404 gives Unavailable, and 500
// gives Failed unless the error code is the maintenance one.
Billing::Outcome OutcomeOf(const HttpResponseResult& result) {
    if (result.Success) return Billing::Outcome::Done;
    if (result.StatusCode < 0) return Billing::Outcome::Unconfirmed;
    const bool isOffSale = result.StatusCode == kNotFound || result.Error.Code == error_code::kMaintenance;
    return isOffSale ? Billing::Outcome::Unavailable : Billing::Outcome::Failed;
}

}  // namespace

void SandboxBilling::FetchPrices(Callback<const PriceList&> answered) {
    const auto onReply = [answered](const HttpResponseResult& result) {
        const Json reply = Json::Parse(result.Data);
        // A failed request or a reply without a data array answers with nothing, while an empty
        // array answers with an empty list, so the caller can tell the two apart.
        if (!result.Success || !reply["data"].IsArray()) return answered(std::nullopt);
        std::vector<Price> prices;
        for (const Json& item : reply["data"].Items()) {
            const float value = item["price"].Float();
            prices.push_back(
                {item["product_id"].Text(), item["title"].Text(), FormatMoney(value), item["currency"].Text(), value});
        }
        answered(prices);
    };
    Managers::Http().SendGetRequest(Address("prices"), {*this, onReply}, false);
}

void SandboxBilling::Purchase(const std::string& productId, Callback<Outcome> ended) {
    const SkuInfo sku = SkusStorage::GetSkuInfo(productId);
    // An unknown product ends the purchase before a sheet is opened or a request is sent.
    if (sku.isEmpty) return ended(Outcome::Unavailable);

    const ui::DialogView sheet = OpenSandboxSheet("SandboxPurchase", "Store/Sandbox/PurchaseTitle");
    ui::Heading(sheet.Body, Literal(NameOf(sku)), {.Name = "Product", .Centered = true});
    ui::Title(sheet.Body, Literal(sku.price + " " + sku.priceCurrencyCode),
              {.Name = "Price", .Size = theme::kDisplaySize, .Centered = true});
    ui::Paragraph(sheet.Body, "Store/Sandbox/PurchaseText", {.Color = theme::kMuted});

    Node& canvas = *sheet.Root.Parent();
    ui::QuietButton(sheet.Actions, "Common/Cancel").OnClick(canvas, [&canvas, ended] {
        canvas.Destroy();
        ended(Outcome::Cancelled);
    });
    ui::GoldButton(sheet.Actions, "Store/Sandbox/Pay").OnClick(canvas, [this, &canvas, productId, ended] {
        // The sheet is closed before the request goes out, so the player waits for the reply
        // without it.
        canvas.Destroy();
        Grant(productId, ended);
    });
}

void SandboxBilling::Grant(const std::string& productId, Callback<Outcome> ended) {
    const auto onReply = [ended](const HttpResponseResult& result) { ended(OutcomeOf(result)); };
    Managers::Http().SendPostRequest(Address("purchase"), {*this, onReply}, true,
                                     HttpBody::OfForm({{"product", productId}}));
}

}  // namespace tavik
