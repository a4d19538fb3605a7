#pragma once

#include "platform/ui/UIPopup.h"

// The app's own popup type. It shows and hides exactly as the framework's popup does; the app's
// popup templates name it so that app-wide popup behaviour has one place to go.
class CustomUIPopup : public platform::UIPopup {};
