#include "views/GunCellView.h"

#include "platform/assets/FieldBinder.h"
#include "views/GunRowView.h"

void GunCellView::BindFields(platform::FieldBinder& fields) {
    fields.Bind("rowViews", rowViews);
}

void GunCellView::SetData(int32_t startingIndex, const std::vector<const GunConfig*>& data) {
    for (size_t i = 0; i < rowViews.size(); ++i) {
        const size_t position = static_cast<size_t>(startingIndex) + i;
        rowViews[i]->SetData(position < data.size() ? data[position] : nullptr);
    }
}
