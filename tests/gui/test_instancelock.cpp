// The single-instance lock: a second lock is refused until the first is released, and the lock of a
// process that ended is taken over.
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "gui/instancelock.h"

namespace kelvo::gui {
namespace {

TEST(InstanceLock, SecondLockIsRefusedUntilTheFirstIsReleased)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Lunetra/KELVO-1"));  // made by tryLock

    auto first = std::make_unique<InstanceLock>(folder);
    InstanceLock second(folder);
    ASSERT_TRUE(first->tryLock());
    EXPECT_TRUE(first->tryLock());  // already held
    EXPECT_TRUE(QFileInfo::exists(first->filePath()));
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());

    first->unlock();
    EXPECT_TRUE(second.tryLock());
    second.unlock();

    ASSERT_TRUE(first->tryLock());
    first.reset();  // the end of the lock releases it
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, LockOfAProcessThatEndedIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    InstanceLock lock(dir.path());

    // A child process takes the lock and ends without giving it up.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile stale(lock.filePath());
        _exit(stale.tryLock(0) ? 0 : 1);  // no unlock, no destructors
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lock.filePath()));

    EXPECT_TRUE(lock.tryLock());
}

}  // namespace
}  // namespace kelvo::gui
