#include "popups/PopupStacks.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/Engine.h"
#include "popups/IBehaviourOnShow.h"

using platform::Ref;
using platform::UIPopup;

// Kept among the engine's backends, so that it lives as long as the app and a test's next app
// starts with empty stacks.
class PopupStacks::State {
public:
    // A popup whose stack notifications are registered, and what the stack knows of it.
    struct Tracked {
        Ref<UIPopup> popup;
        std::string category;
        bool counted = false;
    };

    PopupStack& GetStack(std::string_view categoryName) {
        const auto it = _stacks.find(categoryName);
        if (it != _stacks.end())
            return *it->second;
        _order.emplace_back(categoryName);
        return *_stacks.emplace(std::string(categoryName), std::make_unique<PopupStack>())
                    .first->second;
    }

    Tracked* Find(const UIPopup& popup) {
        for (Tracked& tracked : _tracked) {
            if (tracked.popup.Get() == &popup)
                return &tracked;
        }
        return nullptr;
    }

    Tracked& Track(UIPopup& popup) {
        std::erase_if(_tracked, [](const Tracked& t) { return !t.popup; });
        if (Tracked* known = Find(popup))
            return *known;
        _tracked.push_back({Ref<UIPopup>(&popup), {}, false});
        // The listeners live on the popup, so the raw pointer they hold never outlives it.
        UIPopup* const self = &popup;
        popup.HideStarted().Add([this, self] {
            if (Tracked* t = Find(*self))
                GetStack(t->category).Remove(*self);
        });
        popup.BecameHidden().Add([this, self] {
            if (Tracked* t = Find(*self))
                t->counted = false;
        });
        return _tracked.back();
    }

    int32_t CountActive() const {
        return static_cast<int32_t>(
            std::count_if(_tracked.begin(), _tracked.end(),
                          [](const Tracked& t) { return t.counted && t.popup; }));
    }

    const std::vector<std::string>& Order() const { return _order; }

private:
    std::map<std::string, std::unique_ptr<PopupStack>, std::less<>> _stacks;
    std::vector<std::string> _order;
    std::vector<Tracked> _tracked;
};

PopupStacks::State& PopupStacks::Of(platform::Engine& engine) {
    platform::Services& backends = engine.GetBackends();
    if (State* state = backends.TryResolve<State>())
        return *state;
    return backends.Register<State>(std::make_unique<State>());
}

PopupStacks::State& PopupStacks::Current() {
    return Of(platform::Engine::Current());
}

PopupStack& PopupStacks::GetStack(std::string_view categoryName) {
    return Current().GetStack(categoryName);
}

void PopupStacks::AddPopupToStack(UIPopup& popup, const IBehaviourOnShow& behaviourOnShow,
                                  int32_t baseSortingOrder, std::string_view categoryName) {
    State& state = Of(popup.GetEngine());
    state.GetStack(categoryName).ShowPopup(popup, behaviourOnShow, baseSortingOrder);
    State::Tracked& tracked = state.Track(popup);
    tracked.category = std::string(categoryName);
    tracked.counted = true;
}

void PopupStacks::HideTopPopupOfStack(std::string_view categoryName) {
    GetStack(categoryName).HidePopupOnTop(false);
}

void PopupStacks::HidePopupOfStack(UIPopup& popup, std::string_view categoryName) {
    Of(popup.GetEngine()).GetStack(categoryName).HidePopup(popup);
}

void PopupStacks::HideAllPopupOfStack(std::string_view categoryName) {
    GetStack(categoryName).HideAll();
}

void PopupStacks::RemovePopupFromStack(UIPopup& popup, std::string_view categoryName) {
    Of(popup.GetEngine()).GetStack(categoryName).Remove(popup);
}

bool PopupStacks::HasPopupBeingShown() {
    return CurrentActive() > 0;
}

int32_t PopupStacks::CurrentActive() {
    return Current().CountActive();
}

std::vector<std::string> PopupStacks::CategoryNames() {
    return Current().Order();
}

void PopupStacks::OnBackPressed() {
    State& state = Current();
    // Copied, since a popup's hide listener may stack a popup in a new category.
    const std::vector<std::string> names = state.Order();
    for (const std::string& name : names)
        state.GetStack(name).HidePopupOnTop(true);
}
