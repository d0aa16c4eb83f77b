/*
 * Moves record fields in and out of their outside forms. A record's columns method shows each
 * field with its name to one of three visitors: one looks the name up in a value map, one takes
 * the matching cell of a CSV row, and one writes the field to a new map. Both readers leave a
 * field untouched when its source lacks the column, so the record's defaults survive.
 */
#include "data/Record.h"

#include "util/UtilTool.h"

#include <algorithm>

namespace DataBase {
namespace {

using engine::Value;
using Util::UtilTool;

template <class Field>
void readIfPresent(const ValueMap& map, std::string_view name, Field& field, Field (Value::*convert)() const) {
    if (const auto found = map.find(name); found != map.end()) {
        field = (found->second.*convert)();
    }
}

// A null cell means that the row has no such column.
template <class Field>
void readIfPresent(const std::string* cell, Field& field, Field (*convert)(std::string_view)) {
    if (cell) {
        field = convert(*cell);
    }
}

}  // namespace

void MapColumns::operator()(std::string_view name, std::int64_t& field) {
    readIfPresent(map_, name, field, &Value::asInt64);
}

void MapColumns::operator()(std::string_view name, int& field) { readIfPresent(map_, name, field, &Value::asInt); }

void MapColumns::operator()(std::string_view name, bool& field) { readIfPresent(map_, name, field, &Value::asBool); }

void MapColumns::operator()(std::string_view name, std::string& field) {
    readIfPresent(map_, name, field, &Value::asString);
}

void MapColumns::date(std::string_view name, UnixTime& field) {
    if (map_.contains(name)) {
        field = UtilTool::convertTimeStampYmdHMS(UtilTool::getString(map_, name));
    }
}

// Rewinds to the record's first column, so it must be called before each row. Cells beyond the
// header are cut off because nextCell marks an absent column with the header's size: with 3 names
// and 4 cells, position 3 would otherwise read the stray fourth cell. The cells are only viewed
// and must outlive the reading of the row.
Columns& CsvColumns::of(std::span<const std::string> cells) {
    cells_ = cells.first(std::min(cells.size(), header_.size()));
    nextColumn_ = 0;
    return *this;
}

const std::string* CsvColumns::nextCell(std::string_view name) {
    // True only while the first row is read; later rows reuse the positions by call order and
    // ignore the name. In the header "id,name,id", searching "id" from the back gives 3 - 1 = 2,
    // while an absent name gives 3.
    if (nextColumn_ == positions_.size()) {
        const auto last = std::find(header_.rbegin(), header_.rend(), name);  // of two namesakes, the later counts
        positions_.push_back(last == header_.rend() ? header_.size()
                                                    : static_cast<std::size_t>(header_.rend() - last) - 1);
    }
    const std::size_t position = positions_[nextColumn_++];
    return position < cells_.size() ? &cells_[position] : nullptr;
}

void CsvColumns::operator()(std::string_view name, std::int64_t& field) {
    readIfPresent(nextCell(name), field, engine::textToInt64);
}

void CsvColumns::operator()(std::string_view name, int& field) {
    readIfPresent(nextCell(name), field, engine::textToInt);
}

void CsvColumns::operator()(std::string_view name, bool& field) {
    readIfPresent(nextCell(name), field, engine::textToBool);
}

void CsvColumns::operator()(std::string_view name, std::string& field) {
    if (const std::string* cell = nextCell(name)) {
        field = *cell;
    }
}

void CsvColumns::date(std::string_view name, UnixTime& field) {
    readIfPresent(nextCell(name), field, UtilTool::convertTimeStampYmdHMS);
}

void ColumnWriter::operator()(std::string_view name, std::int64_t& field) { map.emplace(name, std::to_string(field)); }

void ColumnWriter::operator()(std::string_view name, int& field) { map.emplace(name, field); }

void ColumnWriter::operator()(std::string_view name, bool& field) { map.emplace(name, field); }

void ColumnWriter::operator()(std::string_view name, std::string& field) { map.emplace(name, field); }

// The time goes out as its stored number, not as the date text that the two readers parse.
void ColumnWriter::date(std::string_view name, UnixTime& field) { (*this)(name, field); }

}  // namespace DataBase
