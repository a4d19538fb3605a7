#pragma once

#include "popups/HideCurrent.h"

// The same steps as HideCurrent: since every popup destroys itself after hiding, hiding the
// current one already removes it for good.
class RemoveCurrent final : public HideCurrent {};
