#include "platform/render/HitTargets.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/CanvasGroup.h"
#include "platform/render/CanvasScene.h"
#include "platform/render/Graphic.h"
#include "platform/render/RectMask.h"
#include "platform/ui/UITestScene.h"

namespace platform {
namespace {

// The kept lists must answer every point as a full walk of the scene does, after any change.
class HitTargetsTest : public ::testing::Test {
protected:
    HitTargetsTest() {
        back = &scene.MakeCanvas("back", 0);
        front = &scene.MakeCanvas("front", 3);
        wide = &scene.MakeBox("wide", *back, {0, 0}, {800, 800});
        left = &scene.MakeBox("left", *wide, {-150, 0}, {300, 300});
        right = &scene.MakeBox("right", *back, {150, 0}, {300, 300});
        nested = &scene.MakeCanvas("nested", 0, back);
        scene.MakeBox("nestedBox", *nested, {0, 150}, {200, 200});
        scene.MakeBox("frontBox", *front, {0, -300}, {200, 200});
    }

    static std::string Name(const Graphic* graphic) {
        return graphic ? graphic->GetGameObject().Name() : "none";
    }

    // Every disagreement with the full walk over a grid of points covering the boxes.
    std::vector<std::string> Disagreements() {
        std::vector<std::string> found;
        CanvasScene walk;
        walk.Collect(scene.engine);
        for (int x = -450; x <= 450; x += 50) {
            for (int y = -450; y <= 450; y += 50) {
                const Vec2 screen =
                    UITestScene::Screen({static_cast<float>(x), static_cast<float>(y)});
                const CanvasScene::Element* expected = walk.HitTest(screen);
                const HitTargets::Hit hit = HitTargets::Of(scene.engine).At(screen);
                const std::string want = expected ? Name(expected->graphic) : "none";
                const bool wantInteractable = expected && expected->interactable;
                if (Name(hit.graphic) != want ||
                    (hit.graphic && hit.interactable != wantInteractable)) {
                    std::ostringstream line;
                    line << "(" << x << ", " << y << "): " << Name(hit.graphic) << " instead of "
                         << want;
                    found.push_back(line.str());
                }
            }
        }
        return found;
    }

    UITestScene scene;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    GameObject* wide = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* nested = nullptr;
};

TEST_F(HitTargetsTest, AgreesWithAFullWalkAfterEachChange) {
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"as built", [] {}},
        {"a child added under an early object",
         [&] {
             scene.MakeBox("leftChild", *left, {0, 50}, {100, 100});
         }},
        {"a subtree switched off", [&] { wide->SetActive(false); }},
        {"and on again", [&] { wide->SetActive(true); }},
        {"a graphic disabled", [&] { right->GetComponent<Image>()->SetEnabled(false); }},
        {"and enabled again", [&] { right->GetComponent<Image>()->SetEnabled(true); }},
        {"no raycast target", [&] { right->GetComponent<Image>()->SetRaycastTarget(false); }},
        {"a raycast target again", [&] { right->GetComponent<Image>()->SetRaycastTarget(true); }},
        {"moved under an object drawn earlier", [&] { right->SetParent(left); }},
        {"moved to another canvas", [&] { right->SetParent(front); }},
        {"a nested canvas sorting on its own",
         [&] {
             nested->GetComponent<Canvas>()->overrideSorting = true;
             nested->GetComponent<Canvas>()->sortingOrder = 5;
         }},
        {"sorting orders swapped",
         [&] {
             back->GetComponent<Canvas>()->sortingOrder = 9;
             front->GetComponent<Canvas>()->sortingOrder = 1;
         }},
        {"a group that lets the finger through",
         [&] { wide->AddComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"a group that is not interactable",
         [&] {
             wide->GetComponent<CanvasGroup>()->blocksRaycasts = true;
             wide->GetComponent<CanvasGroup>()->interactable = false;
         }},
        {"a mask clipping a subtree", [&] { left->AddComponent<RectMask>(); }},
        {"a canvas added above graphics", [&] { wide->AddComponent<Canvas>().sortingOrder = 20; }},
        {"a canvas component destroyed",
         [&] {
             scene.engine.Destroy(*front->GetComponent<Canvas>());
             scene.Tick();
         }},
        {"a canvas object destroyed",
         [&] {
             scene.engine.Destroy(*nested);
             scene.Tick();
         }},
        {"a new root canvas",
         [&] {
             GameObject& late = scene.MakeCanvas("late", 2);
             scene.MakeBox("lateBox", late, {-300, -300}, {300, 300});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Twice: once as the change left the lists, once as the query left them.
        EXPECT_EQ(Disagreements(), std::vector<std::string>{});
        EXPECT_EQ(Disagreements(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace platform
