#pragma once

#include "data/Table.h"
#include "engine/Sandbox.h"

#include <gtest/gtest.h>

namespace DataBase {

using Ids = std::vector<Id>;

/// Starts each test with empty tables.
class Tables : public testing::Test {
protected:
    /// Fills a master table from the text of its file.
    template <class Dao>
    static Dao& load(std::string_view csv) {
        Dao::getInstance()->resetEntities(CsvReader(csv));
        return *Dao::getInstance();
    }

    /// Fills a player table as an answer would, with the records written as CSV for brevity.
    template <class Dao>
    static Dao& receive(std::string_view csv) {
        CsvReader reader(csv);
        reader.next();
        const std::vector<std::string> keys(reader.cells().begin(), reader.cells().end());
        ValueVector records;
        while (reader.next()) {
            ValueMap record;
            for (std::size_t at = 0; at < keys.size(); ++at) record[keys[at]] = std::stod(reader.cells()[at]);
            records.emplace_back(record);
        }
        Dao::getInstance()->resetEntities(records);
        return *Dao::getInstance();
    }

    /// One column of a list of rows, or of pairs that hold such a row.
    template <class List, class Row>
    static Ids idsOf(const List& list, Id Row::*column) {
        Ids ids;
        for (const auto& element : list) {
            if constexpr (std::is_same_v<typename List::value_type, Row>) {
                ids.push_back(element.*column);
            } else {
                ids.push_back(std::get<Row>(element).*column);
            }
        }
        return ids;
    }

    Sandbox device;
};

}  // namespace DataBase
