#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

/// Saves to the phone's photo album.
class PhotoInterface : public engine::Singleton<PhotoInterface> {
public:
    static constexpr int kFailed = 0;
    static constexpr int kSaved = 1;

    /// Reports to `completeCallback` before it returns.
    void saveImageToPhotosAlbum(const std::string& imagePath);
    void saveFile(const std::string& text);

    engine::Callback<void(int result)> completeCallback;
};
