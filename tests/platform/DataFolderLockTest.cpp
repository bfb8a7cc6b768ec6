// The data folder's lock: one holder at a time, refused at once rather than waited for, and free
// again as soon as the holder lets go.
#include "platform/DataFolderLock.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using platform::DataFolderLock;

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeOnceItLetsGo) {
    TempFolder folder;
    std::string problem;
    DataFolderLock first;
    ASSERT_TRUE(first.lock(folder.path(), problem)) << problem;
    {
        DataFolderLock second;
        EXPECT_FALSE(second.lock(folder.path(), problem));
        EXPECT_FALSE(second.isLocked());
        EXPECT_NE(problem.find("another Wobblecork is already running on the data folder " + folder.path()),
                  std::string::npos)
            << problem;
        first.unlock();
        EXPECT_TRUE(second.lock(folder.path(), problem)) << problem;
    }
    EXPECT_TRUE(first.lock(folder.path(), problem)) << "the second let go when it ended";
    EXPECT_TRUE(folder.names().empty()) << "nothing is created in the folder";

    DataFolderLock missing;
    EXPECT_FALSE(missing.lock(folder.file("nowhere"), problem));
    EXPECT_NE(problem.find("cannot be opened"), std::string::npos) << problem;
}
