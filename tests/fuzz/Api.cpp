// An answer that has passed the check, applied to the player's tables by the calls that change most of them.

#include "Fuzz.h"
#include "net/CatListApi.h"
#include "net/GachaPlayApi.h"
#include "net/HarvestApi.h"
#include "net/HomeApi.h"
#include "net/HttpResponseCommon.h"
#include "net/MissionApi.h"
#include "net/PresentBoxApi.h"
#include "net/ShopApi.h"
#include "net/TitleApi.h"

using namespace Network;

namespace {

BaseApi* apiFor(std::uint8_t choice) {
    BaseApi* const apis[] = {HomeApi::getInstance(),       TitleApi::getInstance(),   CatListApi::getInstance(),
                             GachaPlayApi::getInstance(),  HarvestApi::getInstance(), MissionApi::getInstance(),
                             PresentBoxApi::getInstance(), ShopApi::getInstance()};
    return apis[choice % std::size(apis)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const HttpResponseCommon answer({.status = 200, .body = std::string(fuzz::textOf(data + 1, size - 1))});
    if (answer.getResultCode() != 0) return 0;
    apiFor(data[0])->fromJSON(answer.toValueMap(), /*keepToken=*/false);
    return 0;
}
