// A voice file: a header in the clear, a scrambled payload, and Ogg Vorbis within.

#include "Fuzz.h"
#include "audio/wyn/OggDecoder.h"
#include "audio/wyn/Resource.h"
#include "util/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    wyn::Resource resource;
    if (resource.initWithFastSetData(std::string(bytes))) {
        resource.decrypt(Util::Settings::current().passPhrase);
        (void)resource.asString();
    }
    const std::string path = fuzz::inFile(bytes, "voice.ogg");
    for (const bool encrypted : {true, false}) {
        wyn::OggDecoderInMemory decoder;
        if (decoder.prepare(path, encrypted)) (void)decoder.decodeAll();
    }
    return 0;
}
