/*
 * Turns the layer's font description into a Qt font.
 */
#pragma once

#include <QFont>

#include "toolkit/TFont.h"

namespace toolkit {

QFont ToQFont(const TFont& font);

}  // namespace toolkit
