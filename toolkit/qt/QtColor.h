/*
 * Gives the palette role that stands for a layer colour.
 */
#pragma once

#include <QPalette>

#include "toolkit/TColor.h"

namespace toolkit {

QPalette::ColorRole PaletteRoleOf(TColor color);

}  // namespace toolkit
