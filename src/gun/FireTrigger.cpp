#include "gun/FireTrigger.h"

bool FireTrigger::SetMode(FireMode mode) {
    _mode = mode;
    return Stop();
}

void FireTrigger::Press() {
    if (_mode == FireMode::Burst && _burstLeft == 0)
        _burstLeft = BURST_SHOTS;
}

FireTrigger::TapUp FireTrigger::Release() {
    if (_burstLeft > 0) {
        _tapUpHeld = true;
        return TapUp::Later;
    }
    return TapUp::Now;
}

bool FireTrigger::WantsShot(bool fingerDown) const {
    switch (_mode) {
        case FireMode::Auto:
            return fingerDown;
        case FireMode::Semi:
            return false;
        case FireMode::Burst:
            return _burstLeft > 0;
    }
    return false;
}

bool FireTrigger::OnShot() {
    if (_burstLeft == 0)
        return false;
    --_burstLeft;
    return _burstLeft == 0 && Stop();
}

bool FireTrigger::Stop() {
    _burstLeft = 0;
    const bool due = _tapUpHeld;
    _tapUpHeld = false;
    return due;
}
