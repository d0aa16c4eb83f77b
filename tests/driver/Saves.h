#pragma once

// What a returning player's device remembers, written as the game itself would have.

#include <filesystem>
#include <string>

namespace server {
struct Credentials;
}

namespace drive {

void saveAccount(const server::Credentials& account);

/// Every guide, today's news and the cats' greetings, so that nothing opens by itself.
void markEverythingRead();
void forgetGuide(int guide);
void forgetNews();
void forgetGreetings();

/// In the versions that the server hands out.
void markPacksInstalled(const std::filesystem::path& servedFolder);
void forgetPack(const std::string& name);

}  // namespace drive
