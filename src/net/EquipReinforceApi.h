#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Strengthens a piece of clothing.
class EquipReinforceApi : public Api<EquipReinforceApi> {
public:
    /// Uses up the pieces with these serial ids.
    void sendApiUseEquip(std::int32_t serialId, const ValueVector& serialIds);
    /// Uses up materials, each a map of "item_id" and "item_num".
    void sendApiUseMaterial(std::int32_t serialId, const ValueVector& materials);
    /// Sends the stored parameters again.
    void sendApi() { send(kPath, getParams()); }

private:
    static constexpr const char* kPath = "equip/reinforce";

    void setup(const ValueMap& answer) override;
};

}  // namespace Network
