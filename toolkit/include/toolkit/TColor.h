#pragma once

namespace toolkit {

// The system colours the program uses; each backend maps them to the desktop's palette.
enum class TColor { clBtnFace, clWindow, clWindowText };

}  // namespace toolkit
