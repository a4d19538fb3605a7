#pragma once

#include <string>

#include "core/GameConstants.h"
#include "data/GameDataController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ListView.h"
#include "platform/ui/UIButton.h"
#include "views/GunCellView.h"
#include "views/GunRowView.h"
#include "views/ScreensFixture.h"
#include "views/SelectGunViewController.h"

// The whole app past its loading view, with helpers to reach the gun grid's rows and slots and
// to click the controls in them as a finger would.
class GridFixture : public ScreensFixture {
protected:
    SelectGunViewController& Grid() {
        return *View(GameConstants::SELECT_GUN_VIEW_NAME).GetComponent<SelectGunViewController>();
    }
    platform::ListView& List() { return *Grid().scroller; }

    // Fills the grid with the guns of the type and shows it, as the mode view does.
    void OpenGrid(GunType type) {
        Grid().Init(type);
        View(GameConstants::SELECT_MODE_VIEW_NAME).Hide(platform::Transition::Instant);
        View(GameConstants::SELECT_GUN_VIEW_NAME).Hide(platform::Transition::Instant);
        View(GameConstants::SELECT_GUN_VIEW_NAME).Show();
        Frames(kSettleFrames);
    }

    GunCellView* Row(int32_t row) { return dynamic_cast<GunCellView*>(List().CellAt(row)); }
    GunRowView& Slot(int32_t row, size_t slot) {
        GunCellView* cell = Row(row);
        EXPECT_NE(cell, nullptr) << "row " << row << " is not bound";
        return *cell->rowViews.at(slot);
    }

    static void Click(platform::UISelectable& control) {
        control.PointerDown();
        control.PointerUp(true);
    }

    bool Unlocked(int32_t gunId) { return Service<GameDataController>().IsGunUnlocked(gunId); }
};
