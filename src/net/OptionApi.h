#pragma once

#include "net/BaseApi.h"

namespace Network {

enum class OptionApiType { None = 0, Transfer = 1, Name = 2 };

/// Fetches the player's transfer id and changes the player's name.
class OptionApi : public MultiApi<OptionApi, OptionApiType> {
public:
    void sendTransfer() { send(ApiType::Transfer, "option/getid"); }
    /// The id that the last answer issued; empty when it issued none.
    const std::string& getTransferId() const { return transferId_; }

    void sendName();
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    void setup(const ValueMap& answer) override;

    std::string transferId_;
    std::string name_;
};

}  // namespace Network
