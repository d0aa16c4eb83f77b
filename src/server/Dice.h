#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The server's source of chance: the system's own unless a seed asks for repeatable rolls.
class Dice {
public:
    explicit Dice(std::optional<std::uint64_t> seed);
    ~Dice();

    /// Both ends included; `low` when `high` is not above it.
    std::int64_t between(std::int64_t low, std::int64_t high);
    bool percent(std::int64_t chance) { return between(0, 99) < chance; }
    /// Letters and digits that cannot be mistaken for one another.
    std::string secret(int length);

    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices.at(between(0, std::ssize(choices) - 1));
    }

private:
    struct Source;
    std::unique_ptr<Source> source_;
};

}  // namespace server
