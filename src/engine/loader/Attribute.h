#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine::loader {

/// A mistake in a scene file. Its text starts with the file and the line.
struct SceneError : std::runtime_error {
    SceneError(const std::string& where, const std::string& problem) : runtime_error(where + ": " + problem) {}
};

/// One attribute of a scene file and the ways to read it, each of which throws SceneError on a value it cannot read.
struct Attribute {
    std::string name;
    std::string value;
    std::string where;

    /// A sum of products such as "100%-2*20", in which a percentage is of `whole`.
    float number(float whole = 0) const;
    int integer() const;
    bool flag() const;
    Color color() const;
    /// Two numbers, or one that stands for both.
    Vec2 pair(Size whole = {}) const;
    /// The value with each "\n" turned into a line feed.
    std::string text() const;
    /// The value cut at a separator, without the empty pieces.
    std::vector<Attribute> split(std::string_view separator = " ") const;

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
        for (const auto& [word, meaning] : options) {
            if (word == value) return meaning;
        }
        reject("is not one of its choices");
    }

    [[noreturn]] void reject(const std::string& problem) const;
};

}  // namespace engine::loader
