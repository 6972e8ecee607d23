#pragma once

#include <memory>

#include "platform/device/Device.h"

namespace tavik {

/// The Linux desktop: links open in the browser, sharing copies to the clipboard, the gallery is the pictures folder,
/// a game controller does the vibrating, and there is no advertising identifier.
std::unique_ptr<Device> MakeDesktopDevice();

}  // namespace tavik
