#pragma once

#include <cstdint>

namespace platform {

class ListView;
class ListViewCell;

// What a list asks about its rows. GetCellView fills a cell for the row, as a rule one the list
// gave out through its own GetCellView; the list sizes and places it.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;

    virtual int32_t GetNumberOfCells(ListView& listView) = 0;
    // The row's height in reference pixels.
    virtual float GetCellViewSize(ListView& listView, int32_t dataIndex) = 0;
    // cellIndex is the row's place in the list, the same as dataIndex (the list does not loop).
    virtual ListViewCell* GetCellView(ListView& listView, int32_t dataIndex, int32_t cellIndex) = 0;
};

}  // namespace platform
