// Every engine test case starts from the engine's state at program start.
#include "../support/reset_before_each_test.h"
#include "engine/runtime/ProcessState.h"

namespace {
const bool registered = test_support::resetBeforeEachTest(engine::resetProcessState);
} // namespace
