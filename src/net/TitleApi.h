#pragma once

#include "net/BaseApi.h"

namespace Network {

enum class TitleApiType { None = 0, Setting = 1, Regist = 2, Login = 3, Maintenance = 4 };

/// The way in: the server's addresses, registration, login and the maintenance check.
class TitleApi : public MultiApi<TitleApi, TitleApiType> {
public:
    /// Without `force`, addresses that are known complete at once, as the previous kind of call.
    void getServerUrl(bool force);
    /// Registers under the name and birthday of the user record.
    void authRegist();
    void authLogin();
    /// Asks for the server's addresses first when they are not known, as after a settings answer of maintenance.
    void sendCheckMaintenance();

private:
    void setup(const ValueMap& answer) override;

    bool checksMaintenanceNext_ = false;
};

/// Takes the server's addresses from a settings answer, and completes once.
class VersionApi : public MultiApi<VersionApi, TitleApiType> {
public:
    /// The same signed values that `TitleApi` sends.
    ValueMap putBack() const override;

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
