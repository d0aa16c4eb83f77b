/*
 * Drives the audio engine, its decoders, the scrambled resources, the Java backend and the string
 * helpers, often with input at or beyond their limits. Playback tests render tones into memory and
 * measure them. The decoder tests take Ogg files apart and build pages with libogg, so that flags
 * and contents can be set at will. The Java tests install a scripted Java side before the backend
 * is created, and then read back which methods were called.
 */
#include <functional>
#include <limits>

#include <ogg/ogg.h>

#include "audio/JavaSoundBackend.h"
#include "audio/SoundIds.h"
#include "audio/Studio.h"
#include "audio/wyn/OggDecoder.h"
#include "audio/wyn/StrUtils.h"
#include "engine/graphics/Sprite.h"
#include "platform/ScriptedJava.h"

namespace wyn {
namespace {

constexpr int kTone = 400;
constexpr double kTolerance = 0.03;

using WynTest = Studio;
using Texts = std::vector<std::string>;

// Flag bits in the header of an Ogg page, for the first and the last page of a stream; both
// together mark a stream of a single page.
constexpr unsigned char kBegins = 2;
constexpr unsigned char kEnds = 4;

/// A page of one packet, whose header has the flags given.
std::string pageOf(int serial, std::string packet, unsigned char flags) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    ogg_packet out{reinterpret_cast<unsigned char*>(packet.data()), static_cast<long>(packet.size()), 0, 0, 0, 0};
    ogg_stream_packetin(&stream, &out);
    ogg_page page;
    ogg_stream_flush(&stream, &page);
    // libogg chose its own flags and computed the checksum with them, so the sum has to be made
    // again after this change.
    page.header[5] = flags;
    ogg_page_checksum_set(&page);
    std::string bytes(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    ogg_stream_clear(&stream);
    return bytes;
}

struct Page {
    std::string bytes;
    int serial;
};

// Splits a file into its pages, each with header and body in one string and the serial number of
// its stream. It stops at the first place where libogg finds no whole page with a correct
// checksum.
std::vector<Page> pagesOf(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bytes.copy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::vector<Page> pages;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        pages.push_back(
            {std::string(reinterpret_cast<const char*>(page.header), page.header_len), ogg_page_serialno(&page)});
        pages.back().bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    ogg_sync_clear(&sync);
    return pages;
}

TEST_F(WynTest, EffectsAndVoicesTakeTurnsOnTheirOwnSources) {
    tone("a.ogg", kTone, 1);
    for (unsigned turn = 0; turn < 10; ++turn) {
        // Effects go round sources 0 to 7 and voices round 8 to 15, so turn 8 gets 0 and 8 again.
        EXPECT_EQ(audio().playSound("a.ogg", -0.2f, false, false, true), turn % 8);
        EXPECT_EQ(audio().playSound("a.ogg", 0, false, false, false), 8 + turn % 8);
    }
    tone("a.wav", kTone, 1);
    EXPECT_EQ(audio().playSound("a.wav", 1, false, false, false), 0u);
    // The gains of -0.2 and 1.5 must be held to 0 and 1, or the tones, which all start together,
    // would not add up to 1.
    const unsigned loud = audio().playSound("a.ogg", 1.5f, false, false, true);
    // Sources end at 15, so these two numbers name none and must do nothing, not even raise an
    // OpenAL error.
    audio().stopSound(16);
    audio().pauseSound(-1u);
    audio().stopAllSoundsVoice();
    EXPECT_NEAR(hear(kTone), 1, kTolerance);

    audio().suspendAllSounds();
    EXPECT_NEAR(hear(kTone), 0, kTolerance);
    audio().resumeAllSounds();
    EXPECT_NEAR(hear(kTone), 1, kTolerance);

    audio().stopSound(loud);
    audio().resume();
    EXPECT_NEAR(hear(kTone), 0, kTolerance);

    audio().resumeSound(loud);
    audio().unloadSound("a.ogg");
    EXPECT_NEAR(hear(kTone), 0, kTolerance);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(WynTest, StreamsOfBothKindsPauseStopAndStartAgain) {
    for (const char* name : {"track.ogg", "track.wav"}) {
        SCOPED_TRACE(name);
        tone(name, kTone, 2);
        MusicStream* stream = audio().getMusicStream(name, false);
        ASSERT_TRUE(stream);
        EXPECT_EQ(audio().getMusicStream(name, true), stream);

        for (int round = 0; round < 2; ++round) {
            stream->stop();
            stream->stop();
            stream->resume();
            EXPECT_FALSE(stream->isPlaying());

            stream->play(true);
            stream->setVolume(1.5f);
            EXPECT_EQ(stream->getVolume(), 1);
            audio().pause();
            EXPECT_NEAR(hear(kTone), 0, kTolerance);
            audio().resume();
            EXPECT_NEAR(hear(kTone), 1, kTolerance);
        }
        audio().releaseMusicStream(name);
        EXPECT_NEAR(hear(kTone), 0, kTolerance);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(WynTest, SeekingInMemoryStaysInsideTheFile) {
    tone("a.ogg", kTone, 0.1);
    const auto size = static_cast<long>(sandbox.read("a.ogg").size());
    OggDecoderInMemory decoder;
    ASSERT_TRUE(decoder.prepare("a.ogg", false));

    // Each step starts where the one before ended. From 6, a step of -7 fails and leaves the
    // position at 0. From the last byte, INT64_MAX would overflow if it were simply added; it has
    // to fail at the end of the file. An unknown whence fails without moving.
    const struct {
        std::int64_t offset;
        int whence, result;
        long position;
    } steps[] = {{10, SEEK_SET, 0, 10}, {-4, SEEK_CUR, 0, 6},        {1, 99, -1, 6},
                 {-7, SEEK_CUR, -1, 0}, {-1, SEEK_END, 0, size - 1}, {INT64_MAX, SEEK_CUR, -1, size}};
    for (const auto& step : steps) {
        EXPECT_EQ(OggDecoderInMemory::seek(&decoder, step.offset, step.whence), step.result);
        EXPECT_EQ(OggDecoderInMemory::tell(&decoder), step.position);
    }
}

TEST_F(WynTest, BothDecodersOpenOneWholeStreamAndNothingElse) {
    tone("a.ogg", kTone, 0.1);
    const std::string voice = sandbox.read("a.ogg");
    const std::vector<Page> pages = pagesOf(voice);
    ASSERT_GE(pages.size(), 3u);
    const int serial = pages[0].serial;
    // A page inside a page: the outer one carries the voice's own serial number, and its packet is
    // a complete page of another stream.
    const std::string hider = pageOf(serial, pageOf(serial + 1, "", kBegins | kEnds), 0);
    std::string changed = voice;
    changed[voice.size() - 100] ^= 1;
    // A tone whose comment holds the capture pattern of a page, which so stands inside its pages: 275,000 times make a
    // file of the size of the longest music.
    const auto patterned = [&](std::size_t times) {
        std::string comment;
        for (std::size_t i = 0; i < times; ++i) comment += "OggS";
        sandbox.write("comment.txt", comment);
        synthesize("patterned.ogg", fmt::format("synth 0.1 sine {} vol 0.5", kTone),
                   fmt::format("--comment-file '{}'", sandbox.path("comment.txt")));
        return sandbox.read("patterned.ogg");
    };
    const std::string crafted = patterned(275'000);

    // The library loses memory when a later stream of a chain fails to open, so a chain is never opened.
    const struct {
        const char* name;
        std::string bytes;
        bool opens;
    } files[] = {
        {"whole", voice, true},
        {"chained to a stream that is no voice", voice + pageOf(serial + 1, "no voice", kBegins | kEnds), false},
        {"hiding a page inside one of its own",
         voice.substr(0, voice.size() - pages.back().bytes.size()) + hider + pages.back().bytes, false},
        {"with bytes after its end", voice + "OggS", false},
        {"with a byte changed", changed, false},
        {"with the pattern of a page twice inside its pages", patterned(2), true},
        {"with the pattern of a page four times inside its pages", patterned(4), true},
        {"with the pattern of a page five times inside its pages", patterned(5), false},
        {"with the pattern of a page over and over inside its pages", crafted, false},
    };
    // Four stray patterns pass and the fifth fails the file, so the table holds a case on each
    // side of that limit.
    for (const auto& file : files) {
        sandbox.write("b.ogg", file.bytes);
        OggDecoder plain;
        OggDecoderInMemory memory;
        EXPECT_EQ(plain.prepare("b.ogg", false), file.opens) << file.name;
        EXPECT_EQ(memory.prepare("b.ogg", false), file.opens) << file.name;
    }

    // However often the pattern stands in a file, the check copies it once and at most four pages more, each no larger
    // than the largest that Ogg frames: a header with 255 segments of 255 bytes.
    constexpr std::size_t kLargestPage = 27 + 255 + 255 * 255;
    std::size_t copied = 0;
    EXPECT_FALSE(isOneWholeStream(crafted, &copied));
    // The largest page has 27 + 255 + 65,025 = 65,307 bytes, so the four extra ones allow 261,228
    // bytes on top of the file. A check that copied a page for each of the 275,000 patterns could
    // go far beyond.
    EXPECT_LE(copied, crafted.size() + 4 * kLargestPage);
}

TEST_F(WynTest, AResourceScramblesTheStartOfItsPayloadWithItsOwnKey) {
    const std::string header = "0123456789abcdef";
    // The second number is how many bytes change: a third of the payload, but at least 1024, or
    // all of it when it is shorter. So 3073 gives 1024 and 9000 gives 3000.
    const std::pair<std::size_t, std::size_t> lengths[] = {
        {0, 0}, {1023, 1023}, {1024, 1024}, {3073, 1024}, {9000, 3000}};
    Resource resource;
    for (const auto& [length, scrambled] : lengths) {
        ASSERT_TRUE(resource.initWithFastSetData(header + std::string(length, '\0')));
        resource.decrypt("mewlark0000");
        EXPECT_EQ(resource.payload().find_last_not_of('\0') + 1, scrambled);
    }
    // From sha256sum: the first and the fourth round, and the key starting over.
    EXPECT_EQ(resource.payload().substr(0, 16), "53a88f3308bf18a8");
    // A round of the key is 64 hex digits, so the fourth starts at 3 * 64 = 192, and after 4 * 64
    // = 256 the key starts over.
    EXPECT_EQ(resource.payload().substr(192, 16), "553bf0b661190d1c");
    EXPECT_EQ(resource.payload().substr(256, 16), "53a88f3308bf18a8");

    // Scrambling twice restores the bytes, so the first 3000 are zeros again, while those after
    // them are scrambled for the first time. The count exceeds the 9000 bytes there are, and must
    // be cut to them.
    resource.decrypt("mewlark0000", 1'000'000);
    EXPECT_EQ(resource.payload().find_first_not_of('\0'), 3000u);
    EXPECT_FALSE(resource.initWithFastSetData(header.substr(1)));
    EXPECT_EQ(Resource::createString("missing", "mewlark0000"), "");
}

TEST_F(WynTest, AnEncryptedPictureBecomesOneSharedTexture) {
    ASSERT_TRUE(engine::Image(3, 2, engine::kWhite).save(sandbox.path("cat.png")));
    encrypt("cat.png");
    // Tried before the right pass phrase, while no texture is known under this name; the failure
    // must not stand in the way of the next attempt.
    EXPECT_FALSE(Resource::createSprite("cat.png", "wrong"));

    const engine::Sprite* sprite = Resource::createSprite("cat.png", Util::Settings::current().passPhrase);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(3, 2));
    EXPECT_EQ(Resource::findTexture("cat.png").get(), sprite->getTexture());
}

TEST_F(WynTest, EveryBuiltSoundDecodes) {
    const auto built = std::filesystem::current_path() / "all/res";
    engine::FileUtils::getInstance()->addSearchPath(built);
    OggDecoderInMemory decoder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(built / "Sound")) {
        if (!file.is_regular_file()) continue;
        // Files in a folder named Voice are encrypted, which the second argument tells the
        // decoder.
        EXPECT_TRUE(decoder.prepare(file.path(), file.path().parent_path().filename() == "Voice")) << file;
        std::vector<char> start(OggDecoder::kChunkSize);
        decoder.decodeFill(start, false);
        EXPECT_NE(start, std::vector<char>(start.size())) << file;
    }
    for (const std::string& name :
         {Sound::bgmName(1), Sound::seName(5), Sound::voiceName(Sound::VOICE_TITLECALL, 8),
          Sound::voiceName(Sound::VOICE_FAVORITE, 1), Sound::voiceName(Sound::VOICE, 991022)}) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(name + ".ogg")) << name;
    }
}

TEST_F(WynTest, TheJavaBackendUnscramblesVoicesAndKeepsEffectsFromApiLevel21) {
    const auto java = ScriptedJava::install();
    // The file holds the start of the pass phrase itself, so unscrambling with it must give three
    // zeros.
    sandbox.write("voice.ogg", Util::Settings::current().passPhrase.substr(0, 3));
    tone("bell.ogg", kTone, 1);

    java->answers["playVoice"] = 7;
    EXPECT_EQ(Sound::SoundBackend::getInstance()->playEffect("voice.ogg", false, true, 1, 0, 0.5f), 7);
    EXPECT_EQ(java->calls.back(), "playVoice(voice.ogg, [0, 0, 0], false, 1, 0, 0.5)");
    Sound::SoundBackend::end();

    // The level is asked for when the backend is created, hence the end() before and the new
    // instance after.
    java->answers["get"] = "21";
    auto* backend = Sound::SoundBackend::getInstance();
    java->calls.clear();
    backend->playEffect("bell.ogg", true, false, 1, 0, 1);
    backend->setEffectsVolume(0.5f);
    EXPECT_NEAR(hear(kTone), 0.5, kTolerance);
    Sound::SoundBackend::end();
    EXPECT_NEAR(hear(kTone), 0, kTolerance);
    // The effect and its volume went to the native engine, so Java hears of nothing but the end.
    EXPECT_EQ(java->calls, Texts{"end()"});
}

TEST_F(WynTest, TheJavaBackendCallsEachHelperMethodByItsSignature) {
    const auto java = ScriptedJava::install();
    sandbox.write("a.ogg", "abc");
    auto* backend = Sound::SoundBackend::getInstance();
    const struct {
        std::function<void()> call;
        std::string method, signature;
    } cases[] = {
        {[&] { backend->preloadBackgroundMusic("a.ogg"); }, "preloadBackgroundMusic", "(Ljava/lang/String;)V"},
        {[&] { backend->playBackgroundMusic("a.ogg", true); }, "playBackgroundMusic", "(Ljava/lang/String;Z)V"},
        {[&] { backend->stopBackgroundMusic(true); }, "stopBackgroundMusic", "()V"},
        {[&] { backend->pauseBackgroundMusic(); }, "pauseBackgroundMusic", "()V"},
        {[&] { backend->resumeBackgroundMusic(); }, "resumeBackgroundMusic", "()V"},
        {[&] { backend->rewindBackgroundMusic(); }, "rewindBackgroundMusic", "()V"},
        {[&] { backend->isBackgroundMusicPlaying(); }, "isBackgroundMusicPlaying", "()Z"},
        {[&] { backend->getBackgroundMusicVolume(); }, "getBackgroundMusicVolume", "()F"},
        {[&] { backend->setBackgroundMusicVolume(0.5f); }, "setBackgroundMusicVolume", "(F)V"},
        {[&] { backend->playEffect("a.ogg", false, false, 1, 0, 1); }, "playEffect", "(Ljava/lang/String;ZFFF)I"},
        {[&] { backend->playEffect("a.ogg", false, true, 1, 0, 1); }, "playVoice", "(Ljava/lang/String;[BZFFF)I"},
        {[&] { backend->pauseEffect(1); }, "pauseEffect", "(I)V"},
        {[&] { backend->resumeEffect(1); }, "resumeEffect", "(I)V"},
        {[&] { backend->stopEffect(1, false); }, "stopEffect", "(I)V"},
        {[&] { backend->stopEffect(1, true); }, "stopVoice", "(I)V"},
        {[&] { backend->pauseAllEffects(); }, "pauseAllEffects", "()V"},
        {[&] { backend->resumeAllEffects(); }, "resumeAllEffects", "()V"},
        {[&] { backend->stopAllEffects(); }, "stopAllEffects", "()V"},
        {[&] { backend->stopAllVoice(); }, "stopAllVoice", "()V"},
        {[&] { backend->getVoiceVolume(); }, "getEffectsVolume", "()F"},
        {[&] { backend->setVoiceVolume(0.5f); }, "setEffectsVolume", "(F)V"},
        {[&] { backend->preloadEffect("a.ogg"); }, "preloadEffect", "(Ljava/lang/String;)V"},
        {[&] { backend->unloadEffect("a.ogg"); }, "unloadEffect", "(Ljava/lang/String;)V"},
        {Sound::SoundBackend::end, "end", "()V"},
    };
    EXPECT_EQ(java->signatures, Texts{"android/os/SystemProperties get (Ljava/lang/String;)Ljava/lang/String;"});
    for (const auto& c : cases) {
        java->signatures.clear();
        c.call();
        EXPECT_EQ(java->signatures, Texts{"util/audio/AudioHelper " + c.method + " " + c.signature});
    }
}

TEST(StrUtilsTest, HandlesTheEdges) {
    using namespace StrUtils;
    // Replaced text is not searched again, or "a" to "aa" would never finish, and an empty pattern
    // changes nothing. The smallest 64-bit number has no positive counterpart, so formatting
    // cannot just flip its sign.
    const std::pair<std::string, std::string> cases[] = {
        {trim("\v a b\r\n"), "a b"},
        {trim("xyx", "xy"), ""},
        {replaceAll("aXaa", "a", "aa"), "aaXaaaa"},
        {replaceAll("abc", "", "x"), "abc"},
        {urlEncode("a b&~+ね"), "a+b%26%7E%2B%E3%81%AD"},
        {rawUrlEncode("a b&~"), "a%20b%26~"},
        {numberFormat(0), "0"},
        {numberFormat(-999), "-999"},
        {numberFormat(1000), "1,000"},
        {numberFormat(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    // split cuts at any one of the characters and keeps empty pieces, while separate takes them
    // together as one separator.
    EXPECT_EQ(split("a,;b,", ",;"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(separate("a,;b,", ",;"), (Texts{"a", "b,"}));
    EXPECT_EQ(splitToValues("", ","), engine::ValueVector{""});
    // The four characters take 1, 2, 3 and 4 bytes, 10 in all.
    EXPECT_EQ(utf8Length("aéね🐈"), 4);
    EXPECT_TRUE(hasSuffix(".ogg", ".ogg"));
    // An empty prefix or suffix counts as not there, unlike with starts_with and ends_with.
    EXPECT_FALSE(hasSuffix("a", "") || hasPrefix("a", ""));
}

}  // namespace
}  // namespace wyn
