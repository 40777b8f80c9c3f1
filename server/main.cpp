// talune-server: the game's web endpoint. See --help.
#include <sys/resource.h>

#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "server/Endpoint.h"
#include "server/Log.h"
#include "server/UsageReport.h"

using namespace talune::server;

namespace {

// The defaults named in this text repeat the initial values in Options and the fallbacks in
// databaseOf and report; change them together.
constexpr const char* kHelp = R"(talune-server: the web endpoint of Talune.

  talune-server --listen 127.0.0.1:PORT --data-dir DIR [--rules FILE] [options]
      Answers the game's web queries by the rules, stores every report, and serves
      GET /talune_data_3_0_0.php?<line>, /talune_remote_config.json, /health and /metrics.
      Port 0 takes any free port; the one taken is printed on standard output.
      The rules file is read again whenever it changes; a faulty change is refused
      and the rules before it stay. Without --rules every answer is empty.
      SIGINT or SIGTERM: stop taking connections, answer the requests under way, exit.
  talune-server check RULES
      Reads a rules file and says whether it is sound (exit 0) or where it is not (1).
  talune-server report --data-dir DIR [--chart FILE.png] [--database ADDRESS]
      Installs and active copies per day, copies by language, platform and version, and
      the story funnel, as a table on standard output and a chart (by default
      DIR/report.png, drawn with gnuplot).

Options:
  --database ADDRESS   postgresql://... for a shared PostgreSQL database (the password
                       in PGPASSWORD or ~/.pgpass; 10 s to connect unless the address
                       or PGCONNECT_TIMEOUT says otherwise), or an SQLite file; by default
                       DIR/reports.sqlite, or the TALUNE_DATABASE environment variable
  --threads N          event loop threads (default 2)
  --grace-seconds N    how long a stop waits for the requests under way (default 10)
  --help               this text

The device identifiers are stored as an HMAC keyed by the environment variable
TALUNE_SERVER_KEY (hex, shared by every instance on one database), or else by
DIR/server.key, made on the first start.
)";

// What the command line said, before any check of what a command needs. An empty optional means
// the option was not given, which lets each command refuse the lack of it or choose its own
// default.
struct Options {
    std::string command = "serve";
    std::optional<std::string> listen, dataDir, rules, database, chart;
    unsigned threads = 2;
    unsigned graceSeconds = 10;
    std::vector<std::string> positional;
};

// Exit code 2 marks a wrong command line, apart from the 1 used when a command itself fails.
[[noreturn]] void usageError(const std::string& why) {
    std::cerr << "talune-server: " << why << "\n(talune-server --help lists the options)\n";
    std::exit(2);
}

unsigned positiveNumber(const std::string& text, const char* option) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // *end catches trailing characters such as "5x" and text with no number at all. A value too
    // large for strtoul comes back as its maximum, and "-1" wraps to that same maximum, so both
    // fall to the upper bound.
    if (text.empty() || *end != '\0' || value == 0 || value > 1024) usageError(std::string(option) + " takes a number from 1 to 1024");
    return static_cast<unsigned>(value);
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    // A command is recognised only as the first argument. Anywhere else "check" or "report" lands
    // among the positional arguments, which serve refuses.
    if (argc > 1 && (std::strcmp(argv[1], "check") == 0 || std::strcmp(argv[1], "report") == 0)) options.command = argv[i++];
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it: after "--threads
        // 4" the next argument read is the one behind the 4. The value is taken as it stands, even
        // when it begins with a dash.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kHelp;
            std::exit(0);
        }
        if (arg == "--listen") options.listen = value();
        else if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--rules") options.rules = value();
        else if (arg == "--database") options.database = value();
        else if (arg == "--chart") options.chart = value();
        else if (arg == "--threads") options.threads = positiveNumber(value(), "--threads");
        else if (arg == "--grace-seconds") options.graceSeconds = positiveNumber(value(), "--grace-seconds");
        else if (arg.starts_with("-")) usageError("unknown option " + arg);
        else options.positional.push_back(arg);
    }
    return options;
}

