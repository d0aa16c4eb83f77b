#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Reports the tutorial checkpoint of the user record.
class TutorialApi : public Api<TutorialApi> {
public:
    void sendApi();

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
