// The single-instance lock (see instancelock.h).
#include "gui/instancelock.h"

#include <QDir>

namespace kelvo::gui {

InstanceLock::InstanceLock(const QString& dataFolder)
    : folder_(dataFolder), path_(QDir(dataFolder).filePath(kFileName)), lock_(std::make_unique<QLockFile>(path_))
{
    // The program runs for hours: an old lock file is not stale on its age alone, only when the
    // process that wrote it is gone.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;  // QLockFile releases a held lock

bool InstanceLock::tryLock()
{
    if (lock_->isLocked()) return true;
    QDir().mkpath(folder_);
    return lock_->tryLock(0);
}

void InstanceLock::unlock()
{
    lock_->unlock();
}

bool InstanceLock::isLocked() const
{
    return lock_->isLocked();
}

}  // namespace kelvo::gui
