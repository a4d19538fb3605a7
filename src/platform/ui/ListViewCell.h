#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

struct Prefab;

// The root component of a list row's template: the list keeps cells made from a template and
// hands a scrolled-out one back when its delegate asks for a cell of that template again. An
// app's row component derives from it.
class ListViewCell : public Component {
public:
    // The row it shows, or -1 while it waits for reuse.
    int32_t DataIndex() const { return _dataIndex; }
    const Prefab* Template() const { return _template; }

private:
    friend class ListView;
    const Prefab* _template = nullptr;
    int32_t _dataIndex = -1;
};

}  // namespace platform
