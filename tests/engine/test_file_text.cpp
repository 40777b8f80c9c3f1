// Files given from outside (scripts, configuration) are read up to a cap and a time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/platform/FileText.h"
#include "engine/testing/ScratchFolder.h"

using namespace engine;
using namespace std::chrono_literals;

TEST(FileText, ReadsUpToTheCapAndNamesTheFileOtherwise) {
    // The cap is inclusive: 1000 bytes pass and 1001 do not.
    ScratchFolder dir;
    const auto exact = dir.write("exact.txt", std::string(1000, 'a'));
    const auto longer = dir.write("longer.txt", std::string(1001, 'a'));
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        std::filesystem::path file;
        const char* error;  // nullptr: read whole
    };
    // /dev/zero reports no useful size and never ends, so the cap has to hold while reading; a
    // size check beforehand would miss it.
    for (const Case& c : {Case{exact, nullptr}, Case{longer, "is larger than the 1000 bytes allowed"},
                          Case{dir / "folder", "is a folder"}, Case{dir / "missing.txt", "cannot be read"},
                          Case{"/dev/zero", "is larger than"}}) {
        SCOPED_TRACE(c.file.string());
        const FileText read = readWholeFile(c.file, 1000, 5s);
        if (!c.error) {
            EXPECT_TRUE(read.ok()) << read.error;
            EXPECT_EQ(read.text.size(), 1000u);
            continue;
        }
        // A failed read gives no partial text, and its error names the file, so a caller can show
        // the message as it is.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.file.string()), std::string::npos) << read.error;
        EXPECT_TRUE(read.text.empty());
    }
}

TEST(FileText, APipeThatNeverEndsTimesOutAndAStopEndsTheWaitEarly) {
    ScratchFolder dir;
    const auto fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer that stays silent: the pipe never comes to its end.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    // Opened for reading and writing, the pipe does not wait for another side, and as long as this
    // descriptor is open a reader meets no end of file.
    ASSERT_GE(writer, 0);
    // Some text arrives first, so the limit is shown to cover the whole read and not just the wait
    // for the first byte.
    ASSERT_EQ(::write(writer, "{\"a\":", 5), 5);

    const auto started = std::chrono::steady_clock::now();
    const FileText slow = readWholeFile(fifo, 1000, 300ms);
    EXPECT_NE(slow.error.find("did not come to its end within 300 ms"), std::string::npos) << slow.error;
    // The bound is far above 300 ms so that a loaded machine does not fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

    std::atomic<bool> stop = false;
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    // The flag is set after about 100 ms, long before the 60 s limit, so the error must come from
    // the stop. The join then ends the thread before the flag it writes to goes out of scope.
    const FileText stopped = readWholeFile(fifo, 1000, 60s, &stop);
    stopper.join();
    EXPECT_NE(stopped.error.find("stopped"), std::string::npos) << stopped.error;
    ::close(writer);
}
