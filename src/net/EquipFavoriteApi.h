#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Marks a piece of clothing as a favourite, or takes the mark away.
class EquipFavoriteApi : public Api<EquipFavoriteApi> {
public:
    void sendApi(Id serialId, int favorite);

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
