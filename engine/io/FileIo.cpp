/*
 * Passes file operations to the system calls of the same name and keeps one process-wide pointer
 * to the layer in use. Current reads that pointer anew on each call, so a ScopedFileIo takes
 * effect from the next operation on.
 */
#include "engine/io/FileIo.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::io {
namespace {

FileIo& SystemCalls() {
    static FileIo plain;
    return plain;
}

std::atomic<FileIo*>& Installed() {
    // A function-local static, so the pointer is valid even for callers that run during static
    // initialisation.
    static std::atomic<FileIo*> layer{&SystemCalls()};
    return layer;
}

} // namespace

int FileIo::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileIo::Read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileIo::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileIo::Fsync(int fd) {
    return ::fsync(fd);
}

int FileIo::Close(int fd) {
    return ::close(fd);
}

int FileIo::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileIo::Unlink(const char* path) {
    return ::unlink(path);
}

int FileIo::Mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

int FileIo::Ftruncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

off_t FileIo::Lseek(int fd, off_t offset, int whence) {
    return ::lseek(fd, offset, whence);
}

FileIo& FileIo::Current() {
    return *Installed().load();
}

ScopedFileIo::ScopedFileIo(FileIo& layer) : previous(Installed().exchange(&layer)) {}

// Scopes must end in reverse order: one that outlives the scope before it would put that scope's
// layer back.
ScopedFileIo::~ScopedFileIo() {
    Installed().store(previous);
}

} // namespace engine::io
