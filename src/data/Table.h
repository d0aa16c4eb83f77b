#pragma once

#include "data/Csv.h"
#include "data/Record.h"
#include "engine/base/Singleton.h"

#include <functional>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace DataBase {

/// A table as the master loader sees it.
class IGameDataRepository {
public:
    virtual ~IGameDataRepository() = default;

    /// Replaces all rows by those of a master file. A file without even a header changes nothing.
    virtual void resetEntities(CsvReader csv) = 0;
};

/// Rows in the order of their key columns. They go out as copies, and a missing one as a default record.
template <class Row, auto... KeyColumns>
class Table : public IGameDataRepository {
    template <auto Column>
    using KeyPart = std::remove_cvref_t<std::invoke_result_t<decltype(Column), const Row&>>;
    using Key = std::tuple<KeyPart<KeyColumns>...>;

public:
    Row selectById(const KeyPart<KeyColumns>&... key) const {
        const auto found = rows_.find(Key(key...));
        return found == rows_.end() ? Row() : found->second;
    }

    bool isById(const KeyPart<KeyColumns>&... key) const { return rows_.contains(Key(key...)); }

    std::vector<Row> selectAll() const {
        return select([](const Row&) { return true; });
    }

    template <class Predicate>
    std::vector<Row> select(const Predicate& accepts) const {
        std::vector<Row> selected;
        for (const auto& [key, row] : rows_) {
            if (accepts(row)) {
                selected.push_back(row);
            }
        }
        return selected;
    }

    /// Adds the row, or overwrites the one with its key.
    void updateEntity(const Row& row) { rows_.insert_or_assign(keyOf(row), row); }
    void deleteEntity(const Row& row) { rows_.erase(keyOf(row)); }

    /// Replaces all rows. Here as in a master file, the first row with a key wins.
    void resetEntities(const ValueVector& records) {
        rows_.clear();
        for (const engine::Value& record : records) {
            if (record.getType() == engine::Value::Type::Map) {
                Row row;
                row.setup(record.asValueMap());
                addUnlessPresent(std::move(row));
            }
        }
    }

    using IGameDataRepository::resetEntities;

protected:
    /// The first row that the predicate accepts, or null.
    template <class Predicate>
    const Row* find(const Predicate& accepts) const {
        for (const auto& [key, row] : rows_) {
            if (accepts(row)) {
                return &row;
            }
        }
        return nullptr;
    }

    template <class Predicate>
    Row selectFirst(const Predicate& accepts) const {
        const Row* row = find(accepts);
        return row ? *row : Row();
    }

    void readCsv(CsvReader& csv) {
        if (!csv.next()) {
            return;
        }
        CsvColumns columns(csv.cells());
        rows_.clear();
        while (csv.next()) {
            Row row;
            row.columns(columns.of(csv.cells()));
            addUnlessPresent(std::move(row));
        }
    }

    /// Lays a record over the stored row with its key, so that the fields it leaves out keep their values.
    void merge(const engine::Value& record) {
        if (record.getType() == engine::Value::Type::Map) {
            Row sent;
            sent.setup(record.asValueMap());
            rows_[keyOf(sent)].setup(record.asValueMap());
        }
    }

private:
    static Key keyOf(const Row& row) { return Key(std::invoke(KeyColumns, row)...); }

    // Files are mostly in key order, which makes the end the right hint.
    void addUnlessPresent(Row&& row) { rows_.try_emplace(rows_.end(), keyOf(row), std::move(row)); }

    std::map<Key, Row> rows_;
};

/// A table that the master loader fills.
template <class Dao, class Row, auto... KeyColumns>
class MasterTable : public Table<Row, KeyColumns...>, public engine::Singleton<Dao> {
public:
    using Table<Row, KeyColumns...>::resetEntities;
    void resetEntities(CsvReader csv) override { this->readCsv(csv); }
};

/// A table that only the server's answers fill.
template <class Dao, class Row, auto... KeyColumns>
class PlayerTable : public Table<Row, KeyColumns...>, public engine::Singleton<Dao> {
public:
    using Table<Row, KeyColumns...>::resetEntities;
    void resetEntities(CsvReader) override {}

    /// Patches rows, or adds them: a field that a record leaves out keeps its stored value.
    virtual void updateEntities(const ValueVector& records) {
        for (const engine::Value& record : records) {
            this->merge(record);
        }
    }
};

}  // namespace DataBase
