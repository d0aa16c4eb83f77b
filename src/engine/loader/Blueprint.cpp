/*
 * Expands a parsed document into a tree of blueprints that holds copies of the text it needs.
 * expandOne lays an element over the styles or included roots it builds on, base first, and lets
 * later attributes win. Parameters are bound before that, because the attributes and children of
 * the base layers may name them in braces. addCopies then expands each child as often as its
 * repeat and condition ask, and calls expandOne again.
 */
#include "engine/loader/Blueprint.h"

#include <algorithm>

namespace engine::loader {

namespace {

constexpr int kMostElements = 20'000;

/// What braces can name besides the constants.
struct Scope {
    std::map<std::string, std::string> values;
    // Counts from 0, whereas the value of {i} starts at the range's first number.
    size_t copy = 0;
};

std::string lookUp(const std::string& name, const Attribute& user, const Scope& scope, const Document& document) {
    // In the third copy, "{red|green|blue}" gives "blue". Empty pieces are dropped before
    // counting.
    if (name.find('|') != std::string::npos) {
        const auto options = Attribute{user.name, name, user.where}.split("|");
        if (scope.copy >= options.size()) user.reject("has fewer texts than there are copies");
        return options[scope.copy].value;
    }
    // Parameters and {i} come first, so they hide constants of the same name.
    for (const auto* values : {&scope.values, &document.constants}) {
        if (const auto found = values->find(name); found != values->end()) return found->second;
    }
    user.reject("names the unknown {" + name + "}");
}

// Constants come from the document that `owner` was written in, so a style keeps the values of its
// own file when another file uses it.
Attribute substitute(const Attribute& written, const Scope& scope, const Element& owner) {
    Attribute result = written;
    for (size_t open = 0; (open = result.value.find('{', open)) != std::string::npos;) {
        const size_t close = result.value.find('}', open);
        if (close == std::string::npos) written.reject("lacks a closing brace");
        const auto value = lookUp(result.value.substr(open + 1, close - open - 1), written, scope, *owner.document);
        result.value.replace(open, close - open + 1, value);
        // Steps over the inserted text, so braces inside a value are left as they are and cannot
        // expand without end.
        open += value.size();
    }
    return result;
}

/// Keeps `at` and `size` as their halves, so that a `w` can override half of a style's `size`.
void setAttribute(Blueprint& blueprint, Attribute attribute) {
    const bool isPlace = attribute.name == "at";
    if (!isPlace && attribute.name != "size") {
        blueprint.attributes[attribute.name] = attribute;
        return;
    }
    const auto halves = attribute.split();
    if (halves.size() != 2) attribute.reject("needs two numbers");
    blueprint.attributes[isPlace ? "x" : "w"] = halves[0];
    blueprint.attributes[isPlace ? "y" : "h"] = halves[1];
}

/// Expands the elements of one file.
class Expander {
public:
    /// `outer` is the scope that the element is written in; a root has none and sees its own parameters.
    Blueprint expandOne(const Element& element, const Scope* outer) {
        // The count runs over the whole expansion, so nested repeats that are small by themselves
        // still meet the limit.
        if (++count_ > kMostElements) throw SceneError(element.where, "too many elements");
        std::vector<const Element*> layers;
        // Puts the deepest base in front, whose kind is the built-in one, and the element itself
        // at the back.
        for (const Element* layer = &element; layer; layer = layer->base) layers.insert(layers.begin(), layer);
        const Scope parameters = bindParameters(layers, outer);

        Blueprint blueprint;
        blueprint.kind = layers.front()->kind;
        blueprint.where = element.where;
        for (const Element* layer : layers) {
            // What the user of a style writes is read in the user's scope; what the style itself
            // contains sees the style's parameters.
            const Scope& scope = outer && layer == &element ? *outer : parameters;
            for (const Attribute& attribute : layer->attributes) {
                const std::string& name = attribute.name;
                const bool steersCopies =
                    outer && layer == &element && (name == "repeat" || name == "columns" || name == "if");
                // addCopies has already used the steering attributes of a child. In a base layer
                // or a root, the same names are ordinary attributes.
                if (steersCopies || name.starts_with('_') || parameters.values.contains(name)) continue;
                setAttribute(blueprint, substitute(attribute, scope, *layer));
            }
            for (const Element& child : layer->children) addCopies(blueprint, child, scope);
        }
        return blueprint;
    }

private:
    // A leading underscore declares a parameter and its default; a later layer sets it by the
    // plain name. With _gap="4" in a style, a user's gap="8" makes {gap} read 8.
    static Scope bindParameters(const std::vector<const Element*>& layers, const Scope* outer) {
        Scope parameters;
        for (const Element* layer : layers) {
            const Scope& scope = outer && layer == layers.back() ? *outer : parameters;
            for (const Attribute& attribute : layer->attributes) {
                const bool declares = attribute.name.starts_with('_');
                if (!declares && !parameters.values.contains(attribute.name)) continue;
                std::string value = substitute(attribute, scope, *layer).value;
                parameters.values[attribute.name.substr(declares ? 1 : 0)] = std::move(value);
            }
        }
        return parameters;
    }

    // Takes the scope by value, so that {i} and the copy number do not leak to the next sibling.
    void addCopies(Blueprint& parent, const Element& element, Scope scope) {
        const auto read = [&](std::string_view name, const char* otherwise) {
            const Attribute* written = element.find(name);
            return written ? substitute(*written, scope, element) : Attribute{"", otherwise, ""};
        };
        const Attribute repeat = read("repeat", "1");
        const auto bounds = repeat.split("..");
        if (bounds.empty() || bounds.size() > 2) repeat.reject("is neither a count nor a range");
        const int first = bounds.size() == 2 ? bounds.front().integer() : 1;
        const int last = bounds.back().integer();
        const int columns = read("columns", "0").integer();
        // Both bounds lie within a billion of zero, so the difference fits an int. Copies that the
        // condition leaves out are not counted by expandOne, so this bounds the loop as well.
        if (last - first > kMostElements) repeat.reject("is too many");

        // "3" gives {i} the values 1 to 3 and "2..4" gives 2 to 4. A count of 0 or a falling range
        // makes no copies.
        for (int copy = 0; copy <= last - first; ++copy) {
            if (element.find("repeat")) {
                scope.values["i"] = std::to_string(first + copy);
                scope.copy = static_cast<size_t>(copy);
            }
            // Read for each copy, since it may name {i}. A copy left out still uses up its step,
            // which leaves a gap.
            if (const std::string wanted = read("if", "1").value; wanted.empty() || wanted == "0") continue;
            Blueprint made = expandOne(element, &scope);
            // With 3 columns, copy 4 lies 1 step across and 1 down. Without columns it lies 4
            // steps along both axes.
            made.steps = columns > 0 ? Vec2(copy % columns, copy / columns) : Vec2(copy, copy);
            (made.kind == "timeline" ? parent.timelines : parent.children).push_back(std::move(made));
        }
    }

    int count_ = 0;
};

}  // namespace

const Attribute* Blueprint::find(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

Blueprint expand(const Document& document) { return Expander().expandOne(document.root, nullptr); }

}  // namespace engine::loader
