/*
 * Checks what DataManager::splitLineDbCsv makes of a text, with one rule of the dialect per table
 * entry. The first line sets how many fields a record needs. A later record with fewer takes in
 * the following lines until it has enough, which accounts for the joined, cut short and dropped
 * rows below.
 */
#include "data/Csv.h"

#include "data/DataManager.h"

#include <gtest/gtest.h>

namespace DataBase {
namespace {

using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsTheDialectWithAllItsOddities) {
    const std::string tooLong(6000, 'x');
    // A plain and a quoted field of 6000 characters both come back 5011 long, and the z behind
    // them still arrives as its own field.
    const std::string kept(5011, 'x');
    const struct {
        const char* rule;
        // Has to be a std::string, because the NUL case carries characters behind its zero byte
        // that a const char* would lose before the call.
        std::string text;
        Rows rows;
    } cases[] = {
        {"no text, no row", "", {}},
        {"the last line needs no line feed", "a,b\n1,2\n3,4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"quotes protect commas and doubled quotes", R"("a,b","c""d","","""")", {{"a,b", "c\"d", "", "\""}}},
        {"text after the closing quote is kept", R"("a"b"c,d)", {{"ab\"c", "d"}}},
        {"a quote inside a plain field is a character", R"(a"b,c")", {{"a\"b", "c\""}}},
        {"an open quote runs to the end", R"(a,"b,c)", {{"a", "b,c"}}},
        {"a closing comma adds a field", "a,b,\n1,2,\n", {{"a", "b", ""}, {"1", "2", ""}}},
        {"a short record goes on in the next line", "a,b,c\n1,\"x\n\ny\",3", {{"a", "b", "c"}, {"1", "x\n\ny", "3"}}},
        {"even without quotes", "a,b\n1\n2,3", {{"a", "b"}, {"1\n2", "3"}}},
        {"so the last column cannot hold a line break", "a,b\n1,\"x\ny\"\n", {{"a", "b"}, {"1", "x"}}},
        {"an empty line joins the next", "a,b\n\n\"1\",2", {{"a", "b"}, {"\n\"1\"", "2"}}},
        {"a line ending in CR joins the next", "a,b\n1,x\r\ny\n", {{"a", "b"}, {"1", "x\ry"}}},
        {"so CR LF files have no rows", "a,b\r\n1,2\r\n", {}},
        {"an unfinished record is dropped", "a,b\n1,2\n3\n", {{"a", "b"}, {"1", "2"}}},
        {"a row may be wider than the header", "a\n1,2", {{"a"}, {"1", "2"}}},
        {"an empty header asks for no fields", "\n\n1", {{}, {}, {"1"}}},
        {"the marker is a line break anywhere", "a=*###*=####*=b", {{"a\nb"}}},
        {"long values are cut", tooLong + ",\"" + tooLong + ",\",z", {{kept, kept, "z"}}},
        {"NUL ends the text", "a\n1\0\n2"s, {{"a"}, {"1"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(DataManager::splitLineDbCsv(c.text), c.rows) << c.rule;
}

}  // namespace
}  // namespace DataBase
