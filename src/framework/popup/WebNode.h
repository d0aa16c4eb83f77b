#pragma once

#include "framework/base/Owners.h"

namespace engine {
class WebView;
}

namespace Common::WebView {

/// A web page inside the game.
class WebNode : public Scenes::BaseNode {
public:
    static WebNode* createNode() { return engine::create<WebNode>(); }
    /// A node that loads the address and fills `place`. A null place leaves it without a parent.
    static WebNode* createIn(Node* place, const std::string& url);

    WebNode();

    void loadURL(const std::string& url);
    void stopLoading();
    bool getLoading() const { return loading_; }

    void setContentSize(engine::Size size) override;
    void cleanup() override;

private:
    bool onWebViewShouldStartLoading();
    void onWebViewDidFinishLoading();
    void onWebViewDidFailLoading() { onWebViewDidFinishLoading(); }
    static void onCallbackJs(const std::string& url);

    engine::WebView* webView_;
    bool loading_ = false;
};

/// The address of a path on the game's web site.
std::string siteUrl(const std::string& path);
/// The same for the path that a server constant such as "url.help" holds.
std::string siteUrlOfConstant(const std::string& key);

}  // namespace Common::WebView
