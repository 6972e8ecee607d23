#pragma once

#include <memory>

#include "base/Json.h"
#include "platform/storage/DataFolders.h"

namespace tavik {

class Application;
class Device;
class SecureStore;

/// What differs between the game on a desktop and the game in a test.
struct Installation {
    DataFolders Folders;
    /// Members that replace those of the packaged settings.
    Json Settings;
    std::shared_ptr<tavik::Device> Device;
    /// A file in the data folder when left empty.
    std::shared_ptr<SecureStore> Secrets;
};

/// Makes an application the game: gives it its storage, its device, its services and its scenes. The caller provides
/// the network, and a display and a mixer if it wants them, and then loads `scenes::kStart`.
void InstallGame(Application& app, Installation installation);

}  // namespace tavik
