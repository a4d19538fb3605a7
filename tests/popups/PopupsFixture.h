#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/UIPopup.h"
#include "popups/KeepCurrent.h"
#include "popups/PopupStacks.h"
#include "views/GridFixture.h"

// The app past its loading view, with helpers to stack a popup by name and to list the Java
// layer's calls.
class PopupsFixture : public GridFixture {
protected:
    template <class T>
    T& StackPopup(std::string_view name) {
        platform::UIPopup* popup = platform::UIPopup::GetPopup(*engine, name);
        EXPECT_NE(popup, nullptr) << name;
        PopupStacks::AddPopupToStack(*popup, KeepCurrent(), PopupStacks::POPUP_SORTING_ORDER,
                                     PopupStacks::NONE_CATEGORY);
        return *popup->GetComponent<T>();
    }

    // The Java layer's calls from the given list, in order.
    std::vector<std::string> CallsAmong(std::initializer_list<std::string_view> methods) const {
        std::vector<std::string> calls;
        for (const auto& call : java->Calls()) {
            for (std::string_view method : methods) {
                if (call.method == method)
                    calls.push_back(call.method);
            }
        }
        return calls;
    }
};
