/*
 * Loads a page in steps and shows it once its pictures have been answered. loadURL() fetches the
 * text and hands it to loadHTMLString(), which fetches the pictures into a WebPage; show() then
 * lays it out as the scrolled content. Both loading methods raise load_, and fetch() drops an
 * answer when the count has changed since its request, so requests need no cancelling.
 */
#include "engine/media/WebView.h"

#include "engine/media/WebPage.h"
#include "engine/services/HttpClient.h"

namespace engine {
namespace {

constexpr const char* kErrorPage =
    "<center style='margin-top: 6em; color: gray'>ページを表示できませんでした。</center>";

}  // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::loadURL(const std::string& url) {
    // A refused address leaves the load under way untouched, as the count is raised only
    // afterwards.
    if (onShouldStartLoading && !onShouldStartLoading(url)) return;
    stopLoading();
    fetch(url, [this, url](const HttpResponse& response) {
        if (response.isSucceeded()) return loadHTMLString(response.body, url);
        show(std::make_shared<WebPage>(kErrorPage, url));
        onDidFailLoading(url);
    });
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl) {
    stopLoading();
    const auto page = std::make_shared<WebPage>(html, baseUrl);
    const auto& pictures = page->getPictureUrls();
    if (pictures.empty()) return finish(page, baseUrl);

    // Answers come in the order of their requests.
    for (const std::string& url : pictures) {
        fetch(url, [this, page, url, baseUrl, isLast = url == *pictures.rbegin()](const HttpResponse& response) {
            // A picture that cannot be decoded stays blank and does not hold up the page.
            if (auto image = Image::decode(response.body)) page->supplyPicture(url, *std::move(image));
            if (isLast) finish(page, baseUrl);
        });
    }
}

void WebView::onResized() {
    ScrollView::onResized();
    layOutPage();
}

void WebView::fetch(const std::string& url, Callback<void(const HttpResponse&)> then) {
    HttpClient::getInstance()->send(HttpRequest::get(url),
                                    whileAlive(this, [this, load = load_, then](const HttpResponse& response) {
                                        if (load == load_) then(response);
                                    }));
}

void WebView::finish(std::shared_ptr<WebPage> page, const std::string& url) {
    show(std::move(page));
    onDidFinishLoading(url);
}

void WebView::show(std::shared_ptr<WebPage> page) {
    page_ = std::move(page);
    layOutPage();
    jumpToTop();
}

void WebView::layOutPage() {
    const Size view = getContentSize();
    if (!page_ || view.width < 1) return;
    Node* content = page_->layOut(view, whileAlive(this, [this](const std::string& url) { follow(url); }));
    // A page 800 wide in a view of 400 gets the scale 0.5; a narrower one is not enlarged.
    if (scalesToFit_) content->setScale(std::min(1.0f, view.width / content->getContentSize().width));
    const Size size = content->getBoundingBox().size;

    removeAllChildren();
    // One unit of slack keeps a rounding difference from allowing sideways scrolling.
    setDirection(size.width > view.width + 1 ? Direction::Both : Direction::Vertical);
    setInnerContainerSize(size);
    // Keeps the page at the top when the container is taller than it.
    content->setPositionY(getInnerContainerSize().height - size.height);
    addChild(content);
}

void WebView::follow(const std::string& url) {
    // With the colon added, the scheme app matches app:close but not apple:x.
    if (!scheme_.empty() && url.starts_with(scheme_ + ":")) return onJSCallback(url);
    loadURL(url);
}

}  // namespace engine
