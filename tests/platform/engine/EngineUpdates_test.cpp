#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Counts its updates; the test switches them on and off as a component does from its handlers.
class Counter : public Component {
public:
    int updates = 0;
    std::function<void(Counter&)> onUpdate;

    void Want(bool wanted) { WantUpdates(wanted); }

protected:
    void OnUpdate(float) override {
        ++updates;
        if (onUpdate)
            onUpdate(*this);
    }
};

class EngineUpdatesTest : public ::testing::Test {
protected:
    EngineUpdatesTest() {
        engine.Tick(1.0 / 60);  // the first activation: updates start from the next frame
    }

    // The updates one frame runs.
    int Frame() {
        const int before = counter.updates;
        engine.Tick(1.0 / 60);
        return counter.updates - before;
    }

    Engine engine;
    Counter& counter = engine.CreateObject("counter").AddComponent<Counter>();
};

TEST_F(EngineUpdatesTest, SwitchingUpdatesOffAndOnNeverUpdatesTwiceAFrame) {
    // What is asked for before each frame, and the updates that frame runs.
    struct Step {
        std::vector<bool> asks;
        int updates;
    };
    struct Case {
        const char* name;
        std::vector<Step> frames;
    };
    const Case cases[] = {
        {"switched on", {{{true}, 1}, {{}, 1}, {{}, 1}}},
        {"off and on within a frame", {{{true}, 1}, {{false, true}, 1}, {{}, 1}, {{}, 1}}},
        {"off and on twice within a frame",
         {{{true}, 1}, {{false, true, false, true}, 1}, {{}, 1}}},
        {"on, off and on before the first update", {{{true, false, true}, 1}, {{}, 1}}},
        {"off in one frame, on in the next", {{{true}, 1}, {{false}, 0}, {{true}, 1}, {{}, 1}}},
        {"off, on and off within a frame", {{{true}, 1}, {{false, true, false}, 0}, {{}, 0}}},
        {"off after off and on", {{{true}, 1}, {{false, true}, 1}, {{false}, 0}, {{true}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter.Want(false);
        Frame();  // drops the entry of the case before
        for (size_t i = 0; i < c.frames.size(); ++i) {
            for (const bool ask : c.frames[i].asks)
                counter.Want(ask);
            EXPECT_EQ(Frame(), c.frames[i].updates) << "frame " << i;
        }
    }
}

TEST_F(EngineUpdatesTest, SwitchingOffAndOnFromItsOwnUpdateKeepsOneUpdateAFrame) {
    counter.Want(true);
    counter.onUpdate = [](Counter& self) {
        self.Want(false);
        self.Want(true);
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(), 1) << "frame " << i;
}

}  // namespace
}  // namespace platform