// The option wins over the environment variable, and an empty variable counts as unset. The last
// fallback dereferences dataDir, so callers must have checked that it is present, as report and
// serve do.
std::string databaseOf(const Options& options) {
    if (options.database) return *options.database;
    if (const char* fromEnvironment = std::getenv("TALUNE_DATABASE"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return (std::filesystem::path(*options.dataDir) / "reports.sqlite").string();
}

int check(const Options& options) {
    if (options.positional.size() != 1) usageError("check takes one rules file");
    // Both verdicts go to standard output, since a faulty rules file is an answer of this command
    // and not a failure of the program. Exceptions other than RulesError pass on to main, which
    // logs them.
    try {
        const Rules rules = Rules::load(options.positional[0]);
        std::cout << options.positional[0] << ": " << rules.rules().size() << " rules, sound\n";
        return 0;
    } catch (const RulesError& e) {
        std::cout << options.positional[0] << ": " << e.what() << "\n";
        return 1;
    }
}

int report(const Options& options) {
    // Checked before databaseOf and the chart's default path, which both dereference it.
    if (!options.dataDir) usageError("report needs --data-dir DIR");
    if (!options.positional.empty()) usageError("report takes no argument " + options.positional[0]);
    const std::string database = databaseOf(options);
    // Opening a store makes it: a mistyped folder would report an empty new store as if
    // nobody had played.
    if (!isPostgresAddress(database) && !std::filesystem::exists(database)) {
        std::cerr << "talune-server: no reports at " << database
                  << ": --data-dir names the folder the server was started with (or --database its store)\n";
        return 1;
    }
    const auto store = openStore(database);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const Summary summary = store->summary(now.count());
    // Printed before the chart is drawn, so a missing gnuplot still leaves the operator the table,
    // although the command then ends with 1.
    std::cout << reportTable(summary);
    const std::filesystem::path chart =
        options.chart ? std::filesystem::path(*options.chart) : std::filesystem::path(*options.dataDir) / "report.png";
    writeReportChart(summary, chart);
    std::cout << "\nchart: " << chart.string() << "\n";
    return 0;
}

// A thousand connections need more descriptors than the usual soft limit of 1,024.
void raiseDescriptorLimit() {
    rlimit limit{};
    // A process may raise its soft limit as far as the hard one without privileges. A failure is
    // not reported: the server then starts with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int serve(const Options& options) {
    // A mistyped command reads as an argument of the server: said first, as what it is.
    if (!options.positional.empty())
        usageError("unknown command or argument \"" + options.positional[0] + "\" (the commands are check and report)");
    if (!options.listen) usageError("--listen HOST:PORT is needed");
    if (!options.dataDir) usageError("--data-dir DIR is needed");
    // Splits at the last colon, so a host that contains colons stays whole: "[::1]:8080" gives
    // "[::1]" and "8080".
    const std::size_t colon = options.listen->rfind(':');
    if (colon == std::string::npos) usageError("--listen takes HOST:PORT");
    EndpointOptions endpointOptions;
    endpointOptions.host = options.listen->substr(0, colon);
    const std::string port = options.listen->substr(colon + 1);
    char* end = nullptr;
    const unsigned long portNumber = std::strtoul(port.c_str(), &end, 10);
    // The first character must be a digit because strtoul would also accept a leading space, plus
    // or minus sign. Port 0 passes, as it asks for any free port.
    if (port.empty() || !std::isdigit(static_cast<unsigned char>(port[0])) || *end != '\0' || portNumber > 65535)
        usageError("the port must be a number up to 65535");
    endpointOptions.port = static_cast<std::uint16_t>(portNumber);
    endpointOptions.threads = options.threads;

    // Writing to a connection the client has closed raises SIGPIPE, which by default ends the
    // whole process; ignored, the write just returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();

    // Comes before the key and the store, since both may live in this folder.
    std::filesystem::create_directories(*options.dataDir);
    const DeviceKey key = DeviceKey::load(*options.dataDir);
    const std::string database = databaseOf(options);
    // Declared ahead of the writer, the rules and the endpoint that are given it, so it is
    // destroyed after them.
    Metrics metrics;
    // Opened while SIGINT and SIGTERM still end the program: a database that is slow to
    // answer must not make the start deaf to them.
    auto reader = openStore(database);
    // The writer gets a connection of its own, because a store is not shared between threads; the
    // first one stays owned here and is lent to the endpoint.
    auto writerStore = reader->openAnother();

    // From here signals are taken by sigwait below, never by a handler on a request thread:
    // blocked before the first thread starts, so that every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ReportWriter writer(std::move(writerStore), metrics);
    // Stays empty without --rules.
    std::optional<std::filesystem::path> rulesPath;
    if (options.rules) rulesPath = *options.rules;
    RulesSource rules(rulesPath, metrics);
    Endpoint endpoint(endpointOptions, rules, writer, *reader, key, metrics);

    logInfo("listening", {{"address", endpointOptions.host + ":" + std::to_string(endpoint.port())},
                          {"store", isPostgresAddress(database) ? "postgresql" : "sqlite"},
                          {"rules", options.rules.value_or("")},
                          {"threads", std::to_string(endpointOptions.threads)}});
    // Uses the port the endpoint reports and not the one asked for, so a start with port 0 shows
    // the real number.
    std::printf("listening on %s:%u\n", endpointOptions.host.c_str(), static_cast<unsigned>(endpoint.port()));
    // Standard output is fully buffered when it is a pipe, and this thread now blocks for as long
    // as the server runs; without the flush a script waiting for the port would see nothing.
    std::fflush(stdout);

    int signal = 0;
    // Works because both signals are blocked: one that arrived during the start has stayed pending
    // and is taken here at once.
    sigwait(&stopSignals, &signal);
    logInfo("stopping", {{"signal", strsignal(signal)}});
    // Drained before the writer stops, because requests still being answered can hand it reports.
    // The result is the number of requests left unfinished when the grace time ran out.
    const std::uint64_t left = endpoint.drain(std::chrono::seconds(options.graceSeconds));
    writer.stop();
    logInfo("stopped", {{"requests_cut_off", std::to_string(left)},
                        {"reports_recorded", std::to_string(metrics.reportsRecorded.load())}});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Stands outside the try block: a wrong command line ends the program from within parse, with
    // code 2 and a plain message instead of a log entry.
    const Options options = parse(argc, argv);
    try {
        if (options.command == "check") return check(options);
        if (options.command == "report") return report(options);
        return serve(options);
    } catch (const std::exception& e) {
        logError("failed", {{"why", e.what()}});
        return 1;
    }
}
