#pragma once

#include <string>

/// Install and lifetime-value tracking.
class FoxPlugin {
public:
    static void sendConversion(const std::string& urlScheme);
    /// Adds a parameter to the next `sendLtv`.
    static void addParameter(const std::string& name, const std::string& value);
    static void sendLtv(int eventId);
};
