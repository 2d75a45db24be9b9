#pragma once
// The file operations the preference store and the logs make, behind one replaceable layer, so a
// test can make any open, write, sync or rename fail the way a full or broken disk does.
// Every call has the contract of the system call of the same name: a negative result means
// failure and errno says why.
//
// The layer in use is process-wide; it is the plain system calls unless a ScopedFileIo installed
// another. Installing happens before the threads that write start (tests), so reading the current
// layer needs no lock beyond the atomic pointer.

#include <cstddef>
#include <sys/types.h>

namespace engine::io {

class FileIo {
public:
    virtual ~FileIo() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int Mkdir(const char* path, mode_t mode);
    virtual int Ftruncate(int fd, off_t size);
    virtual off_t Lseek(int fd, off_t offset, int whence);

    // The layer every file access of the store and the logs goes through.
    [[nodiscard]] static FileIo& Current();
};

// Installs `layer` (owned by the caller) for the lifetime of the object, then restores the
// previous one.
class ScopedFileIo {
public:
    explicit ScopedFileIo(FileIo& layer);
    ~ScopedFileIo();
    ScopedFileIo(const ScopedFileIo&) = delete;
    ScopedFileIo& operator=(const ScopedFileIo&) = delete;

private:
    FileIo* previous;
};

} // namespace engine::io
