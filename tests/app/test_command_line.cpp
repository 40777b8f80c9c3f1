// The talune command as a player's support or a test script uses it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "engine/text/Json.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int code;
    std::string out;
};

// Runs the game binary through the shell with a quoted argument string; its error output
// joins the standard output when asked for.
Result talune(const std::string& args, bool withErrors = false) {
    const std::string command = std::string("'") + TALUNE_BINARY + "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
    Result r{0, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct CommandLineTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("talune-cli-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string dataDir() const { return "--data-dir '" + dir.string() + "'"; }
};

// Another program holding the settings store for itself, as the sqlite3 client or a backup
// tool may: nothing else can read or write it until it lets go.
class StoreHolder {
public:
    explicit StoreHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        const int rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                         " UPDATE settings SET value = 0 WHERE key = 'step_slot1'",
                                    nullptr, nullptr, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~StoreHolder() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

const engine::JsonValue* findNode(const engine::JsonValue& node, const std::string& name) {
    if (const auto* n = node.find("name"); n && n->asString() == name) return &node;
    if (const auto* children = node.find(node.find("nodes") ? "nodes" : "children"))
        for (const auto& child : children->asArray())
            if (const auto* found = findNode(child, name)) return found;
    return nullptr;
}

} // namespace

TEST_F(CommandLineTest, HeadlessRunWritesAScreenshotAndTheStoreItUsed) {
    const fs::path png = dir / "out.png";
    ASSERT_EQ(talune("--headless --frames 60 --screenshot '" + png.string() + "' " + dataDir()).code, 0);
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    const Result list = talune("settings list " + dataDir());
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("gamelanguage\tstring\t"), std::string::npos) << list.out;
}

// The renderer by what the machine has: with no GPU, or on a virtual X display whose only
// GL is Mesa's software rasteriser, the window draws with SDL's software renderer unless
// asked otherwise.
TEST_F(CommandLineTest, TheWindowOpensDrawsAndClosesCleanlyWithEachRenderer) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const struct {
        const char* option;
        const char* logged;
    } cases[] = {{"", "renderer: software ("},
                 {"--renderer software", "renderer: software (as asked)"},
                 {"--renderer accelerated", "renderer: accelerated (opengl"}};
    for (const auto& c : cases) {
        const fs::path png = dir / "window.png", times = dir / "frames.txt", log = dir / "log.txt";
        // The X server's client libraries (dbus, xcb) keep allocations to the end of the
        // process, which a sanitizer build would report as leaks of ours; the headless runs
        // check ours.
        const std::string run = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x1000x24' '" +
                                std::string(TALUNE_BINARY) + "' " + c.option +
                                " --frames 30 --window 360x640 --screenshot '" + png.string() + "' --frame-times '" +
                                times.string() + "' " + dataDir() +
                                " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config= >/dev/null 2>'" +
                                log.string() + "'";
        ASSERT_EQ(std::system(run.c_str()), 0) << c.option;
        EXPECT_GT(fs::file_size(png), 1000u);
        std::ifstream logText(log);
        const std::string logged((std::istreambuf_iterator<char>(logText)), std::istreambuf_iterator<char>());
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.option << ": " << logged;
        std::ifstream frameTimes(times);
        int frames = 0;
        for (double ms = 0; frameTimes >> ms; ++frames) EXPECT_GT(ms, 0) << c.option;
        EXPECT_EQ(frames, 30) << c.option;
    }
}

