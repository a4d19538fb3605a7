#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ListViewCell.h"

class GunRowView;
struct GunConfig;

// One row of the gun grid: its slots, in order, each showing one entry.
class GunCellView : public platform::ListViewCell {
public:
    std::vector<GunRowView*> rowViews;

    // Slot i shows entry startingIndex + i, or nothing past the end of the entries.
    void SetData(int32_t startingIndex, const std::vector<const GunConfig*>& data);

    void BindFields(platform::FieldBinder& fields) override;
};
