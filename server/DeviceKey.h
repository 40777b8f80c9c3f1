#pragma once
// The server's secret for the device identifiers: reports keep only a keyed hash of the
// identifier, so the stored data counts copies without holding what the devices sent.
#include <filesystem>
#include <string>
#include <string_view>

namespace talune::server {

// The key comes from the environment variable TALUNE_SERVER_KEY (hex, at least 32 bytes),
// which every instance behind one load balancer must share; otherwise from the file
// "server.key" in the data folder, made with 32 random bytes (readable by the owner only)
// on the first start. Throws std::runtime_error when neither gives a usable key.
class DeviceKey {
public:
    static DeviceKey load(const std::filesystem::path& dataDir);
    explicit DeviceKey(std::string secret);

    // HMAC-SHA-256 of the identifier, in hex.
    std::string hash(std::string_view deviceId) const;

private:
    std::string secret_;
};

} // namespace talune::server
