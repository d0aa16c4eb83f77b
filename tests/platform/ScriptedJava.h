#pragma once

#include <map>

#include <fmt/ranges.h>

#include "engine/services/Java.h"

/// A Java side that writes down each call as "method(argument, ...)" and answers as it is told.
struct ScriptedJava : engine::JavaRuntime {
    static std::shared_ptr<ScriptedJava> install() {
        auto java = std::make_shared<ScriptedJava>();
        engine::Java::getInstance()->setRuntime(java);
        return java;
    }

    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override {
        const auto show = []<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, engine::JavaObject>) {
                return std::string("object");
            } else {
                return fmt::format("{}", value);
            }
        };
        std::vector<std::string> arguments;
        for (const auto& argument : call.arguments) arguments.push_back(std::visit(show, argument));
        calls.push_back(fmt::format("{}({})", call.method, fmt::join(arguments, ", ")));
        signatures.push_back(fmt::format("{} {} {}", call.className, call.method, call.signature()));
        return answers.contains(call.method) ? answers.at(call.method) : call.resultType;
    }

    std::vector<std::string> calls;
    /// The same calls as "class method signature", the way a Java VM looks them up.
    std::vector<std::string> signatures;
    /// By method; nothing stands for a method that is missing or throws.
    std::map<std::string, std::optional<engine::JavaValue>> answers;
};
