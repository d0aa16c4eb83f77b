#pragma once

#include "data/Table.h"

namespace DataBase {

/// Where touching a banner leads.
enum class BannerAction { Quest, Web, None };

/// A picture that advertises an event or a web page.
struct MBanner : Record<MBanner> {
    Id banner_id = -1;
    BannerAction action = BannerAction::None;
    std::string image_path_l;
    std::string image_path_m;
    std::string link_url;  ///< follows the web base URL
    UnixTime start_at = 0;
    UnixTime end_at = 0;

    void columns(Columns& column);
};

class MBannerDao : public MasterTable<MBannerDao, MBanner, &MBanner::banner_id> {
public:
    /// The first banner whose period is running.
    MBanner selectPeriodLimit1() const;
    /// The picture of the event buttons: that of the running banner when it leads to errands, else "".
    std::string selectEventImagePath() const;
};

}  // namespace DataBase
