/*
 * Turns HTML into scene nodes: litehtml parses and lays out, and Container answers its callbacks.
 * Creating the document collects the picture addresses; the owner supplies textures for them, and
 * layOut() then renders at the window's width and draws. Drawing adds boxes and pictures to page_
 * at once but gathers words in runs_, which become texts at the end, above the rest. Pictures have
 * to be supplied before layOut(), because their sizes shape the page. Calling it again builds a
 * new tree from the same document.
 */
#include "engine/media/WebPage.h"

#include <curl/curl.h>
#include <litehtml/litehtml.h>

#include <deque>

#include "engine/base/Utf8.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/LineBreaker.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace html = litehtml;

constexpr int kDefaultFontSize = 22;
constexpr int kLargestFontSize = 200;
constexpr int kBoldWeight = 600;

// The library brings no styles of its own, so these say which elements are blocks and keep the
// head from being shown. They form the master sheet, which the page's own styles override.
constexpr const char* kDefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, header, footer, section, center { display: block }
    head, meta, title, link, style, script { display: none }
    body { margin: 8px }
    p, h1, h2, h3, h4, ul, ol, dl { margin: 0.7em 0 }
    h1 { font-size: 1.6em }
    h2 { font-size: 1.3em }
    h1, h2, h3, h4, b, strong, th { font-weight: bold }
    small { font-size: 0.8em }
    center, th { text-align: center }
    a { color: #0645ad; text-decoration: underline }
    br { display: inline-block }
    img { display: inline-block }
    hr { border-top: 1px solid gray; margin: 0.5em 0 }
    ul, ol, dd { padding-left: 1.5em }
    li { display: list-item }
    table { display: table }
    thead, tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle })";

/// A reference in a scheme that cannot be fetched stays as it is.
std::string resolve(const std::string& base, const std::string& reference) {
    // Setting a second address on the same handle resolves it against the first: c.png after a
    // base whose path is /a/b.html gives /a/c.png.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    char* full = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) {
        return reference;
    }
    // curl allocated the text, so curl_free must release it; the returned string is copied before
    // that happens.
    return std::unique_ptr<char, decltype(&curl_free)>(full, curl_free).get();
}

Color colorOf(html::web_color color) { return {color.red, color.green, color.blue, color.alpha}; }

// Only the space and the controls from tab to carriage return count, so an ideographic space is
// part of a word.
bool isSpace(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }

struct Face {
    int size;
    bool bold;
    bool underlined;

    Font& font() const { return FontCache::getInstance()->getFont(kDefaultFont, static_cast<float>(size)); }
};

/// Words that follow each other on a line and look alike, which become one text.
struct Run {
    std::string text;
    // Points into faces_, a deque, whose entries stay in place as more are added at its end. Faces
    // are compared by this address, not by their contents.
    const Face* face;
    Color color;
    std::string link;
    html::position box;

    // The boxes must touch exactly: one at x 10 that is 30 wide is followed only by one at x 40
    // with the same y. A different color or link starts a new run, since a text has just one of
    // each.
    bool goesOnWith(const Run& next) const {
        return face == next.face && color == next.color && link == next.link && box.y == next.box.y &&
               box.right() == next.box.x;
    }
};

}  // namespace

/// What the layout library measures with and draws on.
class WebPage::Container final : public html::document_container {
public:
    Container(const std::string& source, std::string address) : address_(std::move(address)) {
        // The sheet has to be in the context before the document is made, as styles are applied
        // then. Creation already calls back into this object, to make faces and to note pictures.
        context_.load_master_stylesheet(kDefaultStyles);
        document_ = html::document::createFromUTF8(source.c_str(), this, &context_);
    }

    Node* layOut(Size window, Callback<void(const std::string&)> onLink) {
        // Must be set before media_changed(), which asks get_media_features() for it; there was no
        // window yet when the document was created.
        window_ = window;
        onLink_ = std::move(onLink);
        document_->media_changed();  // Rules for the page's width hold from now on.
        document_->render(static_cast<int>(window.width));
        const html::position all(0, 0, std::max(document_->width(), static_cast<int>(window.width)),
                                 std::max(document_->height(), static_cast<int>(window.height)));
        page_ = create<Node>();
        page_->setContentSize({all.width, all.height});
        document_->draw(0, 0, 0, &all);
        for (const Run& run : std::exchange(runs_, {})) write(run);
        return std::exchange(page_, nullptr);
    }

    std::set<std::string> pictureUrls;
    std::map<std::string, RefPtr<Texture>> pictures;

private:
    // The library counts y downwards from the top, nodes count it upwards from the bottom. With
    // the anchor at the top left, a box at y 50 on a page 600 high goes to y 550.
    Node* place(Node* node, const html::position& box) const {
        node->setAnchorPoint({0, 1});
        node->setPosition({box.x, page_->getContentSize().height - static_cast<float>(box.y)});
        page_->addChild(node);
        return node;
    }

    void fill(const html::position& box, Color color) const {
        if (color.a > 0 && box.width > 0 && box.height > 0)
            place(create<ColorLayer>(color, Size{box.width, box.height}), box);
    }

    void write(const Run& run) const {
        // There is one font for all weights, so bold is an outline of 1 in the text's own color.
        // text_width() does not count it.
        auto* text = create<Text>(run.text, TextStyle{.fontSize = static_cast<float>(run.face->size),
                                                      .color = run.color,
                                                      .outlineColor = run.color,
                                                      .outlineSize = run.face->bold ? 1 : 0});
        place(text, run.box);
        if (run.face->underlined) fill({run.box.x, run.box.bottom() + 1, run.box.width, 2}, run.color);
        makeLink(*text, run.link);
    }

