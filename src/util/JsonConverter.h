#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace Util {

/// Turns JSON text into value maps and back.
struct JsonConverter {
    /// Empty unless the text is a JSON object. Numbers become doubles; a repeated key keeps its first value.
    static engine::ValueMap dictionaryFrom(std::string_view json);
    /// Indented text, one member to a line.
    static std::string strFrom(const engine::ValueMap& map);
};

}  // namespace Util
