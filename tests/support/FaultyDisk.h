#pragma once
// A disk that fails on purpose: installed as the file I/O layer for its lifetime, it makes one
// kind of call fail with a chosen errno (or write only part of the bytes and then fail) until
// Recover() is called. Every other call goes to the real file system.

#include "engine/io/FileIo.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <string>

namespace testsupport {

class FaultyDisk : public engine::io::FileIo {
public:
    enum class Step {
        OpenFile,
        Write,
        ShortWrite,
        FsyncFile,
        CloseFile,
        Rename,
        OpenFolder,
        FsyncFolder,
        Mkdir
    };

    FaultyDisk(Step failing, int error) : step(failing), error(error) {}

    void Recover() { failing = false; }
    [[nodiscard]] int Failures() const { return failures; }

    int Open(const char* path, int flags, mode_t mode) override {
        const bool folder = (flags & O_DIRECTORY) != 0;
        if (Fails(folder ? Step::OpenFolder : Step::OpenFile)) {
            return -1;
        }
        const int fd = FileIo::Open(path, flags, mode);
        if (fd >= 0 && folder) {
            folders.insert(fd);
        }
        return fd;
    }

    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (failing && step == Step::ShortWrite && size > 1) {
            // Half the bytes reach the disk, then it is full.
            step = Step::Write;
            ++failures;
            return FileIo::Write(fd, data, size / 2);
        }
        return Fails(Step::Write) ? -1 : FileIo::Write(fd, data, size);
    }

    int Fsync(int fd) override {
        return Fails(folders.contains(fd) ? Step::FsyncFolder : Step::FsyncFile) ? -1 : FileIo::Fsync(fd);
    }

    int Close(int fd) override {
        const bool folder = folders.erase(fd) > 0;
        const int closed = FileIo::Close(fd);
        // The descriptor is gone either way, as with a real failing close.
        return !folder && Fails(Step::CloseFile) ? -1 : closed;
    }

    int Rename(const char* from, const char* to) override {
        return Fails(Step::Rename) ? -1 : FileIo::Rename(from, to);
    }
    int Mkdir(const char* path, mode_t mode) override {
        return Fails(Step::Mkdir) ? -1 : FileIo::Mkdir(path, mode);
    }

private:
    bool Fails(Step call) {
        if (!failing || call != step) {
            return false;
        }
        ++failures;
        errno = error;
        return true;
    }

    Step step;
    int error;
    bool failing = true;
    int failures = 0;
    std::set<int> folders;
};

// Installs a FaultyDisk for the lifetime of the object.
class ScopedFaultyDisk {
public:
    ScopedFaultyDisk(FaultyDisk::Step step, int error) : disk(step, error), installed(disk) {}
    FaultyDisk disk;

private:
    engine::io::ScopedFileIo installed;
};

} // namespace testsupport
