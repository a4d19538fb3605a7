/*
 * Connects the engine to a Java VM in both directions. Calls to Java go through bound classes, one
 * of which is handed to the backend options; callbacks from Java come in through two sinks that
 * reach the engine by a shared, locked link. Connect must run before the options are given to
 * RegisterBackends, which moves the Java class out of them. The destructor cuts the link, after
 * which late callbacks do nothing.
 */
#include "root/JavaLayer.h"

#include <mutex>
#include <optional>
#include <vector>

#include "bridge/VornConstants.h"
#include "platform/device/DeepLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameSystem.h"
#include "platform/jni/JniJavaClass.h"
#include "platform/jni/NativeMessages.h"
#include "platform/scene/Services.h"
#include "root/Backends.h"

namespace {

constexpr std::string_view CALLBACK_QUEUE_CLASS = "com.vorn.lib.CallbackQueue";

}  // namespace

// What the Java threads reach the engine through. The sinks hold it, not the engine, so that a
// callback arriving while the app shuts down finds the engine gone instead of destroyed.
struct JavaLayer::EngineLink {
    // Guards the engine pointer and is held for as long as a sink uses the engine, so the
    // destructor cannot finish in the middle of a callback.
    std::mutex mutex;
    platform::Engine* engine = nullptr;
};

// Makes a frame wait for a call into Java before its update. Connect creates it only for
// JavaAnswers::ByTheNextFrame.
class JavaLayer::AnswerBarrier final : public platform::FrameSystem {
public:
    AnswerBarrier(platform::Engine& engine, JavaVM* vm)
        : _engine(engine), _queue(vm, CALLBACK_QUEUE_CLASS) {
        // Joins the engine in the constructor's body, when the queue class has already been
        // constructed for BeforeUpdate to use.
        _engine.AddFrameSystem(*this);
    }
    ~AnswerBarrier() override { _engine.RemoveFrameSystem(*this); }
    AnswerBarrier(const AnswerBarrier&) = delete;
    AnswerBarrier& operator=(const AnswerBarrier&) = delete;

    // The frame's update goes on only after this call has returned, so a slow return holds up the
    // whole frame.
    void BeforeUpdate(platform::Engine&) override { _queue.CallStatic("AwaitAppIdle", {}); }

private:
    platform::Engine& _engine;
    platform::JniJavaClass _queue;
};

JavaLayer::JavaLayer(platform::Engine& engine) : _link(std::make_shared<EngineLink>()) {
    _link->engine = &engine;
}

platform::Result<std::unique_ptr<JavaLayer>> JavaLayer::Connect(platform::Engine& engine,
                                                                JavaVM* vm, JavaAnswers answers,
                                                                BackendOptions& options) {
    using Made = platform::Result<std::unique_ptr<JavaLayer>>;
    if (vm == nullptr)
        return Made::Fail("there is no Java VM");
    if (!platform::NativeMessages::Register(vm)) {
        return Made::Fail("the Java layer has no class " +
                          std::string(platform::NativeMessages::CLASS_NAME));
    }
    // From here on a failed return destroys the layer, and its destructor takes the sinks out
    // again.
    std::unique_ptr<JavaLayer> layer(new JavaLayer(engine));
    if (answers == JavaAnswers::ByTheNextFrame)
        layer->_barrier = std::make_unique<AnswerBarrier>(engine, vm);

    // The sinks are in place before the bridge class is bound: binding it runs its static
    // initialiser, which may already answer (the first network state).
    const std::shared_ptr<EngineLink> link = layer->_link;
    // The sink copies the shared pointer, so the link and its mutex outlive the layer if a
    // callback is still running.
    platform::SetNativeMessageSink([link](std::string object, std::string method,
                                          std::string text) {
        const std::lock_guard lock(link->mutex);
        if (link->engine)
            link->engine->SendNamedMessage(std::move(object), std::move(method), std::move(text));
    });
    platform::SetNativeDeepLinkSink([link](std::string url) {
        const std::lock_guard lock(link->mutex);
        if (!link->engine)
            return;
        platform::Engine& target = *link->engine;
        // The link is opened on the main thread, not on the thread that delivered it. The address
        // is moved into the task, which therefore owns its text.
        target.PostToMainThread([&target, url = std::move(url)] {
            // Looked up when the task runs, not when it is posted; if no DeepLinks is registered
            // by then, the address is dropped.
            if (auto* const deepLinks = target.GetBackends().TryResolve<platform::DeepLinks>())
                deepLinks->Open(url);
        });
    });

    auto javaClass =
        std::make_unique<platform::JniJavaClass>(vm, VornConstants::ANDROID_BRIDGE_CLASS);
    if (!javaClass->IsBound()) {
        return Made::Fail("the Java layer has no class " +
                          std::string(VornConstants::ANDROID_BRIDGE_CLASS));
    }
    // The same class is bound a second time because the first binding is given away with the
    // options, while this one stays with the layer for SendFromJava and OpenDeepLinkFromJava.
    layer->_desktopBridge =
        std::make_unique<platform::JniJavaClass>(vm, VornConstants::ANDROID_BRIDGE_CLASS);
    // The options change only once nothing can fail any more, so a caller whose connection failed
    // still has them as they were. On success "android" replaces any bridge named before.
    options.javaClass = std::move(javaClass);
    options.bridge = "android";
    return Made::Ok(std::move(layer));
}

// The sinks go first, then the pointer is cleared under the lock: a callback already inside
// finishes, and one still waiting for the lock finds null. The engine must still be alive here,
// because the barrier removes itself from it when the members are destroyed.
JavaLayer::~JavaLayer() {
    platform::SetNativeMessageSink({});
    platform::SetNativeDeepLinkSink({});
    const std::lock_guard lock(_link->mutex);
    _link->engine = nullptr;
}

// Starts on the Java side instead of calling the engine directly. Both strings are wrapped in
// filled optionals, so an empty text is still passed as a value and not as an absent one.
void JavaLayer::SendFromJava(const std::string& method, const std::string& text) {
    const std::vector<platform::JavaArg> args{std::optional<std::string>(method),
                                              std::optional<std::string>(text)};
    _desktopBridge->CallStatic("DeliverCallback", args);
}

void JavaLayer::OpenDeepLinkFromJava(const std::string& url) {
    const std::vector<platform::JavaArg> args{std::optional<std::string>(url)};
    _desktopBridge->CallStatic("DeliverDeepLink", args);
}
