/*
 * Obtains the server's secret and uses it to turn device identifiers into hex digests. A key set
 * in the environment wins; otherwise the key file is read, or created first if it does not exist.
 * Both sources pass through the same hex check, while a freshly made key is used directly as raw
 * bytes.
 */
#include "server/DeviceKey.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/Text.h"

namespace talune::server {
namespace {
constexpr std::size_t kKeyBytes = 32;
constexpr const char* kKeyFile = "server.key";

std::string hexOf(const unsigned char* bytes, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

std::string bytesOfHex(std::string_view hex, const std::string& source) {
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // A key file written here ends in a newline, which would make its 64 digits an odd 65
    // characters and fail the length check below.
    hex = trimmed(hex);
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = value(hex[i]), low = value(hex[i + 1]);
        if (high < 0 || low < 0) throw std::runtime_error(source + " is not hex");
        // Two digits make one byte, high half first: "a7" gives 10 * 16 + 7 = 167.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    // The loop passes over an unpaired last digit, so odd lengths are refused here. Keys longer
    // than 32 bytes are accepted whole.
    if (hex.size() % 2 != 0 || bytes.size() < kKeyBytes)
        throw std::runtime_error(source + " must hold at least " + std::to_string(kKeyBytes) + " bytes in hex");
    return bytes;
}

std::string newKeyFile(const std::filesystem::path& path) {
    unsigned char bytes[kKeyBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a new server key");
    const std::string hex = hexOf(bytes, sizeof bytes) + "\n";
    // Created exclusively: two instances starting on one folder cannot both write a key.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // Empty means the file appeared in the meantime; the caller then reads that one instead.
        if (errno == EEXIST) return {};
        throw std::runtime_error("cannot create " + path.string());
    }
    // The key is handed out only once it is synced to disk: hashes made with a key lost in a crash
    // could not be matched after a restart.
    const bool written = ::write(fd, hex.data(), hex.size()) == static_cast<ssize_t>(hex.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write " + path.string());
    // The length is passed explicitly because a random key may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
} // namespace

// Takes raw key bytes, not hex, and does not check their length.
DeviceKey::DeviceKey(std::string secret) : secret_(std::move(secret)) {}

DeviceKey DeviceKey::load(const std::filesystem::path& dataDir) {
    // An empty variable counts as unset, but a malformed one throws rather than falling back to
    // the file.
    if (const char* fromEnvironment = std::getenv("TALUNE_SERVER_KEY"); fromEnvironment && *fromEnvironment)
        return DeviceKey(bytesOfHex(fromEnvironment, "TALUNE_SERVER_KEY"));
    const std::filesystem::path path = dataDir / kKeyFile;
    if (!std::filesystem::exists(path))
        if (std::string created = newKeyFile(path); !created.empty()) return DeviceKey(std::move(created));
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return DeviceKey(bytesOfHex(text.str(), path.string()));
}

std::string DeviceKey::hash(std::string_view deviceId) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The same identifier gives the same 64 hex digits only while the key stays the same.
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
         reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(), digest, &size);
    return hexOf(digest, size);
}

} // namespace talune::server
