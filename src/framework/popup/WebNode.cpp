/*
 * Wraps the engine's web view in a node that can be placed, sized and removed like others. The
 * view's loading events keep `loading_` up to date, and the end of a load, good or bad, also
 * decides whether a scroll bar is needed. Calls from the page's script arrive at `onCallbackJs`,
 * which can open one outside page. The two free functions build addresses on the game's site.
 */
#include "framework/popup/WebNode.h"

#include "data/master/MConstant.h"
#include "engine/media/WebView.h"
#include "engine/scene/Application.h"
#include "framework/base/Widgets.h"
#include "net/HttpRequestCommon.h"
#include "util/Settings.h"

namespace Common::WebView {
namespace {

constexpr engine::Vec2 kShareOfWindow{0.95f, 0.75f};
// `kOpenOutsidePage` must begin with this scheme, or the page's call would not match it.
constexpr const char* kScheme = "mewlark";
constexpr const char* kOpenOutsidePage = "mewlark://openUrl";
constexpr const char* kOutsidePage = "/sp/shikin/index.html";
constexpr engine::Color kScrollBarColor{217, 164, 104};

}  // namespace

WebNode::WebNode() : webView_(engine::create<engine::WebView>()) {
    // With a zero anchor and the same size as this node, the web view covers the node exactly.
    webView_->setAnchorPoint({});
    webView_->setScalesPageToFit(true);
    webView_->setJavascriptInterfaceScheme(kScheme);
    webView_->loadScrollBarTexture("Img/Common/scroll_thumb.png");
    webView_->setScrollBarColor(kScrollBarColor);
    webView_->onShouldStartLoading = [this](const std::string&) { return onWebViewShouldStartLoading(); };
    webView_->onDidFinishLoading = [this](const std::string&) { onWebViewDidFinishLoading(); };
    webView_->onDidFailLoading = [this](const std::string&) { onWebViewDidFailLoading(); };
    webView_->onJSCallback = &onCallbackJs;
    addChild(webView_);

    const engine::Vec2 corner = Scenes::winSize().at(kShareOfWindow);
    // Needs `webView_`, since it resizes that too. A window of 1000 by 800 gives a page of 950 by
    // 600.
    WebNode::setContentSize({corner.x, corner.y});
}

WebNode* WebNode::createIn(Node* place, const std::string& url) {
    WebNode* node = createNode();
    node->setAnchorPoint(engine::kAnchorCenter);
    node->loadURL(url);
    if (place) {
        // Replaces the share of the window that the constructor chose.
        node->setContentSize(place->getContentSize());
        node->setPosition(place->getContentSize().center());
        place->addChild(node);
    }
    return node;
}

void WebNode::loadURL(const std::string& url) {
    // `loading_` is set by the view's start event, not here, so `getLoading` may still be false
    // just after this call.
    if (loading_) stopLoading();
    webView_->loadURL(url);
}

void WebNode::stopLoading() {
    webView_->stopLoading();
    loading_ = false;
}

void WebNode::setContentSize(engine::Size size) {
    BaseNode::setContentSize(size);
    webView_->setContentSize(size);
}

void WebNode::cleanup() {
    stopLoading();
    BaseNode::cleanup();
}

bool WebNode::onWebViewShouldStartLoading() {
    loading_ = true;
    // Lets every address load; the caller drops the address without looking at it.
    return true;
}

void WebNode::onWebViewDidFinishLoading() {
    loading_ = false;
    // A page 900 high in a node 600 high gets the bar; one of 600 or less does not. Resizing the
    // node later does not repeat this test.
    webView_->setScrollBarEnabled(webView_->getInnerContainerSize().height > getContentSize().height);
}

void WebNode::onCallbackJs(const std::string& url) {
    // The whole address must match; a call with anything added is ignored.
    if (url == kOpenOutsidePage)
        engine::Host::current().openUrl(Util::Settings::current().outsidePageHost + kOutsidePage);
}

// Joins the two as they are, so any slash between them must come from one of them.
std::string siteUrl(const std::string& path) { return Network::HttpRequestCommon::getInstance()->getWebUrl() + path; }

std::string siteUrlOfConstant(const std::string& key) {
    return siteUrl(DataBase::MConstantDao::getInstance()->getStringValue(key));
}

}  // namespace Common::WebView
