#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Moves an account from another device to this one.
class TakeOverApi : public Api<TakeOverApi> {
public:
    void sendApi(const std::string& transferId);
    /// The "data" of the last answer, which describes the account.
    const ValueMap& getResponse() const;

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
