#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Reports that a first-time guide was read, and remembers it on the device.
class InitNaviApi : public Api<InitNaviApi> {
public:
    void sendApi(int guide) { send("help/read", {{"help_id", guide}}); }

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
