/*
 * Tests the platform and its services in two sets: the desktop ones against real files, pipes,
 * threads, signals and a loopback web server, and the fakes against what a test scripts for them.
 * Many answers arrive through the main thread queue, so a test has to drain it, often through
 * awaitValue, before it can see a result. Remote values take two steps, a fetch and then an
 * activation, before they can be read. The platform and the services are process-wide, so the
 * tests at the end that install them also take them down again.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/text/Json.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestPlatform.h"
#include "loopback_answers.h"
#include "platform_test_support.h"

using namespace engine;
using engine::testing::drainUntil;
using engine::testing::fixedAnswers;

namespace {

// A file that cannot be opened gives an empty list, and a newline at the end adds no empty line,
// so the size equals the number of events written.
std::vector<std::string> lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Runs the main thread queue until the result is there. When it does not come in time the test is
// marked failed but goes on with a default value, so T needs a default constructor and the
// caller's own check may fail too.
template <class T>
T awaitValue(const AsyncPtr<T>& result) {
    EXPECT_TRUE(drainUntil([&] { return result->ready(); })) << "no answer in time";
    return result->ready() ? result->value() : T{};
}

std::vector<std::string> crashReports(const std::filesystem::path& dir) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("crash-")) texts.push_back(*readFileText(entry.path()));
    }
    return texts;
}

// Collects log lines while it lives. The listener holds this object's address, so the destructor
// has to take it off before the list is gone.
class LogLines {
public:
    LogLines() {
        setLogQuiet(true);
        setLogListener([this](LogLevel, std::string_view line) { all.emplace_back(line); });
    }
    ~LogLines() { setLogListener({}); }
    std::vector<std::string> all;
};

} // namespace

TEST(Analytics, TheDesktopAppendsOneJsonLinePerEvent) {
    ScratchFolder dir;
    const auto file = dir / "analytics.jsonl";
    // This instance ends with the statement; the next one adds to the same file instead of
    // starting it afresh.
    FileAnalytics(file).sendEvent("Talune_installed");
    FileAnalytics analytics(file);
    // The quotes and the line break must be escaped inside the JSON string, or this one event
    // would spread over two lines and the count of 3 below would be off.
    analytics.sendEvent("name with \"quotes\"\nand a break");
    analytics.setCollectionEnabled(false);
    analytics.sendEvent("dropped");
    analytics.setCollectionEnabled(true);
    analytics.sendEvent("lang_english");

    const auto written = lines(file);
    ASSERT_EQ(written.size(), 3u);
    const char* names[] = {"Talune_installed", "name with \"quotes\"\nand a break", "lang_english"};
    for (std::size_t i = 0; i < written.size(); ++i) {
        const JsonValue line = parseJson(written[i]);
        EXPECT_EQ(line.find("event")->asString(), names[i]);
        const std::string& time = line.find("time")->asString();
        // Twenty characters fit a UTC time to the second in ISO 8601 form: ten for the date, a T,
        // eight for the time of day and the Z.
        EXPECT_EQ(time.size(), 20u) << time;
        EXPECT_EQ(time.back(), 'Z');
    }
}

TEST(Analytics, EventsFromSeveralThreadsStayWholeLines) {
    ScratchFolder dir;
    FileAnalytics analytics(dir / "analytics.jsonl");
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop variable changes while the threads run; analytics is shared
        // by reference, so the four threads compete for it.
        senders.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) analytics.sendEvent("event_" + std::to_string(t) + "_" + std::to_string(i));
        });
    }
    for (auto& s : senders) s.join();
    const auto written = lines(dir / "analytics.jsonl");
    EXPECT_EQ(written.size(), 200u);
    for (const auto& line : written) EXPECT_NO_THROW(parseJson(line)) << line;
}

TEST(Analytics, ALongPlayKeepsTheNewestEventsWithinTwiceTheBound) {
    ScratchFolder dir;
    const auto file = dir / "analytics.jsonl";
    constexpr std::uintmax_t kBound = 1000;
    FileAnalytics(file, kBound).sendEvent("from_an_earlier_run");
    FileAnalytics analytics(file, kBound);
    for (int i = 0; i < 500; ++i) analytics.sendEvent("event_" + std::to_string(i));

    // Older events sit in a second file with .1 added to the name. Each file is held to 1000
    // bytes, so the two stay within 2000 together.
    const auto older = dir / "analytics.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(file), kBound);
    EXPECT_LE(std::filesystem::file_size(older), kBound);
    // The two files hold the newest events in order, each once, the last one included.
    std::vector<std::string> names;
    for (const auto& path : {older, file})
        for (const auto& line : lines(path)) names.push_back(parseJson(line).find("event")->asString());
    ASSERT_FALSE(names.empty());
    // "event_" is 6 characters, so "event_480" gives 480, and the names after it must count up
    // from there without a gap. If the event of the earlier run were still first, std::stoi would
    // find no number and throw, failing the test.
    const int first = std::stoi(names.front().substr(6));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "event_" + std::to_string(first + static_cast<int>(i)));
    EXPECT_EQ(names.back(), "event_499");
}

TEST(RemoteConfig, FromAFileWithFetchActivateAndTheCache) {
    ScratchFolder dir;
    const auto file = dir.write("remote.json", R"({"update_screen": "#a3.0.0#", "level": 3, "ratio": 0.5, "on": true})");
    HttpClient http;
    DesktopRemoteConfig config(file.string(), http);
    EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Pending);

    const auto fetched = config.fetch(std::chrono::seconds(0));
    EXPECT_FALSE(fetched->ready()) << "answers arrive at a later frame";
    EXPECT_EQ(awaitValue(fetched), FetchStatus::Success);
    EXPECT_EQ(config.stringValue("update_screen"), "") << "fetched values wait for activation";
    EXPECT_TRUE(awaitValue(config.activate()));
    EXPECT_EQ(config.stringValue("update_screen"), "#a3.0.0#");
    EXPECT_EQ(config.stringValue("level"), "3");
    EXPECT_EQ(config.stringValue("ratio"), "0.5");
    EXPECT_EQ(config.stringValue("on"), "true");
    EXPECT_EQ(config.stringValue("absent"), "");

    // The file changes, but the default cache time has not passed since the last fetch. The fetch
    // reports success without bringing the change, so activation has nothing to do and the old
    // value stays; the fetch with a cache time of zero further down picks it up.
    dir.write("remote.json", R"({"update_screen": "changed"})");
    EXPECT_EQ(awaitValue(config.fetch(RemoteConfig::defaultCacheExpiration)), FetchStatus::Success);
    EXPECT_FALSE(awaitValue(config.activate())) << "a fetch within the cache time brings nothing new";
    EXPECT_EQ(config.stringValue("update_screen"), "#a3.0.0#");

    EXPECT_EQ(awaitValue(config.fetch(std::chrono::seconds(0))), FetchStatus::Success);
    EXPECT_TRUE(awaitValue(config.activate()));
    EXPECT_EQ(config.stringValue("update_screen"), "changed");
    EXPECT_EQ(config.stringValue("level"), "") << "activation replaces the whole set";
}

TEST(RemoteConfig, FailedFetchesKeepTheValuesHeld) {
    ScratchFolder dir;
    const auto file = dir.write("remote.json", R"({"key": "kept"})");
    HttpClient http;
    DesktopRemoteConfig config(file.string(), http);
    awaitValue(config.fetch(std::chrono::seconds(0)));
    awaitValue(config.activate());

    engine::testing::ErrorLog errors;
    // One file for each kind of failure: a value that is an object, a document that is not an
    // object, and text that is not JSON.
    for (const char* broken : {R"({"key": {"nested": 1}})", R"(["not", "an", "object"])", "{broken"}) {
        SCOPED_TRACE(broken);
        dir.write("remote.json", broken);
        EXPECT_EQ(awaitValue(config.fetch(std::chrono::seconds(0))), FetchStatus::Failure);
        EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Failure);
        EXPECT_FALSE(awaitValue(config.activate()));
        EXPECT_EQ(config.stringValue("key"), "kept");
    }
    EXPECT_TRUE(errors.contains("is not a string, number or boolean"));
    std::filesystem::remove(file);
    EXPECT_EQ(awaitValue(config.fetch(std::chrono::seconds(0))), FetchStatus::Failure);
    EXPECT_TRUE(errors.contains("remote.json cannot be read: No such file or directory"));

    DesktopRemoteConfig unconfigured("", http);
    EXPECT_EQ(awaitValue(unconfigured.fetch(std::chrono::seconds(0))), FetchStatus::Failure);
    EXPECT_TRUE(errors.contains("no source configured"));
}

TEST(RemoteConfig, HostileValuesAreKeptAsTextOrTheWholeAnswerIsRefused) {
    ScratchFolder dir;
    const auto file = dir / "remote.json";
    HttpClient http;
    engine::testing::ErrorLog errors;
    // 1e308 still fits a double and is written back as 1e+308, while 1e400 is beyond its range and
    // sinks the whole answer. NaN is not JSON, null is not an accepted type, and a key given twice
    // is refused rather than one of the two winning. A byte order mark in front is skipped.
    const struct {
        std::string text;
        std::optional<std::string> value;  // none: the fetch fails
    } cases[] = {
        {R"({"update_screen": -1})", "-1"},
        {R"({"update_screen": 1e308})", "1e+308"},
        {R"({"update_screen": 1e400})", std::nullopt},
        {R"({"update_screen": NaN})", std::nullopt},
        {R"({"update_screen": null})", std::nullopt},
        {R"({"update_screen": "a", "update_screen": "b"})", std::nullopt},
        {"\xEF\xBB\xBF{\"update_screen\": \"#a3.0.0#\"}", "#a3.0.0#"},  // a byte order mark first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dir.write("remote.json", c.text);
        // Each case gets a new configuration, so a refused answer cannot show the value of the
        // case before.
        DesktopRemoteConfig config(file.string(), http);
        const FetchStatus status = awaitValue(config.fetch(std::chrono::seconds(0)));
        ASSERT_EQ(status, c.value ? FetchStatus::Success : FetchStatus::Failure);
        awaitValue(config.activate());
        EXPECT_EQ(config.stringValue("update_screen"), c.value.value_or(""));
    }
}

// A source that is slow to answer, such as a pipe, is read on a thread of its own: frames
// go on meanwhile, and a configuration that goes away stops waiting for it.
TEST(RemoteConfig, ASlowFileIsReadWhileFramesGoOn) {
    ScratchFolder dir;
    const auto fifo = dir / "remote.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for writing alone would block until a reader comes. Linux lets it be opened
    // for both at once, and while this descriptor is open a reader waits instead of seeing the end
    // of the file.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    HttpClient http;
    {
        DesktopRemoteConfig config(fifo.string(), http);
        const auto fetched = config.fetch(std::chrono::seconds(0));
        for (int frame = 0; frame < 20; ++frame) {
            mainThread().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(fetched->ready());
        EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Pending);
        const std::string json = R"({"update_screen": "#a3.0.0#"})";
        // The text is small enough to go into the pipe's buffer in one write. Closing the
        // descriptor afterwards gives the reader its end of file, which completes the answer.
        ASSERT_EQ(::write(writer, json.data(), json.size()), static_cast<ssize_t>(json.size()));
        ::close(writer);
        EXPECT_EQ(awaitValue(fetched), FetchStatus::Success);
        EXPECT_TRUE(awaitValue(config.activate()));
        EXPECT_EQ(config.stringValue("update_screen"), "#a3.0.0#");
    }
    // Opens the pipe again and writes nothing, so a reader would wait for as long as this
    // descriptor is open.
    const int silent = ::open(fifo.c_str(), O_RDWR);
    const auto started = std::chrono::steady_clock::now();
    {
        engine::testing::ErrorLog errors;
        DesktopRemoteConfig config(fifo.string(), http);
        // The result is dropped, and the configuration is destroyed at the closing brace while its
        // read still waits. Its destructor has to end that wait, which the two-second limit
        // checks.
        config.fetch(std::chrono::seconds(0));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the silent pipe is let go";
    ::close(silent);
    // Runs whatever the abandoned fetch may still have posted, so that it does not surface in a
    // later test.
    mainThread().drain();
}

TEST(RemoteConfig, FromAWebAddressThroughTheHttpClient) {
    LoopbackServer server{fixedAnswers()};
    HttpClient http;
    DesktopRemoteConfig config(server.url("/config"), http);
    EXPECT_EQ(awaitValue(config.fetch(std::chrono::seconds(0))), FetchStatus::Success);
    EXPECT_TRUE(awaitValue(config.activate()));
    EXPECT_EQ(config.stringValue("update_screen"), "#a3.0.0#");

    engine::testing::ErrorLog errors;
    for (const char* path : {"/missing", "/config-nested"}) {
        DesktopRemoteConfig failing(server.url(path), http);
        EXPECT_EQ(awaitValue(failing.fetch(std::chrono::seconds(0))), FetchStatus::Failure) << path;
    }
    EXPECT_TRUE(errors.contains("HTTP status 404"));
}

TEST(RemoteConfig, TheFakeAnswersAsScriptedAndRecordsTheCacheTimes) {
    FakeRemoteConfig fake;
    fake.values["update_screen"] = "#i3.0.0#";
    // One scripted outcome: the first fetch uses it up, and the second, with none left, succeeds.
    fake.fetchOutcomes = {FetchStatus::Failure};
    const auto first = fake.fetch(std::chrono::seconds(0));
    EXPECT_EQ(fake.lastFetchStatus(), FetchStatus::Pending);
    EXPECT_EQ(awaitValue(first), FetchStatus::Failure);
    EXPECT_EQ(fake.lastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(awaitValue(fake.fetch(RemoteConfig::defaultCacheExpiration)), FetchStatus::Success);
    EXPECT_TRUE(awaitValue(fake.activate()));
    EXPECT_EQ(fake.fetchRequests, (std::vector<std::chrono::seconds>{std::chrono::seconds(0), std::chrono::hours(12)}));
    EXPECT_EQ(fake.activations, 1);
    EXPECT_EQ(fake.stringValue("update_screen"), "#i3.0.0#");
}

TEST(PushMessages, TheDesktopLogsRegistrationAndSubscriptions) {
    LogLines log;
    LoggedPushMessages push;
    push.setTokenHandler([](std::string_view, std::string_view) {});
    push.setMessageHandler([](std::string_view, const PushMessage&) {});
    push.setTokenRegistrationOnInit(true);
    push.subscribe("/topics/news");
    // One line for each of the four calls above, in order, so indexes 2 and 3 are the registration
    // and the subscription.
    ASSERT_EQ(log.all.size(), 4u);
    EXPECT_NE(log.all[2].find("token registration at start enabled"), std::string::npos);
    EXPECT_NE(log.all[3].find("subscribed to /topics/news"), std::string::npos);
}

TEST(PushMessages, TheFakeDeliversToTheRegisteredHandlers) {
    FakePushMessages push;
    EXPECT_FALSE(push.deliverToken("service", "t0k3n"));
    std::string seen;
    push.setTokenHandler([&](std::string_view sender, std::string_view token) {
        seen = std::string(sender) + "|" + std::string(token);
    });
    push.setMessageHandler([&](std::string_view, const PushMessage& m) { seen = m.from + ":" + m.data.at("k"); });
    EXPECT_TRUE(push.deliverToken("service", "t0k3n"));
    EXPECT_EQ(seen, "service|t0k3n");
    EXPECT_TRUE(push.deliverMessage("service", {"operator", {{"k", "v"}}}));
    EXPECT_EQ(seen, "operator:v");
    push.subscribe("/topics/a");
    EXPECT_EQ(push.topics, std::vector<std::string>{"/topics/a"});
}

TEST(CrashReportsDeathTest, AFatalSignalLeavesAReportWithABacktrace) {
    // The fast style forks at the death statement, so the child writes into the scratch folder the
    // parent made. The threadsafe style would run the test again in a new process, which would
    // make a scratch folder of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    ScratchFolder dir;
    // The statement runs in a child process that dies, and the parent reads the report. The child
    // must end by SIGSEGV itself, so the reporter has to let the signal finish the process after
    // writing rather than exit normally.
    EXPECT_EXIT(
        {
            DesktopCrashReports reports(dir.path());
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    const auto reports = crashReports(dir.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("signal: SIGSEGV (11)"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("backtrace:\n"), std::string::npos);
    EXPECT_GT(std::count(reports[0].begin(), reports[0].end(), '\n'), 4) << "the backtrace has frames";
}

TEST(CrashReportsDeathTest, UncaughtExceptionsAreNamedOnlyWhenReportedAsFatal) {
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const bool fatal : {true, false}) {
        SCOPED_TRACE(fatal);
        ScratchFolder dir;
        // An exception leaving a thread's function calls std::terminate, and the process ends by
        // SIGABRT in both cases. Reported as fatal, the report names the exception and has no
        // SIGABRT line; otherwise it has that line and no name.
        EXPECT_EXIT(
            {
                DesktopCrashReports reports(dir.path());
                reports.setReportUncaughtExceptionsAsFatal(fatal);
                std::thread([] { throw std::runtime_error("the boom"); }).join();
            },
            ::testing::KilledBySignal(SIGABRT), "");
        const auto reports = crashReports(dir.path());
        ASSERT_EQ(reports.size(), 1u) << "one report per crash";
        const bool named = reports[0].find("uncaught exception: the boom") != std::string::npos;
        EXPECT_EQ(named, fatal) << reports[0];
        EXPECT_EQ(reports[0].find("signal: SIGABRT") != std::string::npos, !fatal) << reports[0];
    }
}

TEST(CrashReports, TheFatalSettingEndsWithTheLastReporter) {
    ScratchFolder dir;
    {
        DesktopCrashReports first(dir.path());
        first.setReportUncaughtExceptionsAsFatal(true);
        // This reporter was not told to report exceptions, yet it says yes, because the setting is
        // shared. It falls back to off once both are destroyed at the closing brace.
        DesktopCrashReports second(dir.path());
        EXPECT_TRUE(second.reportsUncaughtExceptionsAsFatal()) << "one setting for the process while any lives";
    }
    DesktopCrashReports next(dir.path());
    EXPECT_FALSE(next.reportsUncaughtExceptionsAsFatal());
}

TEST(DependencyCheck, TheDesktopAnswersOnItsOwnThread) {
    ScratchFolder dir;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> answers;
    {
        DesktopDependencyCheck good(dir / "data");
        dir.write("a-file", "x");
        // a-file is a regular file, so no folder can be made beneath it and this check has to
        // fail.
        DesktopDependencyCheck bad(dir / "a-file" / "data");
        const auto record = [&](const std::string& status) {
            std::lock_guard lock(mutex);
            answers.emplace_back(status, std::this_thread::get_id());
        };
        good.checkAsync(record);
        bad.checkAsync(record);
    }
    // Read without the lock: both checks were destroyed at the brace above, and the test relies on
    // their destructors waiting for the answers.
    ASSERT_EQ(answers.size(), 2u);
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers[0].first, "available");
    EXPECT_TRUE(answers[1].first.starts_with("unavailable: the data folder")) << answers[1].first;
    for (const auto& [status, thread] : answers) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(DependencyCheck, TheFakeAnswersAtOnceOrWhenTold) {
    FakeDependencyCheck check;
    std::vector<std::string> answers;
    check.checkAsync([&](const std::string& s) { answers.push_back(s); });
    // With a status set the fake answers inside checkAsync; with none it holds the callback until
    // complete is called.
    check.status.reset();
    check.checkAsync([&](const std::string& s) { answers.push_back(s); });
    EXPECT_EQ(answers, std::vector<std::string>{"available"});
    check.complete("unavailable");
    EXPECT_EQ(answers, (std::vector<std::string>{"available", "unavailable"}));
    EXPECT_EQ(check.checks, 2);
}

TEST(Adverts, TheFakeLoadsAfterTheScriptedNumberOfFrames) {
    FakeAdverts adverts;
    // An entry is an error text and a number of frames to wait beyond the next one. The first load
    // waits 3, so it arrives at the fourth drain; the second fails at the first drain; the third
    // has no entry and succeeds at the first. That gives 2, 2, 2, 3, 3 and puts unit-a last in
    // results.
    adverts.outcomes = {{"", 3}, {"no fill", 0}};
    std::vector<AdvertLoadResult> results;
    const auto collect = [&](const AdvertLoadResult& r) { results.push_back(r); };
    adverts.loadInterstitial("unit-a", collect);
    adverts.loadInterstitial("unit-b", collect);
    adverts.loadInterstitial("unit-c", collect);

    std::vector<std::size_t> afterFrame;
    for (int frame = 0; frame < 5; ++frame) {
        mainThread().drain();
        afterFrame.push_back(results.size());
    }
    EXPECT_EQ(afterFrame, (std::vector<std::size_t>{2, 2, 2, 3, 3}));
    EXPECT_EQ(results[0].error, "no fill");
    EXPECT_EQ(results[0].advert, nullptr);
    EXPECT_EQ(results[1].error, "") << "an unscripted load succeeds at the next frame";
    ASSERT_NE(results[2].advert, nullptr);
    EXPECT_EQ(adverts.loadedUnits, (std::vector<std::string>{"unit-a", "unit-b", "unit-c"}));

    AdvertHandle& advert = *results[2].advert;
    EXPECT_TRUE(advert.canShow());
    advert.show();
    EXPECT_FALSE(advert.canShow()) << "an advert shows once";
    // Index 0 is the advert of unit-a, which was asked for first although it arrived last.
    EXPECT_EQ(adverts.adverts[0]->shows, 1);
    results[1].advert->destroy();
    EXPECT_FALSE(results[1].advert->canShow());
}

TEST(ReviewPrompt, TheFakeRequestsAndLaunchesAtTheNextFrame) {
    FakeReviewPrompt prompt;
    const auto request = prompt.requestReviewFlow();
    EXPECT_FALSE(request->ready());
    const ReviewRequestResult info = awaitValue(request);
    EXPECT_FALSE(info.isError);
    EXPECT_FALSE(awaitValue(prompt.launchReviewFlow(info.info)).isError);
    EXPECT_EQ(prompt.launchedFlows, std::vector<std::string>{info.info.flowId});

    prompt.requestError = "no review service";
    const ReviewRequestResult failed = awaitValue(prompt.requestReviewFlow());
    EXPECT_TRUE(failed.isError);
    EXPECT_EQ(failed.error, "no review service");
    EXPECT_EQ(prompt.requests, 2);
}

TEST(Platform, ScopedPlatformsNestAndRestore) {
    EXPECT_FALSE(hasPlatform());
    EXPECT_THROW(platform(), std::logic_error);
    {
        ScopedTestPlatform outer;
        outer.device().language = "Persian";
        {
            ScopedTestPlatform inner;
            // The inner platform has a device of its own with English as its language; the change
            // made to the outer one comes back into view when the inner ends.
            EXPECT_EQ(platform().device->preferredLanguage(), "English");
            EXPECT_NE(inner.dataDir(), outer.dataDir());
        }
        EXPECT_EQ(platform().device->preferredLanguage(), "Persian");
    }
    EXPECT_FALSE(hasPlatform());
}

TEST(Platform, TheTestPlatformGivesFakesAndARealStoreInAScratchFolder) {
    std::filesystem::path dataDir;
    {
        ScopedTestPlatform test;
        // Copied, because the check after the block needs the path when the platform is gone.
        dataDir = test.dataDir();
        Platform& p = platform();
        p.settings->setInt("gameLevel", 4);
        EXPECT_TRUE(p.settings->save());
        EXPECT_TRUE(std::filesystem::exists(dataDir / settingsFileName));
        services().analytics->sendEvent("card_4");
        EXPECT_EQ(test.analytics().events(), std::vector<std::string>{"card_4"});
        EXPECT_EQ(p.resources->root(), std::filesystem::path(TALUNE_DEFAULT_RESOURCES));
        EXPECT_FALSE(test.dependencyCheck().status->empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir)) << "the scratch folder goes with the platform";
}

TEST(Platform, TheDesktopPlatformKeepsItsFilesInTheDataFolder) {
    ScratchFolder dir;
    DesktopPlatformOptions options;
    options.dataDir = dir / "data";
    options.buildConfig = BuildConfig::parse("platform = pc", "test");
    // Takes the folder from options before the move on the next line.
    const DesktopServicesOptions serviceOptions{options.dataDir, ""};
    setPlatform(makeDesktopPlatform(std::move(options)));
    // The services are given the platform's HTTP client by reference, so the platform is installed
    // first and, further down, removed last.
    setServices(makeDesktopServices(serviceOptions, *platform().http));
    Platform& p = platform();
    EXPECT_EQ(p.buildConfig->getString("platform"), "pc");
    p.settings->setString("gamelanguage", "english");
    EXPECT_TRUE(p.settings->save());
    services().analytics->sendEvent("lang_english");
    EXPECT_EQ(p.device->appVersion(), TALUNE_VERSION);
    try {
        services().adverts->initialise({});
        ADD_FAILURE() << "the desktop adverts come from the application";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "the platform has no advert service");
    }
    setServices(nullptr);
    setPlatform(nullptr);
    // A new store reads the file from disk, so the value must have outlived the platform that
    // saved it.
    EXPECT_EQ(SettingsStore(dir / "data" / settingsFileName).getString("gamelanguage"), "english");
    EXPECT_EQ(lines(dir / "data" / analyticsFileName).size(), 1u);
}
