#pragma once

#include "framework/popup/PopupNode.h"
#include "framework/popup/WebNode.h"

namespace Scenes {

using Common::WebView::siteUrl;
using Common::WebView::siteUrlOfConstant;

struct PopupWebModel : Model {
    std::string urlString;
    std::string title;
};

class PopupWebView : public View<PopupWebModel> {
public:
    /// Builds the popup and the page in it.
    void loadWebNode();

    Callback<> closeCallback;
};

/// A large popup that shows a web page.
class PopupWebLayer : public LayerTriad<PopupWebLayer, PopupWebModel, PopupWebView> {
public:
    /// An empty title hides the title area.
    void setup(const std::string& url, const std::string& title);
    /// Null before `setup`.
    PopupNode* getPopup() const { return probe<PopupNode>(this, getClassName()); }
    /// Once the popup has closed, runs `closeCallback` and leaves the scene.
    void closePopup();

    Callback<> closeCallback;
};

/// A large popup without decorations, for content that holds a web page.
PopupNode* createWebFrame(Node* content, const std::string& title);

}  // namespace Scenes
