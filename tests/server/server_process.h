#pragma once
// The talune-server program run by a test: started on any free port of the loopback, its
// port read from the line it prints, stopped with SIGTERM as an operator's service manager
// would, its log kept for the failure message.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace talune::testing {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments, const std::filesystem::path& log) {
        int output[2];
        if (::pipe(output) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            if (std::FILE* err = std::freopen(log.c_str(), "w", stderr); !err) _exit(126);
            ::close(output[0]);
            std::vector<char*> argv{const_cast<char*>(TALUNE_SERVER_BINARY), const_cast<char*>("--listen"),
                                    const_cast<char*>("127.0.0.1:0")};
            for (std::string& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(TALUNE_SERVER_BINARY, argv.data());
            _exit(127);
        }
        ::close(output[1]);
        std::string line;
        char c = 0;
        while (::read(output[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(output[0]);
        const std::size_t colon = line.rfind(':');
        if (!line.starts_with("listening on ") || colon == std::string::npos) {
            stop();
            throw std::runtime_error("talune-server did not start; its log is " + log.string());
        }
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
    }
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // SIGTERM, then its exit status; -1 when it did not exit normally.
    int stop() {
        if (pid_ <= 0) return status_;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace talune::testing
