#pragma once

#include <limits>
#include <vector>

#include "platform/device/Device.h"

namespace tavik {

/// The device of tests and scripted runs: it writes down what it is asked and answers what it was told to.
class RecordingDevice final : public Device {
public:
    struct SavedPicture {
        std::filesystem::path Path;
        std::string Png;
    };

    std::string Language = "en";
    /// What the player chooses in the picker; nothing is a cancel.
    std::optional<std::filesystem::path> PictureToPick;
    AdvertisingId Advertising;
    bool IsGalleryFull = false;

    std::vector<std::string> OpenedUrls;
    std::vector<std::string> SharedTexts;
    std::vector<SavedPicture> SavedPictures;
    std::vector<HapticPreset> Haptics;
    /// Every level that a vibration started with or changed to.
    std::vector<Vibration> Vibrations;
    float LastVibrationSeconds = 0;

    double Poll() override {
        std::exchange(_picked, {})(PictureToPick);
        std::exchange(_advertisingAnswered, {})(Advertising);
        return std::numeric_limits<double>::infinity();
    }

    std::string SystemLanguage() const override { return Language; }
    void KeepScreenAwake() override {}

    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void Share(const std::string& /*title*/, const std::string& text) override {
        SharedTexts.push_back(text);
        NoticeRaised.Raise(Notice::CopiedToClipboard);
    }
    void PickPicture(const std::string& /*title*/, PickCallback picked) override { _picked = std::move(picked); }
    std::optional<std::filesystem::path> SaveToGallery(std::string_view album, std::string_view fileName,
                                                       std::string_view png) override {
        if (IsGalleryFull) return std::nullopt;
        SavedPictures.push_back({std::filesystem::path(album) / fileName, std::string(png)});
        return SavedPictures.back().Path;
    }

    void PlayHaptic(HapticPreset preset) override { Haptics.push_back(preset); }
    void StartVibration(Vibration vibration, float seconds, HapticPreset /*fallback*/) override {
        LastVibrationSeconds = seconds;
        ChangeVibration(vibration);
    }
    void ChangeVibration(Vibration vibration) override { Vibrations.push_back(vibration); }

    void RequestAdvertisingId(Callback<const AdvertisingId&> answered) override {
        _advertisingAnswered = std::move(answered);
    }

private:
    PickCallback _picked;
    Callback<const AdvertisingId&> _advertisingAnswered;
};

}  // namespace tavik
