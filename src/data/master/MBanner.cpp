/*
 * Reads banner rows and picks the one to show now, by comparing each period with the current time.
 */
#include "data/master/MBanner.h"

#include "util/UtilTool.h"

namespace DataBase {

void MBanner::columns(Columns& column) {
    column("banner_id", banner_id);
    column("action", action);
    column("image_path_l", image_path_l);
    column("image_path_m", image_path_m);
    column("link_url", link_url);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
}

MBanner MBannerDao::selectPeriodLimit1() const {
    const UnixTime now = Util::UtilTool::getTimestampSeconds();
    return selectFirst(
        [now](const MBanner& banner) { return Util::UtilTool::betweenUnixTime(banner.start_at, banner.end_at, now); });
}

std::string MBannerDao::selectEventImagePath() const {
    // Only the first running banner, in banner_id order, is considered: if it leads to the web, a
    // later quest banner is not tried. When none is running, the default record's id of -1 fails
    // the test below.
    const MBanner banner = selectPeriodLimit1();
    return banner.banner_id > 0 && banner.action == BannerAction::Quest ? banner.image_path_m : "";
}

}  // namespace DataBase
