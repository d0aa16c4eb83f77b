#pragma once

#include "engine/services/HttpClient.h"
#include "net/Types.h"

#include <string>

namespace Network {

/// The body of an answer, read as JSON. A failed exchange counts as having none.
class HttpResponseCommon {
public:
    explicit HttpResponseCommon(const engine::HttpResponse& response);

    /// `NoAnswer` unless the body is an object whose "status" is a number.
    ResultId getResultCode() const { return resultCode_; }
    /// Empty when the body did not parse.
    const std::string& getJsonString() const { return json_; }
    ValueMap toValueMap() const;

private:
    ResultId resultCode_ = NoAnswer;
    std::string json_;
};

}  // namespace Network
