/*
 * Implements whole-file reading and crash-safe replacement on raw POSIX calls, turning each
 * failing call's errno into a std::error_code at once. FileDescriptor owns a descriptor for the
 * length of one call and closes it on every return; its explicit close lets the saving path see
 * the close result. ReplaceAtomically writes a uniquely named temporary in the target's folder,
 * syncs and closes it, renames it over the target and then syncs the folder; a failure up to the
 * rename removes the temporary.
 */
#include "core/model/FileAccess.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace rv {

namespace {

// Must run directly after the failing call, before anything else can change errno.
std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // close() can report a delayed write error (NFS), so its result matters when saving.
    std::error_code close()
    {
        // The descriptor is marked closed before ::close, so the destructor never closes it a
        // second time, even when close fails.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? std::error_code() : lastError();
    }

private:
    int m_fd;
};

std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    // The process id and a per-process counter keep two saves from choosing the same name; O_EXCL
    // below still refuses any name that already exists.
    static std::atomic<unsigned> counter{0};
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                       "-" + std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

std::error_code writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    // write may take fewer bytes than asked; the rest goes in the next pass, and an interrupted
    // call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace

std::error_code FileAccess::ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return lastError();
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return lastError();
    if (S_ISDIR(info.st_mode))
        return std::make_error_code(std::errc::is_a_directory);

    bytes.clear();
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (got == 0)
            return {};
        // Checked before appending, so a file of exactly maxBytes is accepted and one byte more is
        // refused; on this or any other error `bytes` keeps what was read so far.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            return std::make_error_code(std::errc::file_too_large);
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

std::error_code FileAccess::ReplaceAtomically(const std::filesystem::path& path,
                                              std::span<const std::uint8_t> bytes)
{
    std::filesystem::path target = path;
    struct stat link {};
    // Only a symbolic link is resolved, so the rename replaces the file it points to and leaves
    // the link itself in place.
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        target = std::filesystem::weakly_canonical(path, ec);
        if (ec)
            return ec;
    }

    mode_t mode = 0666; // narrowed by the umask for a new file
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return std::make_error_code(std::errc::is_a_directory);

    const std::filesystem::path temporary = temporaryBeside(target);
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.get() < 0)
        return lastError();

    // Every failure after the temporary exists removes it; lastError() is evaluated as the
    // argument, before unlink can touch errno.
    auto fail = [&](std::error_code error) {
        ::unlink(temporary.c_str());
        return error;
    };
    if (auto error = writeAll(file.get(), bytes))
        return fail(error);
    if (replacing)
        ::fchmod(file.get(), existing.st_mode & 07777); // best effort: a foreign owner may refuse
    if (::fsync(file.get()) != 0)
        return fail(lastError());
    if (auto error = file.close())
        return fail(error);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(lastError());

    // Make the rename itself durable; a folder that cannot be synced is no reason to fail.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {};
}

} // namespace rv
