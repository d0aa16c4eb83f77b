#pragma once

#include "define/Types.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace DataBase {

using Define::EquipType;
using Define::ObjectType;
using engine::ValueMap;
using engine::ValueVector;

/// What a record shows its fields to, by column name, to have them filled or written out.
///
/// A record's `columns` must name the same columns in the same order every time.
class Columns {
public:
    virtual ~Columns() = default;

    virtual void operator()(std::string_view name, std::int64_t& field) = 0;
    virtual void operator()(std::string_view name, int& field) = 0;
    virtual void operator()(std::string_view name, bool& field) = 0;
    virtual void operator()(std::string_view name, std::string& field) = 0;
    /// A time that its source gives as "2026-04-01 12:00:00" rather than as a number.
    virtual void date(std::string_view name, UnixTime& field) = 0;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& field) {
        int number = static_cast<int>(field);
        (*this)(name, number);
        field = static_cast<Enum>(number);
    }
};

/// Fills the fields whose keys a value map has, and leaves the others alone.
class MapColumns final : public Columns {
public:
    explicit MapColumns(const ValueMap& map) : map_(map) {}

    void operator()(std::string_view name, std::int64_t& field) override;
    void operator()(std::string_view name, int& field) override;
    void operator()(std::string_view name, bool& field) override;
    void operator()(std::string_view name, std::string& field) override;
    void date(std::string_view name, UnixTime& field) override;

private:
    const ValueMap& map_;
};

/// Fills the fields from the cells of a CSV row. Names are looked up for the first row only.
class CsvColumns final : public Columns {
public:
    explicit CsvColumns(std::span<const std::string> header) : header_(header.begin(), header.end()) {}

    /// Starts on a row, which has at least as many cells as the header.
    Columns& of(std::span<const std::string> cells);

    void operator()(std::string_view name, std::int64_t& field) override;
    void operator()(std::string_view name, int& field) override;
    void operator()(std::string_view name, bool& field) override;
    void operator()(std::string_view name, std::string& field) override;
    void date(std::string_view name, UnixTime& field) override;

private:
    const std::string* nextCell(std::string_view name);

    std::vector<std::string> header_;
    std::vector<std::size_t> positions_;  // in the header, for each of the record's columns
    std::span<const std::string> cells_;
    std::size_t nextColumn_ = 0;
};

/// Collects the fields in a value map; 64-bit numbers go in as decimal text.
class ColumnWriter final : public Columns {
public:
    void operator()(std::string_view name, std::int64_t& field) override;
    void operator()(std::string_view name, int& field) override;
    void operator()(std::string_view name, bool& field) override;
    void operator()(std::string_view name, std::string& field) override;
    void date(std::string_view name, UnixTime& field) override;

    ValueMap map;
};

/// The base of every record. `Self` adds its fields and names their columns in `void columns(Columns&)`.
template <class Self>
struct Record {
    /// Takes over the columns that the map has; the other fields keep their values.
    void setup(const ValueMap& map) {
        MapColumns reader(map);
        static_cast<Self&>(*this).columns(reader);
    }

    ValueMap toValueMap() const {
        ColumnWriter writer;
        Self(static_cast<const Self&>(*this)).columns(writer);
        return std::move(writer.map);
    }
};

}  // namespace DataBase
