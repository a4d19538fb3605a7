#pragma once

#include "ads/IAdsNativeLoader.h"

// A loader that never loads: it answers fixed test texts and no textures, and never runs the
// completion action. The factory does not hand it out; it is there for screens built without an
// ads SDK.
class EditorAdsNative final : public IAdsNativeLoader {
public:
    void RequestAds(Action) override {}
    void OnDestroy() override {}
    bool IsLoaded() const override { return false; }

    platform::Texture* IconTexture() const override { return nullptr; }
    platform::Texture* AdChoicesTexture() const override { return nullptr; }
    std::optional<std::string> HeadLineStr() const override { return "Test HEAD LINE Ads"; }
    std::optional<std::string> CTA() const override { return "Test CTA"; }
    std::optional<std::string> Advertiser() const override { return "Test ADS"; }

    void RegisterIcon(platform::GameObject&) override {}
    void RegisterAdChoicesIcon(platform::GameObject&) override {}
    void RegisterCTA(platform::GameObject&) override {}
    void RegisterHeadLine(platform::GameObject&) override {}
};
