/*
 * Turns each line of a script into calls on the driver or its server. `runScript` feeds lines to
 * `runCommand`, which looks the first word up in `kCommands` and hands the others on as `Words`;
 * the command's function then takes its arguments off the left, in order. Missing, malformed or
 * surplus words raise `Misuse`, which becomes a usage message, while other exceptions pass through
 * to `runScript` and end the script with a report. `describeCommands` prints the same table, so a
 * new entry there is also its own help.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include "desktop/InputTranslator.h"
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Pupil.h"
#include "driver/Saves.h"
#include "server/LocalServer.h"

namespace drive {
namespace {

// The carriage return is here so that scripts with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";

// For a text of nothing but blanks both searches give `npos`: the first is capped at the size, and
// the second wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Thrown when a line does not fit its command.
struct Misuse {};

/// The words of one line, taken from left to right.
class Words {
public:
    explicit Words(std::string_view line) : left_(trimmed(line)) {}

    bool empty() const { return left_.empty(); }
    // Looks at the first character alone, which is how `tap` tells a point from a path. A path for
    // `tap` therefore cannot begin with a digit or a minus sign.
    bool startsWithNumber() const { return left_.find_first_of("0123456789-") == 0; }

    std::string word() {
        if (empty()) throw Misuse();
        const auto first = left_.substr(0, left_.find_first_of(kBlanks));
        left_ = trimmed(left_.substr(first.size()));
        return std::string(first);
    }

    double number() {
        const std::string text = word();
        double value = 0;
        // The number must reach to the end of the word: "1.5" passes, but "12px" stops at the "p"
        // and is a misuse.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ptr != text.data() + text.size())
            throw Misuse();
        return value;
    }

    float seconds() { return static_cast<float>(number()); }
    // Braces evaluate from left to right, so x is taken before y. Arguments in round brackets
    // would have no such order.
    engine::Vec2 point() { return {number(), number()}; }

    /// All that is left, with "\n" standing for a line feed.
    std::string rest() {
        // Empties the line, so nothing is left over for `runCommand` to object to. Unlike `word`,
        // it accepts that there is nothing left and gives an empty string, on which the optional
        // value of `announce` relies.
        std::string text(std::exchange(left_, {}));
        for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
        return text;
    }

private:
    // Stays trimmed at both ends, so that `empty` means no more words and the next word starts at
    // the first character. It is a view of the caller's text, which must outlive this object.
    std::string_view left_;
};

// Holds references only, and so is cheap to pass by value; what a command takes from `words` is
// gone for the caller too.
struct Call {
    Driver& driver;
    Words& words;
    std::ostream& out;
};

void tap(Call c) { c.words.startsWithNumber() ? c.driver.tap(c.words.point()) : c.driver.tap(c.words.rest()); }

// The first point gets a statement of its own, because two calls of `point` within one argument
// list could run in either order and swap start and end. Other commands with several arguments do
// the same.
void drag(Call c) {
    const auto from = c.words.point();
    c.driver.drag(from, c.words.point());
}

void pinch(Call c) {
    const auto center = c.words.point();
    desktop::pinch(center, static_cast<float>(c.words.number()));
}

// The path is a single word here, unlike in `tap`, which takes the whole rest. "tap =New game"
// touches the widget that reads "New game", but "expect =New game" looks for one that reads "New"
// and expects "game" in it.
void expect(Call c) {
    const auto path = c.words.word();
    c.words.empty() ? c.driver.expect(path) : c.driver.expect(path, c.words.rest());
}

void expectRequest(Call c) {
    const auto endpoint = c.words.word();
    std::map<std::string, std::string> fields;
    while (!c.words.empty()) {
        const auto field = c.words.word();
        // Splits at the first "=", so a value may hold more of them: "a=b=c" sets the field "a" to
        // "b=c". If a key comes twice, the later value counts.
        const size_t sign = field.find('=');
        if (sign == std::string::npos) throw Misuse();
        fields[field.substr(0, sign)] = field.substr(sign + 1);
    }
    c.driver.expectRequest(endpoint, fields);
}

void spoil(Call c) {
    const auto endpoint = c.words.word();
    c.driver.server().spoilNext(endpoint, c.words.word());
}

void maintenance(Call c) {
    const auto state = c.words.word();
    if (state != "on" && state != "off") throw Misuse();
    c.driver.server().setMaintenance(state == "on");
}

void announce(Call c) {
    const auto key = c.words.word();
    c.driver.server().announce(key, c.words.rest());
}

void forget(Call c) {
    const auto what = c.words.word();
    if (what == "news") return forgetNews();
    if (what == "greetings") return forgetGreetings();
    if (what == "guide") return forgetGuide(static_cast<int>(c.words.number()));
    if (what == "pack") return forgetPack(c.words.word());
    throw Misuse();
}

void tutorial(Call c) {
    static const std::map<std::string, Pupil> pupils{{"obedient", Pupil::Obedient},
                                                     {"photographer", Pupil::Photographer},
                                                     {"curious", Pupil::Curious},
                                                     {"restless", Pupil::Restless},
                                                     {"hasty", Pupil::Hasty}};
    const auto pupil = pupils.find(c.words.word());
    if (pupil == pupils.end()) throw Misuse();
    // Without a number, the default checkpoint in the declaration of `takeTutorial` applies.
    if (c.words.empty()) return takeTutorial(c.driver, pupil->second, c.out);
    takeTutorial(c.driver, pupil->second, c.out, static_cast<int>(c.words.number()));
}

/// In the order of `SceneId`.
constexpr std::array<std::string_view, 14> kSceneNames{
    "START", "TITLE",        "HOME",       "QUEST", "ATELIER",     "QUEST_EVENT", "DOWNLOAD",
    "STORY", "CAT_LIST_TOP", "CAT_DETAIL", "GACHA", "DEBUG_STORY", "DEBUG_MENU",  "DEBUG_ANIM_SPRITE_STUDIO"};

// The position in the list is the value of the id: "HOME" stands third and so becomes 2. An
// unknown name throws a plain error and not `Misuse`, so that the list of names reaches the reader
// in place of the usage line.
SceneId sceneNamed(const std::string& name) {
    const auto found = std::ranges::find(kSceneNames, name);
    if (found == kSceneNames.end()) {
        throw std::runtime_error(fmt::format("the scenes are {}", fmt::join(kSceneNames, ", ")));
    }
    return static_cast<SceneId>(found - kSceneNames.begin());
}

// `run` is a bare function pointer, so the lambdas in the table cannot capture anything and get
// all that they need through `Call`.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(Call);
};

constexpr Command kCommands[] = {
    {"tap", "PATH | X Y", "touch a widget once it can be reached, or a point", tap},
    {"drag", "X Y X Y", "slide a finger", drag},
    {"rub", "PATH", "stroke to and fro across a widget", [](Call c) { c.driver.rub(c.words.rest()); }},
    {"pinch", "X Y FACTOR", "zoom about a point", pinch},
    {"type", "TEXT", "fill the focused edit box and press Enter", [](Call c) { c.driver.type(c.words.rest()); }},
    {"back", "", "press the back key", [](Call c) { c.driver.back(); }},
    {"wait", "SECONDS", "run frames", [](Call c) { c.driver.wait(c.words.seconds()); }},
    {"skip", "SECONDS", "move both clocks", [](Call c) { c.driver.skip(c.words.number()); }},
    {"until", "PATH", "run until a widget shows", [](Call c) { c.driver.until(c.words.word()); }},
    {"expect", "PATH [TEXT]", "a widget shows, and contains the text", expect},
    {"expect-no", "PATH", "a widget is hidden or gone", [](Call c) { c.driver.expectNo(c.words.word()); }},
    {"expect-request", "ENDPOINT [KEY=VALUE...]", "the server got such a request", expectRequest},
    {"allow-missing", "TEXT", "tolerate missing things so named",
     [](Call c) { c.driver.allowMissing(c.words.word()); }},
    {"background", "", "send the app to the background", [](Call c) { c.driver.background(); }},
    {"foreground", "", "bring it back", [](Call c) { c.driver.foreground(); }},
    {"restart", "", "end the app and launch it again", [](Call c) { c.driver.restart(); }},
    {"login", "", "go from the splash or the title to the home", [](Call c) { c.driver.login(); }},
    {"goto", "SCENE", "switch to a SceneId, such as GACHA", [](Call c) { c.driver.goTo(sceneNamed(c.words.word())); }},
    {"until-scene", "SCENE", "run until that scene has faded in",
     [](Call c) { c.driver.untilScene(sceneNamed(c.words.word())); }},
    {"forget", "news | greetings | guide N | pack NAME", "make the device forget that it has had this", forget},
    {"fail", "ENDPOINT HOW", "spoil the next answer: drop, lose, garbage, truncate, slow or a status", spoil},
    {"maintenance", "on | off", "close or open the server", maintenance},
    {"announce", "KEY [VALUE]", "have the server claim another version", announce},
    {"arrange", "LINE", "change the account on the server", [](Call c) { c.driver.server().arrange(c.words.rest()); }},
    {"shot", "NAME", "save NAME.png", [](Call c) { c.driver.shot(c.words.word()); }},
    {"tree", "", "print the visible nodes", [](Call c) { c.out << describeScene(); }},
    {"tutorial", "PUPIL [CHECKPOINT]", "play it: obedient, photographer, curious, restless or hasty", tutorial},
    {"monkey", "COUNT", "give random input", [](Call c) { runMonkey(c.driver, static_cast<int>(c.words.number())); }},
};

}  // namespace

void runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    Words words(line);
    // Blank lines and comments do nothing. The "#!" line with a script's options starts with "#"
    // as well, and so is passed over here.
    if (words.empty() || trimmed(line).starts_with('#')) return;
    const std::string name = words.word();
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        try {
            command.run({driver, words, out});
            // Checked only after the command has run: "back now" presses the key first and then
            // fails for the surplus word.
            if (!words.empty()) throw Misuse();
        } catch (const Misuse&) {
            throw std::runtime_error(fmt::format("usage: {} {}", command.name, command.arguments));
        }
        return;
    }
    throw std::runtime_error("no such command");
}

// `number` counts the lines that are done, so the failing one is `number + 1`, with the first line
// being 1. `line` keeps a copy outside the `try`, because the loop's own string is gone by the
// time the error is caught.
bool runScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out) {
    std::string line;
    int number = 0;
    try {
        for (std::string next; std::getline(script, next); ++number) {
            line = next;
            runCommand(driver, line, out);
            out.flush();
        }
        --number;
        driver.frame();
        return true;
    } catch (const std::exception& error) {
        // Only the bare file name goes into the picture's name: "scripts/login.txt" gives
        // "login-failure".
        const auto shot = driver.shot(std::filesystem::path(name).stem().string() + "-failure");
        out << describeScene()
            << fmt::format("\n{}:{}: {}\n{}\nsee {}\n", name, number + 1, line, error.what(), shot.string());
        return false;
    }
}

std::string describeCommands() {
    std::string text = "Commands, one to a line:";
    for (const Command& command : kCommands) {
        text += fmt::format("\n  {:<40}{}", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    }
    return text;
}

}  // namespace drive
