#pragma once

namespace ui {

// The English texts around a copy to a drive, shared by the window and the terminal.
inline constexpr const char* kWritingCaption = "Writing onto Media";
inline constexpr const char* kWritingFailedText = "Media writing could not be completed.";

}  // namespace ui
