#pragma once
// Puts the process-wide state back before every test case of a binary, so a case run after
// others in the same process starts as it would in a process of its own. CTest runs each
// case in its own process too: that catches what the resets miss.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <utility>

namespace test_support {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit ResetBeforeEachTest(std::function<void()> reset) : reset_(std::move(reset)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        try {
            reset_();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the state left by the test before cannot be reset: " << e.what();
        }
    }

private:
    std::function<void()> reset_;
};

// Registers the reset for the whole binary; meant for a static initialiser, so that it is
// in place before gtest_main runs the first case. Returns true.
inline bool resetBeforeEachTest(std::function<void()> reset) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest(std::move(reset)));
    return true;
}

} // namespace test_support
