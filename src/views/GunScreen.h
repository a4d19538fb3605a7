#pragma once

struct GunConfig;

// The gun screen as the grid sees it: the screen's controller takes the gun to show before the
// screen opens, so the grid opens a gun without knowing the gun folder.
class GunScreen {
public:
    virtual void Init(const GunConfig& gunConfig) = 0;

protected:
    ~GunScreen() = default;
};
