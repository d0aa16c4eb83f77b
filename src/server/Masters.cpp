/*
 * Reads the game's CSV tables and answers questions about their rows. Masters loads a table on
 * first use and keeps it; Table splits the text into Rows under the names in the header line, and
 * each Row holds every cell both as text and as a number. Lookups hand out pointers and references
 * into the kept tables, so these stay good only as long as the Masters does.
 */
#include "server/Masters.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "server/Calendar.h"
#include "server/Text.h"

namespace server {
namespace {

// Stands for a line break inside a cell, quoted or not.
constexpr std::string_view kLineBreakMarker = "=*###*=####*=";

std::vector<std::vector<std::string>> splitCsv(std::string_view csv) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const std::string_view rest = csv.substr(i);
        if (rest.starts_with(kLineBreakMarker)) {
            cells.back() += '\n';
            i += kLineBreakMarker.size() - 1;
        } else if (quoted && rest.starts_with("\"\"")) {
            // A doubled quote inside quotes is one quote: "a ""b""" reads as a "b". This test must
            // come before the next, which would take the first of the two as the end.
            cells.back() += csv[++i];
        } else if (csv[i] == '"' && (quoted || cells.back().empty())) {
            // A quote opens a quoted part only at the start of a cell; further in, it is an
            // ordinary character.
            quoted = !quoted;
        } else if (csv[i] == ',' && !quoted) {
            cells.emplace_back();
        } else if (csv[i] == '\n' && !quoted) {
            records.push_back(std::move(cells));
            cells.assign(1, "");
        } else {
            cells.back() += csv[i];
        }
    }
    // The last line may lack its line break.
    if (!csv.empty() && !csv.ends_with('\n')) records.push_back(std::move(cells));
    return records;
}

}  // namespace

Row::Row(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
    // Surplus cells are dropped, and columns without a cell are left out, to read as 0 or empty.
    for (std::size_t i = 0; i < std::min(columns.size(), cells.size()); ++i) {
        auto number = parseNumber(cells[i]);
        // Text that is neither a number nor a date counts as 0.
        if (!number) number = parseLocalTime(cells[i]);
        cells_[columns[i]] = {cells[i], number.value_or(0)};
    }
}

std::int64_t Row::operator[](std::string_view column) const {
    const auto cell = cells_.find(column);
    return cell == cells_.end() ? 0 : cell->second.number;
}

std::string Row::text(std::string_view column) const {
    const auto cell = cells_.find(column);
    return cell == cells_.end() ? "" : cell->second.text;
}

std::vector<Id> Row::ids(std::string_view column) const {
    std::string list = text(column);
    // "[4,9]" becomes " 4 9 ", which the stream reads as 4 and 9. Reading ends at the first thing
    // that is not a number.
    std::ranges::replace_if(
        list, [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream numbers(list);
    std::vector<Id> ids;
    for (Id id = 0; numbers >> id;) ids.push_back(id);
    return ids;
}

Reward Row::reward() const {
    const Row& row = *this;
    return {static_cast<ObjectType>(row["object_type"]), row["object_id"], row["object_num"]};
}

bool Row::runs(UnixTime now, std::string_view start, std::string_view end) const {
    const Row& row = *this;
    // Both ends are included: a period from 100 to 200 still runs at 200 and no longer at 201.
    return row[start] <= now && (row[end] == 0 || now <= row[end]);
}

Table::Table(std::string name, std::string_view csv) : name_(std::move(name)) {
    const auto records = splitCsv(csv);
    // Record 0 is the header. An empty file has no records, so the loop does not run and front()
    // is not reached.
    for (std::size_t i = 1; i < records.size(); ++i) rows_.emplace_back(records.front(), records[i]);
}

Rows Table::where(Match match) const {
    Rows found;
    for (const Row& row : rows_) {
        const auto holds = [&row](const auto& wanted) { return row[wanted.first] == wanted.second; };
        // An empty match holds for every row.
        if (std::ranges::all_of(match, holds)) found.push_back(&row);
    }
    return found;
}

const Row* Table::find(Match match) const {
    const Rows found = where(match);
    return found.empty() ? nullptr : found.front();
}

// For ids that a request may have chosen: a missing row turns the request away, where `find` gives
// null.
const Row& Table::get(Match match) const {
    const Row* row = find(match);
    if (!row) throw Refusal(Status::NotAllowed, "no such row in " + name_);
    return *row;
}

const Table& Masters::operator[](const std::string& name) const {
    // Adding to a std::map leaves the other tables where they are, so earlier references survive a
    // load. Loading takes no lock although the method is const, so two threads must not use one
    // Masters at once.
    if (const auto known = tables_.find(name); known != tables_.end()) return known->second;
    for (const char* subfolder : {"master", "server"}) {
        if (const auto csv = readFile(folder_ / subfolder / (name + ".csv"))) {
            return tables_.emplace(name, Table(name, *csv)).first->second;
        }
    }
    throw std::runtime_error("the table " + name + " is missing from " + folder_.string());
}

std::int64_t Masters::constant(const std::string& key) const {
    // A stand-out value tells a missing constant from one that is 0.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    const std::int64_t value = constant(key, kNone);
    if (value == kNone) throw std::runtime_error("the constant " + key + " is missing");
    return value;
}

std::int64_t Masters::constant(const std::string& key, std::int64_t fallback) const {
    // Searched by hand because `where` compares numbers only, and the key is text.
    for (const Row& row : (*this)["constant_master"]) {
        if (row.text("key") == key) return row["value"];
    }
    return fallback;
}

Id Masters::ticket() const { return (*this)["item_master"].get({{"type", kTicketItemType}})["item_id"]; }

Id Masters::firstStory(Id cat) const {
    Id first = 0;
    for (const Row* story : (*this)["story_master"].where({{"char_id", cat}})) {
        // Takes the lowest id, whatever the order of the rows: 12, 7, 9 gives 7.
        if (first == 0 || (*story)["story_id"] < first) first = (*story)["story_id"];
    }
    return first;
}

bool Masters::isLocked(ObjectType type, Id id) const {
    // Being listed as a mission's reward is itself the lock; there is no separate flag.
    return (*this)["mission_reward"].find({{"object_type", static_cast<int>(type)}, {"object_id", id}}) != nullptr;
}

}  // namespace server
