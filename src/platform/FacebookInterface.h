#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

/// Posts a photo to Facebook.
class FacebookInterface : public engine::Singleton<FacebookInterface> {
public:
    static constexpr int kPosted = 1;

    void sendMessageWithImage(const std::string& imagePath, const std::string& text);

    /// Runs on the main thread whenever the post is confirmed, which may be long after the screen has gone.
    engine::Callback<void(int result)> completeCallback;
};
