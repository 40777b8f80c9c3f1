/*
 * Runs the built server and game programs as separate processes and judges them from outside, by
 * printed text, exit codes, log files and the SQLite store they leave behind. The shell helpers
 * play the game against a live server and read its saved settings back in a second run. Other
 * tests send status queries over HTTP, from one thread or from eight, and compare the answers with
 * the stored reports. Where a test counts stored reports itself, it stops the server first. The
 * last test needs a process id to signal, so it forks the server directly.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../game/game_run.h"
#include "engine/testing/ScratchFolder.h"
#include "game/mainScripts/AsciiCase.h"
#include "game/mainScripts/StatusLine.h"
#include "http_get.h"
#include "protocol/StatusScramble.h"
#include "server/Storage.h"
#include "server_process.h"

using talune::testing::ServerProcess;
using talune::testing::httpRequest;
using talune::testing::readFile;

namespace {

// Joins standard error to standard output, so one search covers both. The exit code is dropped,
// which is why tests that need it call std::system instead. If the pipe cannot be opened the
// result is empty.
std::string run(const std::string& command) {
    const std::string withOutput = command + " 2>&1";
    std::string output;
    if (std::FILE* pipe = ::popen(withOutput.c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of the output, which ends the loop; appending exactly n bytes
        // keeps short reads and zero bytes intact.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// Single quotes keep spaces and dollar signs from the shell. The path itself must hold no single
// quote.
std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The game binary, headless, for as long as its first web query and remote configuration
// take, then its settings as a player's support reads them.
struct GameAgainstServer : ::testing::Test {
    // The settings text goes into the command unquoted on purpose: it holds several --setting
    // options which the shell has to split into separate arguments. The script's dump comes back
    // as the result.
    std::string play(const std::string& settings) {
        const auto script = folder.write("wait.txt", "wait 240\ndump\n");
        return run(quoted(TALUNE_BINARY) + " --headless --lang english --setting platform=android " + settings +
                   " --script " + quoted(script) + " --data-dir " + quoted(folder / "game"));
    }
    // Starts the game binary once more on the data folder that play() used, so it sees what was
    // saved to disk and not what the first process held in memory.
    std::string setting(const std::string& key) {
        std::string value = run(quoted(TALUNE_BINARY) + " settings get " + key + " --data-dir " + quoted(folder / "game"));
        while (!value.empty() && value.back() == '\n') value.pop_back();
        // The trailing newlines are gone by now, so callers can compare the whole value, as in
        // "Off".
        return value;
    }
    engine::ScratchFolder folder;
};

TEST_F(GameAgainstServer, AnAnswerTurnsAdvertsOffAndShowsTheUpdateScreen) {
    // Rule a has no condition and asks for Unity adverts, while rule b names the platform the game
    // is told to report and asks for Off. Expecting Off below therefore also checks that the
    // matching later rule overrides the earlier one.
    const auto rules = folder.write("rules.conf", "[rule a]\nadverts = Unity\n"
                                                  "[rule b]\nplatform = android\nversion = 3.0.0\nadverts = Off\nupdate = store\n");
    ServerProcess server({"--data-dir", (folder / "server").string(), "--rules", rules.string()}, folder / "server.log");
    const std::string dump = play("--setting web_endpoint=" + server.address() + " --setting remote_config=");
    EXPECT_NE(dump.find("\"UpdateScreen\""), std::string::npos) << dump.substr(0, 2000);
    EXPECT_EQ(setting("Advertisements"), "Off");
    EXPECT_EQ(setting("update_screen"), "490");

    // Stopping first checks for a clean exit and means the store is read after its writer has
    // gone.
    EXPECT_EQ(server.stop(), 0);
    const auto summary = talune::server::openStore((folder / "server" / "reports.sqlite").string())->summary(0);
    ASSERT_EQ(summary.reports, 1);
    // The game was started with platform=android; the status line is upper-cased before it is
    // sent, so the store holds ANDROID.
    EXPECT_EQ(summary.platforms.at(0).value, "ANDROID");
    EXPECT_EQ(summary.languages.at(0).value, "ENGLISH");
}

TEST_F(GameAgainstServer, TheRemoteConfigurationAloneShowsTheUpdateScreen) {
    // Only one rule with an update and no adverts, as this test is about the update screen alone.
    const auto rules = folder.write("rules.conf", "[rule a]\nplatform = android\nversion = 3.0.0\nupdate = store\n");
    ServerProcess server({"--data-dir", (folder / "server").string(), "--rules", rules.string()}, folder / "server.log");
    // No web endpoint answers: the update comes through the remote configuration.
    const std::string dump = play("--setting web_endpoint=http://127.0.0.1:1 --setting remote_config=" + server.address() +
                                  "/talune_remote_config.json");
    EXPECT_NE(dump.find("\"UpdateScreen\""), std::string::npos) << dump.substr(0, 2000);
    // The same value as in the test above: both ways of learning about the update must leave the
    // same setting.
    EXPECT_EQ(setting("update_screen"), "490");
}

// The request target of a status query for a numbered device. The number serves as both device id
// and progress, so 7 gives "device-7" at progress 7 and different numbers give different reports.
std::string queryTarget(int device) {
    const talune::DeviceStatus status{"ios", "device-" + std::to_string(device), "UTC", device, "3.0.0", "iOS 17",
                                      "english", "NO", "English"};
    const std::string address = talune::webQueryAddress(
        "http://h", talune::scramble::scrambleStatusLine(talune::asciiUpperCase(talune::statusLine(status))));
    // Cuts the made-up scheme and host off the front, leaving the path and query that httpRequest
    // takes beside the port.
    return address.substr(std::string("http://h").size());
}

TEST(ServerProgram, AStopAnswersTheRequestsUnderWayAndLosesNoReport) {
    engine::ScratchFolder folder;
    ServerProcess server({"--data-dir", folder.path().string()}, folder / "server.log");
    constexpr int kClients = 8;
    // Raised only after the server has stopped, so the clients keep sending throughout the
    // shutdown.
    std::atomic<bool> stopping{false};
    std::atomic<int> answered{0}, refused{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; !stopping.load(); ++i) {
                try {
                    // Each client has its own range of device numbers: client 2 at i = 3 sends
                    // 200003. Ranges stay apart as long as a client sends fewer than 100000
                    // requests.
                    const auto reply = httpRequest(server.port(), queryTarget(c * 100000 + i));
                    (reply.status == 200 ? answered : refused).fetch_add(1);
                } catch (const std::runtime_error&) {
                    // A lost connection counts neither as answered nor as refused, so the totals
                    // below cover complete replies only.
                    return;  // the server no longer takes connections, or took this one as it closed
                }
            }
        });
    while (answered.load() < 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // At least 200 replies have arrived and the clients are still sending, so this stop lands
    // among live requests.
    EXPECT_EQ(server.stop(), 0);
    // Ends any client that has not already left through the exception.
    stopping = true;
    // The counters are final only once all the threads are joined; comparing them earlier could
    // miss a late reply.
    for (auto& client : clients) client.join();

    // Every request that got an answer got it because its report was stored; none was cut off.
    EXPECT_EQ(refused.load(), 0);
    const auto summary = talune::server::openStore((folder / "reports.sqlite").string())->summary(0);
    // Equality works both ways: a larger store would mean a report was kept without its sender
    // getting a 200, a smaller one that an answered report was lost.
    EXPECT_EQ(summary.reports, answered.load());
    const std::string log = readFile(folder / "server.log");
    EXPECT_NE(log.find("\"event\":\"stopped\",\"requests_cut_off\":\"0\""), std::string::npos) << log;
    // The key is the server's secret: never in its log.
    const std::string key = readFile(folder / "server.key");
    // Only the first 64 characters are searched for, so anything after them in the file, such as a
    // line end, cannot hide a match.
    EXPECT_EQ(log.find(key.substr(0, 64)), std::string::npos);
}

TEST(ServerProgram, ChecksRulesAndReportsAsItsHelpSays) {
    engine::ScratchFolder folder;
    const std::string server = quoted(TALUNE_SERVER_BINARY);
    EXPECT_NE(run(server + " --help").find("talune-server check RULES"), std::string::npos);
    EXPECT_NE(run(server + " check " + quoted(TALUNE_SOURCE_DIR "/server/sample_rules.conf")).find("5 rules, sound"),
              std::string::npos);
    const auto bad = folder.write("bad.conf", "[rule a]\nadverts = Sometimes\n");
    EXPECT_EQ(run(server + " check " + quoted(bad)), bad.string() + ": line 2: adverts is Unity, Admob or Off, not \"sometimes\"\n");
    // Scripts rely on the exit code, so a bad file must give a non-zero one as well as the
    // message.
    EXPECT_NE(std::system((server + " check " + quoted(bad) + " > /dev/null").c_str()), 0);
    EXPECT_NE(run(server + " --listen 127.0.0.1:0").find("--data-dir DIR is needed"), std::string::npos);
    EXPECT_NE(run(server + " --bogus").find("unknown option --bogus"), std::string::npos);

    {
        // The inner block destroys the ServerProcess before the report command opens the same data
        // folder.
        ServerProcess running({"--data-dir", (folder / "data").string()}, folder / "server.log");
        // Devices 0, 10 and 20 differ in id and in progress, which gives three separate copies for
        // the table and the funnel.
        for (int device = 0; device < 3; ++device) httpRequest(running.port(), queryTarget(device * 10));
    }
    const std::string table = run(server + " report --data-dir " + quoted(folder / "data"));
    EXPECT_NE(table.find("reports stored: 3, queries refused: 0"), std::string::npos) << table;
    EXPECT_NE(table.find("story funnel"), std::string::npos);
    const std::string png = readFile(folder / "data" / "report.png");
    ASSERT_GT(png.size(), 1000u) << table;
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");

    // A server that has heard from nobody yet still gives its table and an empty chart.
    {
        ServerProcess running({"--data-dir", (folder / "quiet").string()}, folder / "quiet.log");
    }
    const std::string quietCommand = server + " report --data-dir " + quoted(folder / "quiet") + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(quietCommand.c_str()), 0);
    EXPECT_EQ(readFile(folder / "quiet" / "report.png").substr(1, 3), "PNG");
}

TEST(ServerProgram, ACommandLineItCannotServeSaysWhatToChange) {
    engine::ScratchFolder folder;
    std::filesystem::create_directories(folder / "elsewhere");
    // Exit code 2 goes with arguments that cannot be understood, 1 with a well-formed command
    // whose folder or file is unusable.
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"reprot --data-dir " + quoted(folder / "data"), 2, "unknown command or argument \"reprot\""},
        {"--listen 127.0.0.1:+80 --data-dir " + quoted(folder / "data"), 2, "the port must be a number up to 65535"},
        {"--listen 127.0.0.1: --data-dir " + quoted(folder / "data"), 2, "the port must be a number up to 65535"},
        // A folder the server never ran in holds no store: saying nobody played would be wrong.
        {"report --data-dir " + quoted(folder / "elsewhere"), 1, "no reports at " + (folder / "elsewhere").string()},
        {"check " + quoted(folder.path()), 1, "is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Bounded: before these were refused, some of them started a server.
        const std::string command = "timeout 10 " + quoted(TALUNE_SERVER_BINARY) + " " + c.arguments;
        // The second run in the message happens only when the check fails, to show what was
        // printed.
        EXPECT_NE(run(command).find(c.says), std::string::npos) << run(command);
        // Run again for the exit code, which run() does not return.
        const int status = std::system((command + " > /dev/null 2>&1").c_str());
        // The timeout tool exits with 124 when it has to end a command, so one that hangs fails
        // here too.
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    }
    // A refused report must not create an empty store, or the next report would find one and
    // succeed.
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere" / "reports.sqlite"));
}

// The server's program with its output to `log`; its process id.
pid_t launchServer(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit leaves the forked child at once, without running the test program's exit handlers
        // or flushing its copied buffers.
        if (!std::freopen(log.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout)) _exit(126);
        // execv wants pointers to non-const characters but does not change them, so the casts are
        // sound. The pointers refer to the strings in `arguments`, which must stay alive until the
        // call.
        std::vector<char*> argv{const_cast<char*>(TALUNE_SERVER_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        ::execv(TALUNE_SERVER_BINARY, argv.data());
        // Reached only if execv failed, since on success it does not return.
        _exit(127);
    }
    return pid;
}

// Its wait status once it ended; nothing if it still runs at the deadline (it is killed then).
std::optional<int> endOf(pid_t pid, std::chrono::milliseconds within) {
    // The steady clock is used because a change of the system time cannot stretch or shorten the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG makes waitpid return 0 while the child runs; it returns the pid once, when the
        // child has ended and is collected.
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // The child has been killed and collected at this point, so no process outlives the test.
    return std::nullopt;
}

TEST(ServerProgram, ADatabaseThatNeverAnswersHoldsTheStartNeitherForEverNorAgainstAStop) {
    // A host that takes the connection and never says a word.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system choose a free one; getsockname reads it back
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Nothing ever calls accept. The kernel still completes connections into the queue, so the
    // server gets connected and then waits for a reply that does not come.
    ASSERT_EQ(::listen(silent, 8), 0);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
    engine::ScratchFolder folder;
    // Listening on port 0 avoids clashes between the two starts. ntohs turns the silent host's
    // port from network order into the number the address needs.
    const std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--data-dir", folder.path().string(), "--database",
                                             "postgresql://talune@127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/postgres"};

    const pid_t stopped = launchServer(arguments, folder / "stopped.log");
    // Gives the server time to reach its wait for the database, so the signal arrives during the
    // start.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(stopped, SIGTERM);
    const auto stop = endOf(stopped, std::chrono::seconds(3));
    ASSERT_TRUE(stop.has_value()) << "SIGTERM did not end a start waiting for its database";
    // The process must die of the signal itself. An ordinary exit, whatever its code, would fail
    // this check.
    EXPECT_TRUE(WIFSIGNALED(*stop) && WTERMSIG(*stop) == SIGTERM);

    // The second start gets no signal and has to give up by itself, well inside the 20 seconds.
    const auto alone = endOf(launchServer(arguments, folder / "alone.log"), std::chrono::seconds(20));
    ::close(silent);
    ASSERT_TRUE(alone.has_value()) << "the start waited for ever";
    EXPECT_EQ(WEXITSTATUS(*alone), 1);
    const std::string log = readFile(folder / "alone.log");
    EXPECT_NE(log.find("postgresql: cannot connect"), std::string::npos) << log;
}

} // namespace
