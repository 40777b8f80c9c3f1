// Every game test case starts from the engine's and the game's state at program start. The
// game's goes first: it may hold what the engine's services handed out.
#include "../support/reset_before_each_test.h"
#include "engine/runtime/ProcessState.h"
#include "game/mainScripts/SharedState.h"

namespace {
const bool registered = test_support::resetBeforeEachTest([] {
    talune::resetSharedState();
    engine::resetProcessState();
});
} // namespace
