#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/Types.h"

namespace server {

constexpr int kTicketItemType = 2;
constexpr int kMaterialItemType = 3;

/// One line of a master table. As in the game, a missing column reads as 0 or as empty text.
class Row {
public:
    Row(const std::vector<std::string>& columns, const std::vector<std::string>& cells);

    /// The cell as a number; a date gives Unix seconds.
    std::int64_t operator[](std::string_view column) const;
    std::string text(std::string_view column) const;
    /// A cell such as "[4,9]".
    std::vector<Id> ids(std::string_view column) const;
    Reward reward() const;
    /// A period without a start has always begun, and one without an end never ends.
    bool runs(UnixTime now, std::string_view start = "start_at", std::string_view end = "end_at") const;

private:
    struct Cell {
        std::string text;
        std::int64_t number;
    };
    std::map<std::string, Cell, std::less<>> cells_;
};

using Rows = std::vector<const Row*>;

/// The rows of one CSV file, in the file's order.
class Table {
public:
    /// Columns and the values that they must all have.
    using Match = std::initializer_list<std::pair<std::string_view, std::int64_t>>;

    Table(std::string name, std::string_view csv);

    Rows where(Match match) const;
    const Row* find(Match match) const;
    /// Refuses the request when there is no such row.
    const Row& get(Match match) const;

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::string name_;
    std::vector<Row> rows_;
};

/// The game's master tables and the server's own, each read from the served folder when first asked for.
class Masters {
public:
    explicit Masters(std::filesystem::path servedFolder) : folder_(std::move(servedFolder)) {}

    const Table& operator[](const std::string& name) const;
    std::int64_t constant(const std::string& key) const;
    /// `fallback` when there is no such constant.
    std::int64_t constant(const std::string& key, std::int64_t fallback) const;

    Id paidCoin() const { return constant("currency.coin"); }
    Id freeCoin() const { return constant("currency.foxtail"); }
    Id ticket() const;
    /// The story that comes with a cat's first visit; 0 when it has none.
    Id firstStory(Id cat) const;
    /// Whether only a mission's reward opens this errand, field or costume.
    bool isLocked(ObjectType type, Id id) const;

private:
    std::filesystem::path folder_;
    mutable std::map<std::string, Table> tables_;
};

}  // namespace server
