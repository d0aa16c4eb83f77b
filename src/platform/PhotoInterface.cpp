#include "platform/PhotoInterface.h"

#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kPhoto;

void PhotoInterface::saveImageToPhotosAlbum(const std::string& imagePath) {
    // The Java method returns nothing: it fails by throwing.
    completeCallback(Java::call(kPhoto, "saveImageToPhotosAlbum", imagePath) ? kSaved : kFailed);
}

void PhotoInterface::saveFile(const std::string& text) { Java::call(kPhoto, "saveTxt", text); }
