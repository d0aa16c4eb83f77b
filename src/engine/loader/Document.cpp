/*
 * Parses scene files into documents whose elements point to the styles and included roots they
 * build on. DocumentStore::open gives back a document it has read before, or runs a Reader, which
 * opens the other files it needs through the same store. The links are plain pointers, so they
 * rely on the store keeping its documents and on each document keeping its styles. beingRead_
 * names the files whose reading has not ended, and so stops files that lead back to themselves.
 */
#include "engine/loader/Document.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/services/FileUtils.h"

namespace engine::loader {

namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

/// Turns the text of one file into a Document.
class DocumentStore::Reader {
public:
    Reader(DocumentStore& store, const std::string& path, const std::string& text)
        : store_(store), path_(path), text_(text) {
        store_.beingRead_.insert(path_);
    }
    // Runs when reading throws as well, so a malformed file does not stay marked as being read.
    ~Reader() { store_.beingRead_.erase(path_); }

    std::unique_ptr<Document> read() {
        pugi::xml_document xml;
        const auto result = xml.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) throw SceneError(placeOf(result.offset), result.description());
        // The kit comes first, so that the file's own styles and constants replace the kit's. It
        // is skipped while the kit itself is being read, which covers the files that the kit uses.
        if (!store_.kit_.empty() && !store_.beingRead_.contains(store_.kit_)) {
            if (const Document* kit = store_.open(store_.kit_)) import(*kit);
        }

        pugi::xml_node root = xml.document_element();
        // Declarations are taken in before the root is read, so they may stand after the elements
        // that use them. Among themselves order counts. They are removed in a second pass, as
        // removing a node during the loop would break the iteration.
        std::vector<pugi::xml_node> declarations;
        for (const pugi::xml_node child : root) {
            if (declare(child)) declarations.push_back(child);
        }
        for (const pugi::xml_node declaration : declarations) root.remove_child(declaration);
        document_->root = readElement(root, root.name(), 0);
        // Moving the pointer leaves the Document where it is, so the elements' pointers to it stay
        // valid.
        return std::move(document_);
    }

private:
    std::string placeOf(std::ptrdiff_t offset) const {
        const auto before = std::string_view(text_).substr(0, static_cast<size_t>(offset));
        return path_ + ":" + std::to_string(1 + std::ranges::count(before, '\n'));
    }

    Attribute required(pugi::xml_node xml, const std::string& name) const {
        const std::string where = placeOf(xml.offset_debug());
        if (!xml.attribute(name.c_str())) throw SceneError(where, std::string("<") + xml.name() + "> needs " + name);
        return {name, xml.attribute(name.c_str()).value(), where};
    }

    const Document& openOther(const Attribute& file) {
        // If one file uses a second that uses the first, the first is still in beingRead_ here.
        if (store_.beingRead_.contains(file.value)) file.reject("leads back to itself");
        const Document* other = store_.open(file.value);
        if (!other) file.reject("does not exist");
        return *other;
    }

    // Shares the styles and copies the constants, so a later import or declaration replaces names
    // here without changing the other document.
    void import(const Document& other) {
        for (const auto& [name, style] : other.styles) addStyle(name, style);
        for (const auto& [name, value] : other.constants) document_->constants[name] = value;
    }

    void addStyle(const std::string& name, std::shared_ptr<const Element> style) {
        auto replaced = std::exchange(document_->styles[name], std::move(style));
        // Elements read earlier, and a new style that extends its own name, still point to the old
        // style, so it has to stay alive.
        if (replaced) document_->replacedStyles.push_back(std::move(replaced));
    }

    /// Takes in a `use`, a `let` or a `style`; false for any other element.
    bool declare(pugi::xml_node xml) {
        const std::string_view kind = xml.name();
        if (kind == "use") {
            import(openOther(required(xml, "file")));
        } else if (kind == "let") {
            for (const auto constant : xml.attributes()) document_->constants[constant.name()] = constant.value();
        } else if (kind == "style") {
            const std::string name = required(xml, "name").value;
            // Without `is`, a style builds on the earlier style of its own name, or on the
            // built-in kind if there is none. The new style is added only after it has been read,
            // so it cannot become its own base.
            const std::string base = xml.attribute("is").as_string(name.c_str());
            xml.remove_attribute("name");
            xml.remove_attribute("is");
            addStyle(name, std::make_shared<Element>(readElement(xml, base, 0)));
        } else {
            return false;
        }
        return true;
    }

    Element readElement(pugi::xml_node xml, const std::string& kind, int depth) {
        Element element{kind, placeOf(xml.offset_debug()), {}, {}, document_.get(), nullptr};
        if (xml.type() != pugi::node_element) throw SceneError(element.where, "stray text");
        // Bounds the recursion. The root is at depth 0, and so is each style.
        if (depth > kDeepestNesting) throw SceneError(element.where, "nested too deeply");

        // Styles are looked up first, so one may take the name of a built-in kind.
        if (const auto style = document_->styles.find(kind); style != document_->styles.end()) {
            element.base = style->second.get();
        } else if (kind == "include") {
            element.base = &openOther(required(xml, "file")).root;
            // `file` has done its work; the other attributes stay, to override the included root's
            // or to set its parameters.
            xml.remove_attribute("file");
        }
        for (const auto attribute : xml.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.where});
        }
        for (const auto child : xml) element.children.push_back(readElement(child, child.name(), depth + 1));
        return element;
    }

    DocumentStore& store_;
    // These refer to the caller's strings, which must outlive the reader.
    const std::string& path_;
    const std::string& text_;
    std::unique_ptr<Document> document_ = std::make_unique<Document>();
};

const Document* DocumentStore::open(const std::string& path) {
    if (const auto known = documents_.find(path); known != documents_.end()) return known->second.get();
    const auto text = FileUtils::getInstance()->read(path);
    if (!text) return nullptr;
    // The document is stored only once it is read in full, so after an error the next call reads
    // the file again.
    auto document = Reader(*this, path, *text).read();
    return documents_.emplace(path, std::move(document)).first->second.get();
}

}  // namespace engine::loader
