#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace DataBase {

/// Reads the rows of a master file one after the other. docs/data.md describes the dialect, which has its oddities.
class CsvReader {
public:
    static constexpr std::size_t kMaxValueSize = 5011;

    /// The text must outlive the reader. It ends at the first NUL.
    explicit CsvReader(std::string_view text);

    /// Moves to the next row, the header being the first; false when no finished row is left.
    bool next();
    /// Valid until the next move.
    std::span<const std::string> cells() const { return {cells_.data(), cellCount_}; }

private:
    enum class Place { FieldStart, InQuotes, AfterQuote, Plain };

    void append(std::string_view piece);
    void startField();
    /// Takes from the front of the piece what belongs to the current field, with its comma if that is there.
    void setvalue(std::string_view& piece);
    void keep(std::string_view characters);
    void restoreLineBreaks();

    std::string_view rest_;
    std::vector<std::string> cells_;  // never shrinks, so that the texts keep their memory from row to row
    std::size_t cellCount_ = 0;
    std::size_t headerCount_ = 0;
    bool hasHeader_ = false;
    Place place_ = Place::FieldStart;
};

}  // namespace DataBase
