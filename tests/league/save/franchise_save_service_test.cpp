/*
 * Checks that asking for the current save service throws when none is installed, and that scoped
 * installs nest.
 */
#include "league/save/save_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(SaveService, SavingWithoutAServiceIsAnErrorNotASilentSuccess)
{
    ASSERT_FALSE(pennantry::SaveService::Installed());
    EXPECT_THROW(pennantry::SaveService::Current(), std::logic_error);
}

TEST(SaveService, ScopedInstallPutsBackThePreviousService)
{
    // Both services are declared before their guards, so they outlive them.
    pennantry::CountingSaveService outer;
    pennantry::CountingSaveService inner;
    pennantry::SaveService::Scoped a(outer);
    {
        pennantry::SaveService::Scoped b(inner);
        EXPECT_EQ(&pennantry::SaveService::Current(), &inner);
    }
    EXPECT_EQ(&pennantry::SaveService::Current(), &outer);
}

}  // namespace
