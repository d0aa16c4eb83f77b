#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

/// The small vocabulary in which the repositories write their questions.
namespace DataBase {

/// A predicate: the column has that value.
template <class Row, class Field>
auto where(Field Row::*column, std::type_identity_t<Field> value) {
    return [column, value](const Row& row) { return row.*column == value; };
}

/// Turns each row into something else, mostly by joining it with a row of another table.
template <class Row, class Join>
auto mapRows(const std::vector<Row>& rows, const Join& join) {
    std::vector<std::invoke_result_t<Join, const Row&>> joined;
    joined.reserve(rows.size());
    for (const Row& row : rows) {
        joined.push_back(join(row));
    }
    return joined;
}

template <class Row, class Predicate>
std::vector<Row> keepIf(std::vector<Row> rows, const Predicate& accepts) {
    std::erase_if(rows, [&](const Row& row) { return !accepts(row); });
    return rows;
}

template <class Row>
using Order = bool (*)(const Row&, const Row&);

/// Stable, so that a list never reshuffles equal rows when it is drawn again.
template <class Row>
std::vector<Row> sorted(std::vector<Row> rows, std::type_identity_t<Order<Row>> order) {
    std::stable_sort(rows.begin(), rows.end(), order);
    return rows;
}

template <class Row>
std::vector<Row> sorted(std::vector<Row> rows, bool isAscending, std::type_identity_t<Order<Row>> ascending,
                        std::type_identity_t<Order<Row>> descending) {
    return sorted(std::move(rows), isAscending ? ascending : descending);
}

}  // namespace DataBase
