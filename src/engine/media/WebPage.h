#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace engine {

/// An HTML document that lays itself out as nodes: texts, pictures, filled boxes and links.
///
/// It has one typeface and square corners, and reads only the styles that are written in the document.
class WebPage {
public:
    /// `address` is what relative addresses start from.
    WebPage(const std::string& html, std::string address);
    ~WebPage();

    /// The full addresses of the pictures that it shows. Those that are never supplied stay blank.
    const std::set<std::string>& getPictureUrls() const;
    void supplyPicture(const std::string& url, Image image);

    /// A node at least as large as the window. A tap on a link reports its full address.
    Node* layOut(Size window, Callback<void(const std::string&)> onLink);

private:
    class Container;
    std::unique_ptr<Container> container_;
};

}  // namespace engine
