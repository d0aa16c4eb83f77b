#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/loader/Attribute.h"

namespace engine::loader {

struct Document;

/// An element as it is written in its file.
struct Element {
    std::string kind;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    const Document* document = nullptr;
    /// The style or included root that this builds on; null when `kind` is built in.
    const Element* base = nullptr;

    const Attribute* find(std::string_view name) const;
};

/// A parsed scene file or style file, with the styles and constants that it can use.
struct Document {
    Element root;
    std::map<std::string, std::shared_ptr<const Element>> styles;
    std::map<std::string, std::string> constants;
    /// Styles that a later one of the same name has replaced, and builds on.
    std::vector<std::shared_ptr<const Element>> replacedStyles;
};

/// Reads each file once and owns what it has read.
class DocumentStore {
public:
    /// Every file can use the styles of the file `kit`, if there is one.
    explicit DocumentStore(std::string kit = {}) : kit_(std::move(kit)) {}

    /// Null when there is no such file; throws SceneError when it is malformed.
    const Document* open(const std::string& path);

private:
    class Reader;

    std::string kit_;
    std::map<std::string, std::unique_ptr<Document>> documents_;
    std::set<std::string> beingRead_;
};

}  // namespace engine::loader
