/*
 * Splits text first at line feeds and then, within each paragraph, by width. `breakLines` hands
 * each paragraph to `wrap`, which takes one line at a time from its front, with `firstLineLength`
 * choosing the cut. The results are views into the caller's text, so that text must outlive them.
 */
#include "engine/graphics/LineBreaker.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー〜～…‥’”）〕］｝〉》」』】％♪"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"‘“（〔［｛〈《「『【￥＄([{$";

bool isOneOf(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool isInWord(char32_t c) { return c > U' ' && c < 0x250; }

/// How many characters of the paragraph go on its first line: at least one.
size_t firstLineLength(std::u32string_view paragraph, float maxWidth, const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += advanceOf(paragraph[i]);
        // Without an allowed break, the cut falls right before the character that overflows. With
        // advances of 10 and a width of 40, "ab cd" overflows at "d" and is cut at 3, before "c".
        if (i > 0 && width > maxWidth) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void wrap(std::u32string_view paragraph, float maxWidth, const std::function<float(char32_t)>& advanceOf,
          std::vector<std::u32string_view>& lines) {
    // The body runs at least once, so an empty paragraph still yields a blank line. Spaces are
    // dropped only around a wrap, not at the paragraph's end.
    do {
        auto line =
            paragraph.substr(0, maxWidth > 0 ? firstLineLength(paragraph, maxWidth, advanceOf) : paragraph.size());
        paragraph.remove_prefix(line.size());
        while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
        lines.push_back(line);
    } while (!paragraph.empty());
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    return !isOneOf(kNeverLast, before) && !isOneOf(kNeverFirst, after) && !(isInWord(before) && isInWord(after));
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advanceOf) {
    std::vector<std::u32string_view> lines;
    if (text.empty()) return lines;
    // The `<=` lets a text that ends in a line feed give a last, empty line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(text.substr(start, end - start), maxWidth, advanceOf, lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
