/*
 * Reaches the widget behind a backend by casting across to its holder base, and throws if there is
 * none.
 */
#include "QtWidgetHolder.h"

#include <stdexcept>

#include "WidgetBackend.h"

namespace toolkit {

QWidget* WidgetOf(const WidgetBackend& backend) {
    const auto* holder = dynamic_cast<const QtWidgetHolder*>(&backend);
    if (holder == nullptr) throw std::logic_error("a control of another backend");
    return holder->Widget();
}

}  // namespace toolkit
