#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "net/Types.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {
struct HttpResponse;
}

namespace Network {

/// The life of one server call: overlay, request, the checks that every answer goes through, and at last `setup`.
class BaseApi : public engine::Ref {
public:
    using ObjectType = Define::ObjectType;

    enum class PaymentType { Yen = 0, FreeCoin = 2, TollCoin = 3, StoreCheck = 11 };

    ~BaseApi() override;
    bool init() { return true; }

    /// Posts `putBack()`. While another request is in flight it is dropped or, with `retry`, sent afterwards.
    bool sendTo(const std::string& path, bool retry = false);
    bool retryRequest();
    /// Takes the answer from a file among the assets, as the tutorial does.
    bool loadFrom(const std::string& fileName, bool keepToken = false);
    bool initWithFile(const std::string& fileName) { return loadFrom(fileName, true); }
    /// Accepts an answer: stores its token and the server's time, and applies it.
    void fromJSON(const ValueMap& answer, bool keepToken);

    /// The request's parameters, and the same as form text.
    virtual ValueMap putBack() const { return params_; }
    std::string toJSON() const { return getStrFromMap(putBack()); }
    const ValueMap& getParams() const { return params_; }
    void setParams(ValueMap params) { params_ = std::move(params); }

    /// The last accepted answer, or for an object that keeps fields, every field as the last answer to carry it had it.
    const ValueMap& getResponse() const { return response_; }
    ResultId getResultCode() const { return resultCode_; }
    static bool isMaintenance();

    bool getIsSetting() const { return isSetting_; }
    void setIsSetting(bool flag) { isSetting_ = flag; }

    /// True, and remembered, when "Y-M-D ..." is a later day of the month than the date seen before.
    bool checkChangeDate(const std::string& date);
    bool isChangeDate() const { return changeDate_; }

    /// Credits rewards to the player's tables. Clothes and unlocks are left to the answer's own lists.
    static void updateItems(const ValueVector& rewards);

    /// Prints nothing: answers hold tokens and passwords.
    static void printValueMap(const ValueMap&) {}

    /// Optional hooks; each is cleared when it runs.
    Callback<void(BaseApi* api, bool isRetry)> errorCallback;
    Callback<void(const std::string& path, int status)> errorResultCallback;
    Callback<void(const std::string& path)> connectionStartCallback;

protected:
    /// Applies an accepted answer.
    virtual void setup(const ValueMap& answer) = 0;

    /// False when the call was dropped because this object still waits for an answer.
    bool send(const std::string& path, ValueMap params = {});
    /// Fetches a JSON file for `sendCompletedHandlerForResource`, without the overlay. False when nothing was sent.
    bool resourceRequest(const std::string& url);
    virtual void sendCompletedHandlerForResource(const ValueMap& document) { fromJSON(document, true); }

    /// For an object whose readers take fields from `getResponse` long after its answer: a field that an answer lacks
    /// keeps the value of the answer before, as for an answer that carries only its status.
    void keepFieldsThatAnswersLack() { keepsFields_ = true; }

    /// Takes the web and resource addresses from the answer's "server", each only when it is named there.
    static void adoptFileServers(const ValueMap& answer);

private:
    static std::string getStrFromMap(const ValueMap& params);
    static bool isResponseError(ResultId status);

    bool httpRequest();
    bool httpRequestForResource();
    void onConnectionStartCallback() { std::exchange(connectionStartCallback, nullptr)(path_); }
    void sendCompletedHandler(const engine::HttpResponse& response);
    void refuse();
    void checkVersions(const ValueMap& answer);
    bool checkMaster(const ValueMap& answer);
    bool checkResource(const ValueMap& answer);

    std::string path_;
    ValueMap params_;
    ValueMap response_;
    ResultId resultCode_ = NoAnswer;
    bool isRetry_ = false;
    bool isSetting_ = false;
    bool keepsFields_ = false;
    std::string lastDate_;
    bool changeDate_ = false;
};

/// The one object of a server area, with the callback that reports an applied answer.
template <class Derived, class... Args>
class Api : public BaseApi, public engine::Singleton<Derived> {
public:
    /// Sets the callback for as long as `owner` lives. An answer may well arrive after a screen has closed.
    template <class Function>
    void whenCompleted(const engine::Ref* owner, Function function) {
        completedCallback = engine::whileAlive(owner, std::move(function));
    }

    /// Stays set after it has run. It may replace itself, send the next request or destroy this object.
    Callback<void(Args...)> completedCallback;
};

/// An API object with several calls, whose callback is told which one was answered.
template <class Derived, class Kind>
class MultiApi : public Api<Derived, Kind> {
public:
    using ApiType = Kind;

protected:
    void send(ApiType type, const std::string& path, ValueMap params = {}) {
        if (BaseApi::send(path, std::move(params))) apiType_ = type;
    }
    void loadCanned(ApiType type, const std::string& fileName) {
        apiType_ = type;
        this->loadFrom(fileName);
    }

    ApiType apiType_{};
};

}  // namespace Network
