// An answer of the server as the game receives it: the check that every answer goes through.

#include "Fuzz.h"
#include "net/HttpResponseCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const int status : {200, 500}) {
        const Network::HttpResponseCommon answer({.status = status, .body = std::string(fuzz::textOf(data, size))});
        (void)answer.getResultCode();
        (void)answer.toValueMap();
    }
    return 0;
}
