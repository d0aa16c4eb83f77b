#pragma once

#include <memory>

#include "engine/ui/ScrollView.h"

namespace engine {

class WebPage;
struct HttpResponse;

/// Fetches a web page with its pictures, shows it to be scrolled, and follows its links. It runs no scripts.
class WebView : public ScrollView {
public:
    WebView();
    ~WebView() override;

    /// The former page stays until the new one is whole.
    void loadURL(const std::string& url);
    void loadHTMLString(const std::string& html, const std::string& baseUrl = {});
    /// Drops the load under way, which then reports nothing.
    void stopLoading() { ++load_; }

    /// Shrinks a page that is wider than the view.
    void setScalesPageToFit(bool scales) { scalesToFit_ = scales; }
    /// A link that starts with this scheme goes to `onJSCallback` and is not loaded.
    void setJavascriptInterfaceScheme(std::string scheme) { scheme_ = std::move(scheme); }

    /// When it is set and answers false, the address is not loaded.
    Callback<bool(const std::string& url)> onShouldStartLoading;
    Callback<void(const std::string&url)> onDidFinishLoading, onDidFailLoading, onJSCallback;

protected:
    void onResized() override;

private:
    void fetch(const std::string& url, Callback<void(const HttpResponse&)> then);
    void finish(std::shared_ptr<WebPage> page, const std::string& url);
    void show(std::shared_ptr<WebPage> page);
    void layOutPage();
    void follow(const std::string& url);

    std::shared_ptr<WebPage> page_;
    std::string scheme_;
    /// Counts the loads, so that answers to an earlier one can be told apart.
    unsigned load_ = 0;
    bool scalesToFit_ = false;
};

}  // namespace engine
