// A request to the local server from a player who has logged in: the first line names the endpoint, the rest is the
// body.

#include <nlohmann/json.hpp>

#include "Fuzz.h"
#include "server/GameService.h"
#include "util/Hash.h"

namespace {

struct Session {
    server::Options options;
    server::GameService service;
    std::string userId;
    std::string token;

    Session() : options(optionsForFuzzing()), service(options) {
        const server::Credentials player = service.createReturningPlayer();
        userId = player.userId;
        const std::string time = "1";
        const std::string signature = Util::sha256(options.settings.saltLogin + time + player.password);
        const std::string answer = service.answer(
            {"auth/login", server::Form("user_id=" + userId + "&t=" + time + "&h=" + signature), userId, "http://x"});
        token = nlohmann::json::parse(answer).at("token").get<std::string>();
    }

    static server::Options optionsForFuzzing() {
        server::Options options;
        options.servedFolder = "served";
        options.seed = 1;
        options.clock = [] { return std::int64_t{1775044800}; };
        return options;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    const std::string_view text = fuzz::textOf(data, size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string body = "token=" + session.token + "&" + std::string(text.substr(std::min(lineEnd + 1, size)));
    const std::string answer =
        session.service.answer({std::string(text.substr(0, lineEnd)), server::Form(body), session.userId, "http://x"});
    if (!nlohmann::json::accept(answer)) __builtin_trap();  // Every answer must be JSON, whatever went wrong.
    return 0;
}
