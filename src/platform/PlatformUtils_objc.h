#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The device id and the cipher that the Java side provides.
class PlatformUtils_objc {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int kEncrypt = 0;
    static constexpr int kDecrypt = 1;

    /// Empty when the Java side offers none.
    static std::string generateUUID();
    /// Nothing when the Java side lacks the method.
    static std::optional<Bytes> AES128Cryption(int mode, const Bytes& data, const std::string& key,
                                               const std::string& iv);
    static std::optional<Bytes> AES128Cryption_Userid(int mode, const Bytes& data, const std::string& key,
                                                      const std::string& iv);
};
