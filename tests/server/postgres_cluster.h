#pragma once
// A throw-away PostgreSQL cluster in a temporary folder, started by the test that needs it
// and removed with it. PostgreSQL refuses to run as root, so under root (as in CI) the
// cluster belongs to the unprivileged user "nobody". It listens on a Unix socket in its
// own folder only, so parallel tests never meet on a port.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace talune::testing {

inline const std::filesystem::path kPostgresBin = "/usr/lib/postgresql/15/bin";

class PostgresCluster {
public:
    static bool available() { return std::filesystem::exists(kPostgresBin / "initdb"); }

    PostgresCluster() {
        char folder[] = "/tmp/talune-pg-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder for PostgreSQL");
        root_ = folder;
        asOwner_ = geteuid() == 0 ? "runuser -u nobody -- " : "";
        if (geteuid() == 0) run("chown nobody " + quoted(root_));
        run(asOwner_ + quoted(kPostgresBin / "initdb") + " -D " + quoted(root_ / "data") +
            " -A trust -U talune --no-sync -E UTF8 --locale=C.UTF-8 > " + quoted(root_ / "initdb.log") + " 2>&1");
        control("start");
    }
    // As an operator's restart does: every connection to it is cut.
    void restart() const { control("-m fast restart"); }
    ~PostgresCluster() {
        std::system((asOwner_ + quoted(kPostgresBin / "pg_ctl") + " -D " + quoted(root_ / "data") +
                     " -m immediate stop > /dev/null 2>&1").c_str());
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The address the server takes with --database.
    std::string address() const { return "postgresql:///postgres?host=" + root_.string() + "&user=talune"; }

private:
    static std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
    void control(const std::string& action) const {
        run(asOwner_ + quoted(kPostgresBin / "pg_ctl") + " -D " + quoted(root_ / "data") + " -w -l " +
            quoted(root_ / "server.log") + " -o " + quoted("-k " + root_.string() + " -c listen_addresses= -c fsync=off") +
            " " + action + " > /dev/null");
    }
    void run(const std::string& command) const {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("PostgreSQL did not start: " + command + " (logs in " + root_.string() + ")");
    }

    std::filesystem::path root_;
    std::string asOwner_;
};

} // namespace talune::testing
