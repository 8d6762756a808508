#pragma once
// The pictures built into the program (resources/, embedded by velmora_embed).
#include <string_view>

namespace velmora::artwork {

extern const std::string_view kWindowIcon;         // 32 x 32, 256 colours; also the tray icon
extern const std::string_view kSplashPicture;      // JPEG, 512 x 384
extern const std::string_view kStatusLinePicture;  // 24-bit BMP, 226 x 28

}  // namespace velmora::artwork
