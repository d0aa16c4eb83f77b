// Loading 100,000 master rows must take at most 3 times as long as `unzip -p` on the same files, and about 10 times
// as long as a tenth of the rows. The program fails when either does not hold.

#include "data/DataManager.h"
#include "data/master/MStoryScript.h"
#include "engine/Sandbox.h"
#include "engine/base/Random.h"
#include "util/Settings.h"
#include "util/UtilTool.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

using engine::Random::between;

constexpr int kRows = 100'000;
constexpr double kMostTimesUnzip = 3;
// Linear loading gives a ratio of 10 for ten times the rows, while work that grows with their
// square would push it toward 100.
constexpr double kMostGrowth = 15;

std::string sentence() {
    constexpr std::array kWords{"きょうは", "お庭で",   "ひなたぼっこ", "したいにゃ", "おさかな",   "だいすき",
                                "ねえ、",   "あのね",   "ふわふわの",   "おひるね",   "いっしょに", "あそぼう",
                                "ごはん",   "まだかな", "うれしい",     "……。"};
    std::string text;
    for (int words = between(5, 12); words > 0; --words) text += engine::Random::pick(kWords);
    return text;
}

/// The widest table, and the one that grows largest.
std::string scriptCsv(int rows) {
    std::string csv =
        "story_script_id,story_id,name,message,sound_se_id,sound_bgm_id,sound_voice_id,bg_id,still_id,"
        "in_effect_type,out_effect_type,focus_pos";
    for (const char* place : {"left", "center", "right"}) {
        csv += fmt::format(
            ",char_id_{0},img_{0},char_condition_type_{0},expression_id_{0},costume_id_{0},emotion_id_{0}", place);
    }
    // Each line break goes before its row, so the text ends without an empty row. The message is
    // quoted because it holds a line break itself, so one record spans two lines. Dividing by 40
    // groups the rows into stories: ids 40 to 79 belong to story 1.
    for (int id = 1; id <= rows; ++id) {
        csv += fmt::format("\n{},{},きなこ,\"{}\n{}\",0,{},{},{},0,0,0,center", id, id / 40, sentence(), sentence(),
                           between(1, 9), between(1000, 9999), between(1, 20));
        // Six values for each place, in the order of the header's columns; the empty one is img.
        // With the twelve before them a row has 30 fields, and a column added to the header needs
        // its value here too.
        for (int place = 0; place < 3; ++place) {
            csv += fmt::format(",{},,1,{},{},{}", between(1, 8), between(1, 12), between(100, 899), between(0, 5));
        }
    }
    return csv;
}

/// A table with dates in every row.
std::string storyCsv(int rows) {
    std::string csv = "story_id,title,sub_title,char_id,story_type,start_at,end_at";
    for (int id = 1; id <= rows; ++id) {
        // Starts are spread by whole hours over about 416 days from the sandbox's time, and each
        // story ends 14 days after its start.
        const double start = Sandbox::kNow + between(0, 9999) * 3600;
        csv += fmt::format("\n{},第{}話,{},{},2,{},{}", id, id, sentence(), between(1, 8),
                           Util::UtilTool::logTime(start), Util::UtilTool::logTime(start + 14 * 86400));
    }
    return csv;
}

// Nine tenths of the rows are script rows and download() gives the rest to the stories: 100,000
// splits into 90,000 and 10,000. Multiplying first keeps the integer division from cutting a small
// count to 0.
int scriptRows(int rows) { return rows * 9 / 10; }

std::string passwordOption() { return "-P '" + Util::Settings::current().masterZipPassword + "'"; }

void download(const Sandbox& device, int rows) {
    // The fixed seed makes load() and unzip() work on the same rows when both ask for kRows.
    engine::Random::seed(1);
    device.zip("story_script_master", {{"story_script_master.csv", scriptCsv(scriptRows(rows))}}, passwordOption());
    device.zip("story_master", {{"story_master.csv", storyCsv(rows - scriptRows(rows))}}, passwordOption());
}

void load(benchmark::State& state, int rows) {
    const Sandbox device;
    download(device, rows);
    DataBase::DataManager* manager = DataBase::DataManager::getInstance();
    manager->masterVersionCallback = [] { return R"({"master": {"story_script_master": 1, "story_master": 1}})"; };
    // Only this loop is timed, so building and zipping the tables above does not count.
    for ([[maybe_unused]] auto round : state) manager->setTableData(true);
    // Script ids run from 1 without gaps, so the highest one stands for the whole table. An error
    // here keeps the run out of BestTimes, and main() then fails for want of a third time.
    if (!DataBase::MStoryScriptDao::getInstance()->isById(scriptRows(rows))) state.SkipWithError("rows are missing");
}

void unzip(benchmark::State& state) {
    const Sandbox device;
    download(device, kRows);
    const std::string command =
        fmt::format("unzip -p {0} '{1}' >/dev/null && unzip -p {0} '{2}' >/dev/null", passwordOption(),
                    device.path("story_script_master"), device.path("story_master"));
    for ([[maybe_unused]] auto round : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
    }
}

/// Prints the runs, and remembers the best time of each benchmark: noise only ever adds.
class BestTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repetitions also yield aggregate runs such as the mean and the deviation, which are
            // not times to compare.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The function name leaves out the suffixes for iterations and repetitions, so main()
            // can look up plain "load". The first run inserts its time, and later ones can only
            // lower it.
            double& best = times.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
            best = std::min(best, run.GetAdjustedRealTime());
        }
    }

    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (auto* registered :
         {benchmark::RegisterBenchmark("unzip", unzip), benchmark::RegisterBenchmark("load", load, kRows),
          benchmark::RegisterBenchmark("load_tenth", load, kRows / 10)}) {
        // Real time is needed because unzip works in child processes, whose processor time this
        // process's clock would miss. Each repetition averages three iterations, and the best of
        // three averages counts.
        registered->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
    }
    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    // A failed or filtered-out benchmark has no entry, and operator[] below would insert a 0 for
    // it and spoil the ratios.
    if (best.times.size() < 3) return EXIT_FAILURE;

    const double timesUnzip = best.times["load"] / best.times["unzip"];
    const double growth = best.times["load"] / best.times["load_tenth"];
    fmt::print("load / unzip: {:.2f} (at most {})\nload / load_tenth: {:.1f} (at most {})\n", timesUnzip,
               kMostTimesUnzip, growth, kMostGrowth);
    return timesUnzip <= kMostTimesUnzip && growth <= kMostGrowth ? EXIT_SUCCESS : EXIT_FAILURE;
}
