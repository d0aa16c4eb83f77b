// A voice file: a header in the clear, a scrambled payload, and Ogg Vorbis within. Each page's checksum is put right
// before decoding, so that changed bytes reach the Vorbis decoder and not only the check of the checksums.

#include <ogg/ogg.h>

#include "Fuzz.h"
#include "audio/wyn/OggDecoder.h"
#include "audio/wyn/Resource.h"
#include "util/Settings.h"

namespace {

constexpr std::size_t kPageHeader = 27;

void sealPages(std::string& ogg) {
    auto* bytes = reinterpret_cast<unsigned char*>(ogg.data());
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1)) {
        if (at + kPageHeader > ogg.size()) break;
        const std::size_t segments = bytes[at + kPageHeader - 1];
        const std::size_t header = kPageHeader + segments;
        if (at + header > ogg.size()) break;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeader + i];
        if (at + header + body > ogg.size()) break;
        ogg_page page{bytes + at, static_cast<long>(header), bytes + at + header, static_cast<long>(body)};
        ogg_page_checksum_set(&page);
    }
}

void decode(const std::string& path, bool encrypted) {
    wyn::OggDecoderInMemory decoder;
    if (decoder.prepare(path, encrypted)) (void)decoder.decodeAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    const std::string& phrase = Util::Settings::current().passPhrase;
    decode(fuzz::inFile(bytes, "voice.ogg"), true);

    wyn::Resource voice;
    if (!voice.initWithFastSetData(std::string(bytes))) return 0;
    voice.decrypt(phrase);
    std::string ogg(voice.payload());
    sealPages(ogg);
    decode(fuzz::inFile(ogg, "voice.ogg"), false);

    // The same, scrambled again as the game ships it.
    const std::string header(bytes.substr(0, wyn::Resource::kHeaderSize));
    wyn::Resource sealed;
    sealed.initWithFastSetData(header + ogg);
    sealed.decrypt(phrase);
    decode(fuzz::inFile(header + sealed.asString(), "voice.ogg"), true);
    return 0;
}
