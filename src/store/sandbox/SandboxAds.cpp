/*
 * Plays a pretend advertisement: a sheet whose bar fills over five seconds. Load succeeds at once,
 * Show uses up that load and opens the sheet, and Close settles whether the player is rewarded.
 * The ad reports through its own events, except for the impression, which it raises on the service
 * that created it.
 */
#include "core/ui/Kit.h"
#include "engine/motion/Tweens.h"
#include "store/sandbox/Sandbox.h"

namespace tavik {
namespace {

constexpr float kWatchSeconds = 5;

class SandboxAd final : public RewardedAd {
public:
    SandboxAd(AdMediation& service, std::string unitId) : _service(service), _unitId(std::move(unitId)) {}

    bool IsLoaded() const override { return _isLoaded; }

    void Load() override {
        _isLoaded = true;
        Loaded.Raise();
    }

    void Show(const ShowOptions& options, AdStepCallback shown) override {
        // Reads and clears the flag in one step, so one Load serves one Show. A second Show
        // without another Load answers with the error and opens nothing.
        if (!std::exchange(_isLoaded, false)) return shown("the advertisement is not loaded");
        _reloads = options.AutoReload;
        _wasWatched = false;
        OpenSheet();
        _service.Impression.Raise(_unitId, {});
        shown(std::nullopt);
    }

private:
    void OpenSheet() {
        const ui::DialogView sheet = OpenSandboxSheet("SandboxAd", "Store/Sandbox/AdTitle");
        _canvas = sheet.Root.Parent();
        sheet.Backdrop.SetAlpha(0.9f);
        ui::Art(sheet.Body, "brand/splash", {320, 260}).Owner().Add<PointerEvents>().Click.Subscribe(*this, [this] {
            Clicked.Raise();
        });
        Shape& bar = ui::ProgressBar(sheet.Body);
        Label& hint = ui::Paragraph(sheet.Body, "Store/Sandbox/AdText", {.Name = "Hint", .Color = theme::kMuted});
        ui::QuietButton(sheet.Actions, "Common/Close").OnClick(*this, &SandboxAd::Close);

        // The reference is tested because the ad may be gone by the time the bar is full.
        const auto onWatched = [self = Ref(*this), &hint] {
            if (self) self->_wasWatched = true;
            Say(hint, "Store/Sandbox/AdWatched").SetColor(theme::kSuccess);
        };
        bar.SetFillAmount(0);
        bar.Play(Count(0, 1, kWatchSeconds, [&bar](float share) { bar.SetFillAmount(share); })
                     .Ease(ease::Linear)
                     .OnComplete(onWatched));
    }

    // Closing after three of the five seconds raises Closed without UserRewarded. With auto
    // reload, listeners hear the reward first, then Closed, then Loaded.
    void Close() {
        _canvas->Destroy();
        if (std::exchange(_wasWatched, false)) UserRewarded.Raise("sandbox", "1");
        Closed.Raise();
        if (_reloads) Load();
    }

    AdMediation& _service;
    std::string _unitId;
    Ref<Node> _canvas;
    bool _isLoaded = false;
    bool _reloads = false;
    bool _wasWatched = false;
};

}  // namespace

void SandboxAds::Start(const std::string&, AdStepCallback started) {
    started(std::nullopt);
}

std::unique_ptr<RewardedAd> SandboxAds::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<SandboxAd>(*this, adUnitId);
}

}  // namespace tavik
