/*
 * Maps the layer's named colours to palette roles, so the theme supplies the shade; other values
 * become Window.
 */
#include "QtColor.h"

namespace toolkit {

QPalette::ColorRole PaletteRoleOf(TColor color) {
    switch (color) {
        case TColor::clBtnFace:
            return QPalette::Button;
        case TColor::clWindow:
            return QPalette::Base;
        case TColor::clWindowText:
            return QPalette::WindowText;
    }
    return QPalette::Window;
}

}  // namespace toolkit