TEST_F(CommandLineTest, DumpSceneIsOneJsonDocumentOfTheTree) {
    const Result r = talune("--headless --frames 1 --dump-scene " + dataDir());
    ASSERT_EQ(r.code, 0);
    const engine::JsonValue doc = engine::parseJson(r.out);
    const auto* main = findNode(doc, "Main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->find("active")->asBool());
    EXPECT_TRUE(main->find("children")->isArray());
    EXPECT_TRUE(main->find("tag")->isString());
}

TEST_F(CommandLineTest, SettingsSetGetAndTheirErrors) {
    EXPECT_EQ(talune("settings set step_slot1 int 42 " + dataDir()).code, 0);
    EXPECT_EQ(talune("settings set volume float 0.5 " + dataDir()).code, 0);
    EXPECT_EQ(talune("settings set name_slot1 string 'Anna Maria' " + dataDir()).code, 0);
    EXPECT_EQ(talune("settings get step_slot1 " + dataDir()).out, "42\n");
    EXPECT_EQ(talune("settings get name_slot1 " + dataDir()).out, "Anna Maria\n");
    EXPECT_EQ(talune("settings list " + dataDir()).out,
              "name_slot1\tstring\tAnna Maria\nstep_slot1\tint\t42\nvolume\tfloat\t0.5\n");
    EXPECT_EQ(talune("settings get missing " + dataDir()).code, 1);
    EXPECT_EQ(talune("settings set step_slot1 int forty " + dataDir()).code, 1);
    EXPECT_EQ(talune("settings set step_slot1 number 4 " + dataDir()).code, 2);
    EXPECT_EQ(talune("settings get step_slot1 " + dataDir()).out, "42\n");
}

TEST_F(CommandLineTest, BadOptionsAreRefusedWithUsage) {
    for (const char* args : {"--frames 0", "--frames x", "--window 540", "--window 100000x100000 --headless --frames 1",
                             "--window 4097x960 --headless --frames 1", "--seed -1", "--bogus", "--setting nokey",
                             "--headless --setting no_such_setting=1 --frames 1", "--renderer fast --frames 1",
                             "--headless --renderer accelerated --frames 1"}) {
        const Result r = talune(std::string(args) + " " + dataDir());
        EXPECT_NE(r.code, 0) << args;
    }
    EXPECT_EQ(talune("--version").out.rfind("talune ", 0), 0u);
}

// Timing, chance and outside answers all follow the frames: the same script gives the same
// pictures, run after run (here the fight, whose attacks come at random moments).
TEST_F(CommandLineTest, AScriptedRunPlaysTheSameEveryTime) {
    const std::string script = std::string(TALUNE_TEST_FIXTURES) + "/../scenarios/fight_screenshots.txt";
    std::string pictures[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path runDir = dir / ("run" + std::to_string(run));
        fs::create_directories(runDir);
        const std::string data = "--data-dir '" + runDir.string() + "'";
        ASSERT_EQ(talune("settings set step_slot1 int 230 " + data).code, 0);
        const std::string play = "cd '" + runDir.string() + "' && '" + TALUNE_BINARY + "' --headless --script '" +
                                 script + "' " + data +
                                 " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config= 2>/dev/null";
        ASSERT_EQ(std::system(play.c_str()), 0);
        std::ifstream in(runDir / "fight_hit.png", std::ios::binary);
        pictures[run].assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(pictures[run].size(), 1000u);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST_F(CommandLineTest, ScriptErrorsStopTheRunWithAnError) {
    const fs::path script = dir / "bad.txt";
    std::ofstream(script) << "wait 2\nclick NoSuchNode\n";
    EXPECT_EQ(talune("--headless --script '" + script.string() + "' " + dataDir()).code, 1);

    // An endless script is not read on until memory runs out.
    const Result endless = talune("--headless --script /dev/zero " + dataDir(), true);
    EXPECT_EQ(endless.code, 1);
    EXPECT_NE(endless.out.find("the script /dev/zero is larger than the 1048576 bytes allowed"), std::string::npos)
        << endless.out;
}

// A backup tool or the sqlite3 client holding the store: reading commands say so and leave
// the file alone, and work again once it is free.
TEST_F(CommandLineTest, ReadingAStoreAnotherProgramHoldsFailsWithAClearMessage) {
    ASSERT_EQ(talune("settings set step_slot1 int 42 " + dataDir()).code, 0);
    auto other = std::make_unique<StoreHolder>(dir / "settings.sqlite");
    for (const char* verb : {"list", "get step_slot1"}) {
        const Result r = talune(std::string("settings ") + verb + " " + dataDir(), true);
        EXPECT_EQ(r.code, 1) << verb;
        EXPECT_NE(r.out.find("is held locked by another program"), std::string::npos) << r.out;
    }
    other.reset();
    EXPECT_EQ(talune("settings get step_slot1 " + dataDir()).out, "42\n");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

// While another program holds the store, the player is told once, in the game's language,
// and the notice goes after a few seconds even though the saves still fail.
TEST_F(CommandLineTest, ASaveThatFailsIsToldOnceOnScreen) {
    ASSERT_EQ(talune("settings set step_slot1 int 5 " + dataDir()).code, 0);
    const fs::path script = dir / "watch.txt";
    std::ofstream(script) << "wait 30\ndump\nwait 400\ndump\n";
    auto other = std::make_unique<StoreHolder>(dir / "settings.sqlite");
    const Result r = talune("--headless --lang french --script '" + script.string() + "' " + dataDir() +
                            " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config=");
    other.reset();
    ASSERT_EQ(r.code, 0);

    std::istringstream lines(r.out);
    std::vector<engine::JsonValue> dumps;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) dumps.push_back(engine::parseJson(line));
    ASSERT_EQ(dumps.size(), 2u);
    const auto* text = findNode(dumps[0], "SaveNoticeText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->find("text")->asString(), "Votre progression n'a pas pu être enregistrée. Le jeu continue d'essayer.");
    EXPECT_EQ(findNode(dumps[1], "SaveNotice"), nullptr);
    EXPECT_EQ(talune("settings get step_slot1 " + dataDir()).out, "5\n") << "nothing saved before is lost";
}

// The window comes back where and as the player left it: what the store holds opens the
// window, and what the window was is written back when the game ends.
TEST_F(CommandLineTest, TheWindowKeepsItsPlaceSizeAndFullscreenBetweenRuns) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    auto play = [&](const std::string& extra) {
        const std::string run = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1200x1100x24' '" +
                                std::string(TALUNE_BINARY) + "' --frames 20 " + extra + " " + dataDir() +
                                " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config= >/dev/null 2>&1";
        return std::system(run.c_str());
    };
    auto kept = [&] {
        std::string placement;
        for (const char* key : {"window_x", "window_y", "window_width", "window_height", "window_fullscreen"})
            placement += talune(std::string("settings get ") + key + " " + dataDir()).out;
        return placement;
    };
    ASSERT_EQ(play(""), 0);
    EXPECT_EQ(talune("settings get window_width " + dataDir()).out + talune("settings get window_height " + dataDir()).out,
              "540\n960\n") << "a first run keeps the phone-shaped default";

    for (const char* kv : {"window_x int 130", "window_y int 40", "window_width int 420", "window_height int 800"})
        ASSERT_EQ(talune(std::string("settings set ") + kv + " " + dataDir()).code, 0);
    ASSERT_EQ(play(""), 0);
    EXPECT_EQ(kept(), "130\n40\n420\n800\n0\n");

    ASSERT_EQ(play("--window 360x640"), 0);
    EXPECT_EQ(kept(), "130\n40\n360\n640\n0\n") << "a size asked for wins over the kept one";

    ASSERT_EQ(talune("settings set window_fullscreen int 1 " + dataDir()).code, 0);
    ASSERT_EQ(play(""), 0);
    EXPECT_EQ(kept(), "130\n40\n360\n640\n1\n") << "fullscreen comes back, with the window's own size kept beneath";
}

TEST_F(CommandLineTest, TheMuteKeySwitchesAllSoundAndIsKept) {
    const fs::path script = dir / "mute.txt";
    std::ofstream(script) << "wait 5\nkey Mute\nwait 2\n";
    const std::string run = "--headless --script '" + script.string() + "' " + dataDir() +
                            " --setting web_endpoint=http://127.0.0.1:1 --setting remote_config=";
    ASSERT_EQ(talune(run).code, 0);
    EXPECT_EQ(talune("settings get sound_muted " + dataDir()).out, "1\n");
    ASSERT_EQ(talune(run).code, 0);
    EXPECT_EQ(talune("settings get sound_muted " + dataDir()).out, "0\n") << "the key switches back what was kept";
}
