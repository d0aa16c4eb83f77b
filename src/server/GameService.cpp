/*
 * Answers the game's requests, one at a time under a mutex. `answer` picks up changed content,
 * starts a `Reply` with the common fields and has `carryOut` run the endpoint within a store
 * transaction; failures become a status in the reply. The other entry points switch maintenance,
 * set announcements and prepare accounts. `latestAccount_` links them: `arrange` works on the
 * account that was last created or served.
 */
#include "server/GameService.h"

#include <ctime>
#include <iostream>

#include "server/Arrangements.h"
#include "server/Text.h"
#include "server/endpoints/Endpoints.h"
#include "util/Hash.h"

namespace server {
namespace {

constexpr std::string_view kSettingsEndpoint = "setting";

Endpoint findEndpoint(std::string_view path) {
    for (const auto group :
         {accountEndpoints, gardenEndpoints, errandEndpoints, missionEndpoints, shopEndpoints, atelierEndpoints}) {
        for (const Endpoint& endpoint : group()) {
            if (endpoint.path == path) return endpoint;
        }
    }
    throw Refusal(Status::Malformed, "no such endpoint");
}

/// A version number that changes whenever the version file does.
std::string versionOf(const std::filesystem::path& file) {
    constexpr std::size_t kDigits = 12;
    // A file that cannot be read counts as empty text, which still gives a steady version.
    return Util::sha256(readFile(file).value_or("")).substr(0, kDigits);
}

}  // namespace

/// An answer in the making, which starts with what every answer carries.
class GameService::Reply {
public:
    Reply(const GameService& service, const ApiRequest& request)
        : time(service.now()),
          json_{{"status", Status::Ok},
                {"time", time},
                {"app_version", service.options_.settings.appVersion},
                {"version", service.masterVersion_},
                {"resource", service.resourceVersion_},
                {"server", {{"api", request.baseUrl}, {"www", request.baseUrl}, {"static", request.baseUrl}}}} {
        // An announced value replaces a common field of the same name. What the endpoint adds
        // later replaces both.
        for (const auto& [key, value] : service.announced_) json_[key] = value;
    }

    void add(const Json& fields) {
        if (!fields.is_null()) json_.update(fields);
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    std::string text() const { return json_.dump(-1, ' ', false, Json::error_handler_t::replace); }

    // Must stay declared before `json_`, whose initialiser reads it. The endpoint's player gets
    // the same time as the reply.
    const UnixTime time;

private:
    Json json_;
};

GameService::GameService(const Options& options)
    : options_(options), store_(options.database), masters_(options.servedFolder), dice_(options.seed) {
    masters_["constant_master"];
    followContent();
}

UnixTime GameService::now() const { return options_.clock ? options_.clock() : std::time(nullptr); }

std::string GameService::answer(const ApiRequest& request) {
    const std::scoped_lock lock(mutex_);
    // Comes before the reply is made, so that the versions it states belong to the masters in use.
    followContent();
    Reply reply(*this, request);
    try {
        // The settings request needs only the common fields, and so it is answered during
        // maintenance too.
        if (request.endpoint != kSettingsEndpoint) carryOut(request, reply);
    } catch (const Refusal& refusal) {
        reply.add({{"status", refusal.status}, {"reason", refusal.what()}});
    } catch (const std::exception& fault) {
        // The details of an unexpected fault go to the log; the game receives only the status.
        std::cerr << "server: " << request.endpoint << ": " << fault.what() << '\n';
        reply.add({{"status", Status::ServerFault}});
    }
    return reply.text();
}

std::string GameService::refusal(const ApiRequest& request, int status) {
    const std::scoped_lock lock(mutex_);
    Reply reply(*this, request);
    reply.add({{"status", status}});
    return reply.text();
}

void GameService::followContent() {
    const std::string version = versionOf(options_.servedFolder / "version.json");
    // The version is noted after the masters have loaded. If loading throws, the old version stays
    // and the next request tries again.
    if (version != masterVersion_) masters_ = Masters(options_.servedFolder);
    masterVersion_ = version;
    resourceVersion_ = versionOf(options_.servedFolder / "resource.json");
}

void GameService::carryOut(const ApiRequest& request, Reply& reply) {
    require(!maintenance_, "under maintenance", Status::Maintenance);
    const Endpoint endpoint = findEndpoint(request.endpoint);
    Account account;
    Json answer;
    // The account, the endpoint's work and the final save share one transaction, so a refusal
    // halfway leaves nothing of them in the store.
    store_.transaction([&] {
        if (endpoint.needsToken) account = authenticate(request);
        Player player(account, masters_, dice_, reply.time);
        player.refreshMissions();
        answer = endpoint.answer({request.form, player, store_, options_.settings});
        // The id is still 0 when the request neither logged in nor created an account, and then
        // there is nothing to save.
        if (account.id != 0) store_.save(account);
    });
    // Reached only after the commit, so a failed request changes neither the latest account nor
    // the reply.
    if (account.id != 0) latestAccount_ = account.id;
    reply.add(answer);
}

Account GameService::authenticate(const ApiRequest& request) {
    // A user id that is not a number becomes 0, which lies below the ids that the store gives out.
    auto account = store_.find(parseNumber(request.userId).value_or(0));
    require(account && request.form.has("token"), "not logged in", Status::NotAuthorised);
    // Accounts keep only the digest of a token, so the one sent is hashed before it is compared.
    const std::string digest = Util::sha256(request.form.text("token"));
    requireKey(*account, [&digest](const DeviceKey& key) { return key.tokenDigest == digest; });
    return std::move(*account);
}

void GameService::setMaintenance(bool on) {
    const std::scoped_lock lock(mutex_);
    maintenance_ = on;
}

void GameService::announce(const std::string& key, const std::string& value) {
    const std::scoped_lock lock(mutex_);
    announced_[key] = value;
    // Announcing an empty value withdraws the key.
    if (value.empty()) announced_.erase(key);
}

Credentials GameService::createReturningPlayer() {
    const std::scoped_lock lock(mutex_);
    Account account = store_.create();
    Player player(account, masters_, dice_, now());
    issueKeys(player, store_);
    stockReturningPlayer(player);
    store_.save(account);
    latestAccount_ = account.id;
    return {std::to_string(account.id), account.key.password, account.name, account.birthday, account.transferId};
}

void GameService::arrange(std::string_view line) {
    const std::scoped_lock lock(mutex_);
    auto account = store_.find(latestAccount_);
    if (!account) throw std::invalid_argument("there is no account to arrange yet");
    Player player(*account, masters_, dice_, now());
    player.refreshMissions();
    // Throws on a line that makes no sense, before the save, so the stored account stays as it
    // was.
    server::arrange(player, line);
    store_.save(*account);
}

}  // namespace server
