#pragma once

#include "engine/loader/Document.h"

namespace engine::loader {

/// An element with its styles, includes, parameters and repeats worked out, so that only built-in kinds remain.
struct Blueprint {
    std::string kind;
    std::string where;
    std::map<std::string, Attribute, std::less<>> attributes;
    std::vector<Blueprint> children;
    std::vector<Blueprint> timelines;
    /// How many steps in x and in y this copy of a repeated element lies from the first.
    Vec2 steps;

    const Attribute* find(std::string_view name) const;
};

/// The blueprint of a file's root. Throws SceneError.
Blueprint expand(const Document& document);

}  // namespace engine::loader
