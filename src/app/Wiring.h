#pragma once

// Gives each lower floor what it has asked of the floors above it.

/// The scenes and popups that the framework opens.
void wireScreens();

/// What the server layer and the tables want shown.
void wireNetwork();

/// What the bridges to the phone need of the screens, the sound and the server.
void wirePlatform();
