/*
 * Splits text into rows of cells, a line at a time. The first finished line sets the number of
 * cells, and a later row takes in further lines until it has that many. The current field and its
 * quoting state carry over from line to line, with a marker standing for the break until the row
 * is complete.
 */
#include "data/Csv.h"

#include "util/UtilTool.h"

namespace DataBase {
namespace {

/// Stands for a line break inside a value, until the row is complete.
constexpr std::string_view kLineBreakMarker = "=*###*=####*=";

/// Removes the text up to and including the stop character, and tells whether there was one.
bool takeUntil(char stop, std::string_view& text, std::string_view& taken) {
    taken = text.substr(0, text.find(stop));
    const bool isStopped = taken.size() < text.size();
    text.remove_prefix(taken.size() + (isStopped ? 1 : 0));
    return isStopped;
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

bool CsvReader::next() {
    cellCount_ = 0;
    while (!rest_.empty()) {
        std::string_view line;
        takeUntil('\n', rest_, line);
        append(line);
        // Such a line leaves the row open: the next one is joined on without a marker, and the
        // carriage return stays in the value.
        if (line.ends_with('\r')) {
            continue;
        }
        if (!hasHeader_) {
            hasHeader_ = true;
            headerCount_ = cellCount_;
        }
        if (cellCount_ >= headerCount_) {
            restoreLineBreaks();
            return true;
        }
        // With a header of three cells, the lines "1,a" and "b,2" make one row: "a" gets the
        // marker, then "b", and the row ends as "1", "a\nb" and "2".
        append(kLineBreakMarker);
    }
    return false;
}

void CsvReader::append(std::string_view piece) {
    if (cellCount_ == 0 && !piece.empty()) {
        startField();
    }
    // Each call takes at least one byte off the piece, so this ends.
    while (!piece.empty()) {
        setvalue(piece);
    }
}

void CsvReader::startField() {
    if (cellCount_ == cells_.size()) {
        cells_.emplace_back();
    }
    cells_[cellCount_++].clear();
    place_ = Place::FieldStart;
}

void CsvReader::setvalue(std::string_view& piece) {
    std::string_view characters;
    if (place_ == Place::InQuotes) {
        place_ = takeUntil('"', piece, characters) ? Place::AfterQuote : Place::InQuotes;
        keep(characters);
    } else if (place_ != Place::Plain && piece.front() == '"') {
        // A quote opens quoting only at the start of a field or right after a closing quote, where
        // it also stands for itself: "a""b" in quotes gives a"b. Elsewhere it is an ordinary
        // character.
        if (place_ == Place::AfterQuote) {
            keep("\"");
        }
        piece.remove_prefix(1);
        place_ = Place::InQuotes;
    } else {
        const bool isEnded = takeUntil(',', piece, characters);
        keep(characters);
        place_ = Place::Plain;
        if (isEnded) {
            startField();
        }
    }
}

void CsvReader::keep(std::string_view characters) {
    std::string& value = cells_[cellCount_ - 1];
    // A value never exceeds the limit, so the subtraction cannot wrap. The excess is dropped: a
    // value of 5000 bytes takes only 11 more.
    value.append(characters.substr(0, kMaxValueSize - value.size()));
}

void CsvReader::restoreLineBreaks() {
    for (std::string& value : std::span(cells_).first(cellCount_)) {
        if (value.size() >= kLineBreakMarker.size() && value.find(kLineBreakMarker) != std::string::npos) {
            value = Util::UtilTool::replaceStr(value, kLineBreakMarker, "\n");
        }
    }
}

}  // namespace DataBase
