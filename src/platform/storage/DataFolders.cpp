#include "platform/storage/DataFolders.h"

#include <glib.h>

namespace tavik {

namespace fs = std::filesystem;

DataFolders DataFolders::OfUser() {
    return {fs::path(g_get_user_data_dir()) / "tavik", fs::path(g_get_user_cache_dir()) / "tavik",
            fs::path(g_get_user_state_dir()) / "tavik"};
}

DataFolders DataFolders::Within(const fs::path& folder) {
    // The keyring files its entries under this path, so it must not depend on how the folder was named.
    std::error_code error;
    fs::path data = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error) data = folder;
    if (!data.has_filename()) data = data.parent_path();
    return {data, data / "cache", data};
}

}  // namespace tavik
