/*
 * Runs the built talune command through the shell and judges it by its exit status and by what it
 * leaves in a data folder: the stored language and the analytics file. The TZ assignment in front
 * of a command sets the zone that the start detects. Each test has a scratch folder of its own,
 * and runs that must see each other's settings share it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game_test_support.h"

using engine::ScratchFolder;

namespace {

// The talune command as a player's machine runs it, kept off the network: the web query and
// the remote configuration go nowhere.
std::string talune(const std::string& arguments) {
    return std::string(TALUNE_BINARY) + " " + arguments +
           " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config= 2>/dev/null";
}

std::string output(const std::string& command) {
    std::string text;
    // If the command cannot be started the text stays empty, and the comparison in the test fails.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // A longer line arrives in pieces of up to 255 characters, which the loop joins again.
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
        pclose(pipe);
    }
    return text;
}

std::string storedLanguage(const ScratchFolder& data) {
    // The command ends the value with a line break, hence "german\n" in the expectations.
    return output(std::string(TALUNE_BINARY) + " settings get gamelanguage --data-dir " + data.path().string());
}

TEST(HeadlessStart, AFreshStartInBerlinStoresGerman) {
    ScratchFolder data;
    ASSERT_EQ(std::system(("TZ=Europe/Berlin " + talune("--headless --frames 5 --data-dir " + data.path().string())).c_str()), 0);
    EXPECT_EQ(storedLanguage(data), "german\n");
}

TEST(HeadlessStart, AStoredChoiceIsKept) {
    ScratchFolder data;
    const std::string dir = data.path().string();
    // Stored before the start: in the Berlin zone a detected language would be "german", so "thai"
    // can only be the kept choice.
    ASSERT_EQ(std::system((std::string(TALUNE_BINARY) + " settings set gamelanguage string thai --data-dir " + dir).c_str()), 0);
    ASSERT_EQ(std::system(("TZ=Europe/Berlin " + talune("--headless --frames 5 --data-dir " + dir)).c_str()), 0);
    EXPECT_EQ(storedLanguage(data), "thai\n");
}

TEST(HeadlessStart, TheStartEventsReachTheAnalyticsFileAfterTheServiceSetUp) {
    ScratchFolder data;
    const std::string dir = data.path().string();
    ASSERT_EQ(std::system(("TZ=Europe/Berlin " + talune("--headless --frames 5 --data-dir " + dir)).c_str()), 0);
    std::ifstream early(data.path() / "analytics.jsonl");
    std::stringstream none;
    // If the file does not exist yet, nothing is copied and the search below finds nothing, which
    // is a pass too.
    none << early.rdbuf();
    EXPECT_EQ(none.str().find("lang_german"), std::string::npos);

    // The second run uses the same folder and lasts long enough for the set-up. The short run
    // before it must not have used up the one-time events, or they would be absent here.
    ASSERT_EQ(std::system(("TZ=Europe/Berlin " + talune("--headless --frames 150 --data-dir " + dir)).c_str()), 0);
    std::ifstream events(data.path() / "analytics.jsonl");
    std::stringstream text;
    text << events.rdbuf();
    const auto lang = text.str().find("\"lang_german\"");
    const auto installed = text.str().find("\"Talune_installed\"");
    ASSERT_NE(lang, std::string::npos) << text.str();
    ASSERT_NE(installed, std::string::npos) << text.str();
    EXPECT_LT(lang, installed);
}

} // namespace
