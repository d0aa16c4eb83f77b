/*
 * Passes image paths and texts to one Java class, whose methods are found by name, so the strings
 * here must match Java's spelling.
 */
#include "platform/LineInterface.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kLine;

void LineInterface::postImg(const std::string& imagePath) { Java::call(kLine, "postImg", imagePath); }

void LineInterface::postMsg(const std::string& text) { Java::call(kLine, "postMsg", text); }

// Goes through `kLine` too, not through `kTwitter`.
void LineInterface::postTwitterImgAndMsg(const std::string& imagePath, const std::string& text) {
    Java::call(kLine, "postTwitterImgAndMsg", imagePath, text);
}

void LineInterface::postFacebookImgAndMsg(const std::string& imagePath, const std::string& text) {
    Java::call(kLine, "postFacebookImgAndMsg", imagePath, text);
}
