#pragma once

#include "net/Device.h"
#include "util/JsonConverter.h"

#include <map>
#include <memory>
#include <mutex>

/// An HTTP server that knows nothing of the game: it says what it is told to, and notes what it was asked.
class ScriptedServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// The connection breaks halfway through the body.
        bool isCutOff = false;
    };
    struct Request {
        /// The path with its query.
        std::string target;
        std::string body;
        std::string cookie;
    };

    ScriptedServer();
    ~ScriptedServer();

    std::string url() const;
    /// Sets the standing reply of a path. Any other path gets a bare success.
    void reply(const std::string& path, Reply reply);
    /// No request is answered while the lock is held.
    std::unique_lock<std::mutex> hold();
    /// What has come in since the last call.
    std::vector<Request> takeRequests();
    Strings takeTargets();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Player 42, past the tutorial, whose three base URLs point at a scripted server. Items 1 and 2 are the currencies.
class Online : public Device {
protected:
    Online();

    void connect();
    void answer(const std::string& endpoint, const std::string& json) {
        server.reply("/api/" + endpoint + "/", {json});
    }

    /// Fills a table from a JSON list.
    template <class Dao>
    static void fill(const std::string& rows) {
        Dao::getInstance()->resetEntities(
            Util::JsonConverter::dictionaryFrom("{\"rows\":" + rows + "}").at("rows").asValueVector());
    }
    static int itemCount(Id itemId);

    ScriptedServer server;
};
