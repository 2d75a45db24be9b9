#pragma once
// An open file of the I/O layer, closed when the object goes.

#include "engine/io/FileIo.h"

#include <utility>

namespace engine::io {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            FileIo::Current().Close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return fd; }
    [[nodiscard]] bool IsOpen() const { return fd >= 0; }
    // Closes now so that a failing close (possible on network file systems) can be reported.
    [[nodiscard]] bool Close() { return FileIo::Current().Close(std::exchange(fd, -1)) == 0; }

private:
    int fd;
};

} // namespace engine::io
