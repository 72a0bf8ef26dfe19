// InstanceLock: keeps a second copy of the program from running on the same data folder. The
// lock is a lock file in the data folder; it is held from a successful tryLock() until unlock()
// or the lock's end. A lock left behind by a process that no longer runs is taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace kelvo::gui {

class InstanceLock {
public:
    // Name of the lock file in the data folder.
    static inline const QString kFileName = QStringLiteral("KELVO.lock");

    // `dataFolder`: the program's data folder (created when it is missing).
    explicit InstanceLock(const QString& dataFolder);
    ~InstanceLock();

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock without waiting. True when this lock holds it (also when it already did);
    // false when a running instance holds it or the lock file cannot be written.
    bool tryLock();
    // Gives the lock up (nothing when it is not held).
    void unlock();
    bool isLocked() const;
    // Path of the lock file.
    QString filePath() const { return path_; }

private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace kelvo::gui
