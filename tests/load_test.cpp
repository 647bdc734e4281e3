// Loading and unloading the library runs nothing of its own: no output anywhere.
#include <gtest/gtest.h>

#include "support/child.hpp"

namespace {

TEST(Module, LoadAndUnloadWriteNothing)
{
    const support::ChildResult r = support::run_child({LOAD_PROBE, LIBRARY_FILE});
    EXPECT_EQ(r.status, 0) << "3: the load failed, 4: the unload failed";
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

} // namespace
