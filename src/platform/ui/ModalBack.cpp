#include "platform/ui/ModalBack.h"

namespace platform {

void ModalBack::OnEnabled() {
    _connection =
        BackButton::Of(GetEngine())
            .Connect([handler = _handler](const BackSignal&) { handler(); }, BackStream::Modal);
}

}  // namespace platform