    void makeLink(Widget& widget, const std::string& url) const {
        if (url.empty()) return;
        widget.setTouchEnabled(true);
        // The listener holds copies, so a link does not depend on this Container once it is laid
        // out.
        widget.addTouchEventListener([onLink = onLink_, url](Widget*, TouchEventType type) {
            if (type == TouchEventType::Ended) onLink(url);
        });
    }

    /// Empty where there is no link.
    std::string linkAt(const html::position& box) const {
        // The drawing callbacks do not say which element they are for, so the one under the middle
        // of the box is looked up, and the nearest href from there upwards decides.
        const int x = box.x + box.width / 2;
        const int y = box.y + box.height / 2;
        for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
            if (const char* target = element->get_attr("href")) return resolve(address_, target);
        }
        return {};
    }

    Texture* pictureAt(const std::string& source) const {
        const auto found = pictures.find(resolve(address_, source));
        return found == pictures.end() ? nullptr : found->second.get();
    }

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Only size, boldness and underline are kept of a font. A size of 22 gives a descent of 2,
        // an ascent of 20 and an x-height of 11.
        size = std::clamp(size, 1, kLargestFontSize);
        faces_.push_back({size, weight >= kBoldWeight, (decoration & html::font_decoration_underline) != 0});
        metrics->height = size;
        metrics->descent = size / 8;
        metrics->ascent = size - metrics->descent;
        metrics->x_height = size / 2;
        return faces_.size();
    }

    int text_width(const char* text, html::uint_ptr face) override {
        return static_cast<int>(std::lround(faces_.at(face - 1).font().measure(toUtf32(text))));
    }

    // The library alone would break lines only at spaces and around kanji.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(toUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t character : toUtf32(text)) {
            // A word ends at white space or where a line may break, so a stretch of Japanese can
            // become many short words. The character is added only afterwards and thus begins the
            // next word. Each white space character, a line feed too, is passed on as one plain
            // space.
            if (isSpace(character) || (!word.empty() && mayBreakBetween(word.back(), character))) endWord();
            if (isSpace(character)) {
                onSpace(" ");
            } else {
                word += character;
            }
        }
        endWord();
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr face, html::web_color color,
                   const html::position& box) override {
        const Run word{text, &faces_.at(face - 1), colorOf(color), linkAt(box), box};
        // The box grows along with the text, so that the next word is compared with the new right
        // edge.
        if (runs_.empty() || !runs_.back().goesOnWith(word)) return runs_.push_back(word);
        runs_.back().text += word.text;
        runs_.back().box.width += box.width;
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        // Each marker is a filled box, whatever its kind, so numbers are not written.
        fill(marker.pos, colorOf(marker.color));
    }

    // Addresses are stored resolved, the form in which pictureAt() looks them up.
    void load_image(const char* source, const char*, bool) override { pictureUrls.insert(resolve(address_, source)); }

    void get_image_size(const char* source, const char*, html::size& size) override {
        // A picture that was not supplied measures 0 by 0, so it takes no room unless the page
        // gives it a size.
        const Texture* picture = pictureAt(source);
        size.width = picture ? static_cast<int>(picture->getContentSize().width) : 0;
        size.height = picture ? static_cast<int>(picture->getContentSize().height) : 0;
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        // The color goes down first and the picture over it, drawn once and not repeated. The img
        // elements arrive here too.
        fill(paint.clip_box, colorOf(paint.color));
        Texture* picture = paint.image.empty() ? nullptr : pictureAt(paint.image);
        if (!picture) return;
        const html::position box(paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height);
        // makeLink() needs a Widget, so the sprite sits in one of the same size, anchored at its
        // corner to cover it.
        auto* frame = create<Widget>();
        auto* sprite = create<Sprite>(SpriteFrame(picture));
        frame->setContentSize({box.width, box.height});
        sprite->setContentSize(frame->getContentSize());
        sprite->setAnchorPoint({});
        place(frame, box)->addChild(sprite);
        makeLink(*frame, linkAt(box));
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
        const auto side = [this](const html::border& border, const html::position& strip) {
            // The styles none and hidden come first in the enumeration; each later one, dashed or
            // dotted too, becomes a solid strip.
            if (border.style > html::border_style_hidden) fill(strip, colorOf(border.color));
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void get_client_rect(html::position& client) const override {
        client = html::position(0, 0, static_cast<int>(window_.width), static_cast<int>(window_.height));
    }

    // An inch is 72 points or 96 pixels, so 12 points are 16 pixels. Fractions are dropped: 10
    // points are 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = static_cast<int>(window_.width);
        media.height = media.device_height = static_cast<int>(window_.height);
    }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    // Faces are known by their position, so removing one would shift those after it; they stay as
    // long as the Container.
    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    // The text is left empty, so linked sheets add no rules.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        return nullptr;
    }

    std::string address_;
    /// The library knows a face by its place here, counted from 1.
    std::deque<Face> faces_;
    // Declared before document_, so that it is destroyed after the document that uses it.
    html::context context_;
    html::document::ptr document_;

    Size window_;
    Callback<void(const std::string&)> onLink_;
    Node* page_ = nullptr;
    std::vector<Run> runs_;
};

WebPage::WebPage(const std::string& html, std::string address)
    : container_(std::make_unique<Container>(html, std::move(address))) {}

WebPage::~WebPage() = default;

const std::set<std::string>& WebPage::getPictureUrls() const { return container_->pictureUrls; }

// The key has to be one of getPictureUrls(), letter for letter. The picture shows from the next
// layOut() on.
void WebPage::supplyPicture(const std::string& url, Image image) {
    container_->pictures[url] = makeRef<Texture>(std::move(image));
}

Node* WebPage::layOut(Size window, Callback<void(const std::string&)> onLink) {
    return container_->layOut(window, std::move(onLink));
}

}  // namespace engine
