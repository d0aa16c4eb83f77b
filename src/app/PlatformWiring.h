#pragma once

namespace app {

/// Gives the bridges to the phone what they need of the screens, the sound and the server. Call it at every launch.
void wirePlatform();

}  // namespace app
