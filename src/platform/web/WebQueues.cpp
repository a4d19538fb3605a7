#include "platform/web/WebQueues.h"

#include "platform/engine/Engine.h"
#include "platform/messaging/IMessageHub.h"
#include "platform/storage/SaveStore.h"

namespace platform {

WebQueues::WebQueues(Engine& engine) : _engine(engine) {
    _engine.AddFrameSystem(*this);
}

WebQueues::~WebQueues() {
    _engine.RemoveFrameSystem(*this);
}

void WebQueues::Render(Engine& engine) {
    if (auto* hub = engine.GetServices().TryResolve<IMessageHub>())
        hub->Flush();
    if (auto* store = engine.GetBackends().TryResolve<SaveStore>())
        store->Flush();
}

}  // namespace platform
