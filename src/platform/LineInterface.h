/*
 * Declares posting calls that keep no state and return nothing, so a caller can't learn from them
 * whether a post succeeded.
 */
#pragma once

#include <string>

/// Posts through the LINE app.
class LineInterface {
public:
    static void postImg(const std::string& imagePath);
    static void postMsg(const std::string& text);
    static void postTwitterImgAndMsg(const std::string& imagePath, const std::string& text);
    static void postFacebookImgAndMsg(const std::string& imagePath, const std::string& text);
};
