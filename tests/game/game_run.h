#pragma once
// The real game binary as a black-box test runs it: headless on the real content, on one
// player's data folder kept from run to run, playing the timed scripts of tests/scenarios;
// read back through its scene dumps, its settings store and its analytics file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/ScratchFolder.h"
#include "engine/text/Json.h"

namespace talune::testing {

inline const std::filesystem::path kScenarios = std::filesystem::path(TALUNE_TEST_FIXTURES).parent_path() / "scenarios";

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every play keeps off the network: the build's endpoint is a local server that a developer
// may have running, whose answers would change what a scenario shows.
inline constexpr const char* kOffline = "--setting web_endpoint=http://127.0.0.1:1 --setting remote_config=";

// Play arguments for a run that starts in English, whatever the machine's language.
inline constexpr const char* kInEnglish = "--lang english";

class GameRun {
public:
    // `playArguments` go with every play, such as the language to start in.
    explicit GameRun(std::string playArguments = "") : playArguments_(std::move(playArguments)) {}

    // Plays a script of tests/scenarios; one parsed scene per "dump" of it, in order.
    std::vector<engine::JsonValue> play(const std::string& scenario) const {
        std::istringstream lines(
            run("--headless " + std::string(kOffline) + " " + playArguments_ + " --script " +
                quoted(kScenarios / scenario) + " --data-dir " + quoted(data_.path())));
        std::vector<engine::JsonValue> dumps;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) dumps.push_back(engine::parseJson(line));
        return dumps;
    }

    std::string setting(const std::string& key) const {
        std::string value = run("settings get " + key + " --data-dir " + quoted(data_.path()));
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
        return value;
    }

    // Whether the store holds the key at all.
    bool stores(const std::string& key) const {
        std::istringstream lines(run("settings list --data-dir " + quoted(data_.path())));
        for (std::string line; std::getline(lines, line);)
            if (line.substr(0, line.find('\t')) == key) return true;
        return false;
    }

    void setInt(const std::string& key, int value) const {
        run("settings set " + key + " int " + std::to_string(value) + " --data-dir " + quoted(data_.path()));
    }

    // How often the game reported an event, from its analytics file.
    int eventCount(const std::string& event) const {
        std::istringstream lines(readFile(data_ / "analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) count += engine::parseJson(line).find("event")->asString() == event;
        return count;
    }

private:
    static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

    // Runs the binary and gives what it wrote to standard output; throws, with its log, when
    // it fails.
    std::string run(const std::string& arguments) const {
        const std::string command = quoted(TALUNE_BINARY) + " " + arguments + " > " + quoted(output_ / "out.txt") +
                                    " 2> " + quoted(output_ / "log.txt");
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("the game failed: " + arguments + "\n" + readFile(output_ / "log.txt"));
        return readFile(output_ / "out.txt");
    }

    engine::ScratchFolder data_;
    engine::ScratchFolder output_; // apart, so the data folder holds only what the game wrote
    std::string playArguments_;
};

} // namespace talune::testing
