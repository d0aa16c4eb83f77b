#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Sells materials, presents or clothes.
class SaleApi : public Api<SaleApi> {
public:
    enum class SaleType { Item = 0, Present = 1, Equip = 2 };

    /// The goods are maps of "item_id" and "item_num", maps of "present_id" and "present_num", or serial ids.
    void sendApi(SaleType type, const ValueVector& goods);

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
