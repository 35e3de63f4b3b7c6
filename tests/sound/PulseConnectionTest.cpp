// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PulseConnection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

namespace {

/// Names a sound server for the tests of this suite, as PULSE_SERVER does for
/// the player, and restores the caller's after.
class NamedServer : public testing::Test
{
protected:
    void name(const char *server) { setenv("PULSE_SERVER", server, 1); }

    void SetUp() override
    {
        if (const char *own = std::getenv("PULSE_SERVER"))
            callersServer = own;
    }

    void TearDown() override
    {
        if (callersServer)
            setenv("PULSE_SERVER", callersServer->c_str(), 1);
        else
            unsetenv("PULSE_SERVER");
    }

private:
    std::optional<std::string> callersServer;
};

// A connection that failed, kept as if it were ready, would have the stream
// opened on it; the player must see that there is none.
TEST_F(NamedServer, NoConnectionWhereNoServerAnswers)
{
    name("unix:/nonexistent/skerrow-no-sound-server");
    PulseConnection connection;
    std::lock_guard guard(connection);
    EXPECT_EQ(connection.context(), nullptr);
    EXPECT_EQ(connection.context(), nullptr) << "asked again";
}

} // namespace
