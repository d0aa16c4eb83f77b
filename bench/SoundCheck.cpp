// Refusing a crafted sound file must cost each decoder about what opening the longest music track does, at most 1.5
// times as much. The crafted file is a tone of the track's size, most of it a comment that holds the capture pattern of
// an Ogg page over and over, so that the pattern stands inside its pages. The program fails otherwise.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Measure.h"
#include "audio/wyn/OggDecoder.h"
#include "engine/Sandbox.h"

namespace {

constexpr double kMostTimesGenuine = 1.5;
constexpr int kRounds = 5;

/// The median processor time of preparing a file, and how many of the rounds opened it.
struct Prepared {
    double ms = 0;
    int opens = 0;
};

Prepared prepare(wyn::OggDecoder& decoder, const std::string& path) {
    Prepared prepared;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const double start = measure::cpuMs();
        prepared.opens += decoder.prepare(path, false) ? 1 : 0;
        times.push_back(measure::cpuMs() - start);
        decoder.clear();
    }
    prepared.ms = measure::median(times);
    return prepared;
}

std::filesystem::path longestMusic(const std::filesystem::path& folder) {
    std::filesystem::path longest;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".ogg" &&
            (longest.empty() || file.file_size() > std::filesystem::file_size(longest))) {
            longest = file.path();
        }
    }
    return longest;
}

}  // namespace

int main() {
    const Sandbox device;
    auto* files = engine::FileUtils::getInstance();
    files->setAssetRoot(std::filesystem::current_path() / "all");
    files->addSearchPath("res");
    measure::Targets targets;

    const std::filesystem::path music = longestMusic(std::filesystem::current_path() / "all/res/Sound/Bgm");
    if (music.empty()) {
        targets.fail("no music to open");
        return targets.exitCode();
    }
    const std::string musicPath = "Sound/Bgm/" + music.filename().string();
    const std::string craftedPath = device.path("crafted.ogg");
    std::string comment;
    while (comment.size() < std::filesystem::file_size(music)) comment += "OggS";
    device.write("comment.txt", comment);
    const std::string command =
        fmt::format("sox -n -r 44100 -c 2 -b 16 -V1 --comment-file '{}' '{}' synth 0.1 sine 400 vol 0.5",
                    device.path("comment.txt"), craftedPath);
    if (std::system(command.c_str()) != 0 || !files->isFileExist(musicPath) || !files->isFileExist(craftedPath)) {
        targets.fail("no crafted file, or no music, where the decoders look");
        return targets.exitCode();
    }
    fmt::print("{}, {:.2f} MB, against a crafted file of {:.2f} MB\n", music.filename().string(),
               static_cast<double>(std::filesystem::file_size(music)) / 1e6,
               static_cast<double>(std::filesystem::file_size(craftedPath)) / 1e6);

    wyn::OggDecoder plain;
    wyn::OggDecoderInMemory memory;
    for (auto [name, decoder] :
         {std::pair<const char*, wyn::OggDecoder*>{"from the file", &plain}, {"in memory", &memory}}) {
        const Prepared genuine = prepare(*decoder, musicPath);
        const Prepared crafted = prepare(*decoder, craftedPath);
        fmt::print("{:<44} {:>9.2f} ms\n", fmt::format("{}: opening the music", name), genuine.ms);
        if (genuine.opens != kRounds) targets.fail(fmt::format("{}: the music did not open", name));
        targets.below(fmt::format("{}: refusing the crafted file", name), crafted.ms, kMostTimesGenuine * genuine.ms,
                      "ms");
        if (crafted.opens != 0) targets.fail(fmt::format("{}: the crafted file opened", name));
    }
    return targets.exitCode();
}
