/*
 * Turns data into a little-endian byte stream in memory and back, and moves whole files between
 * disk and memory. The constructor fixes the direction: a storing archive appends to m_bytes, a
 * loading one moves m_pos through the bytes it was given. The operators end in Write or Read,
 * which check direction and length and throw CArchiveException, so a load has to be ready for an
 * exception at any value. The file functions return false with an optional reason instead.
 * WriteFileAtomic builds the new file beside the old one and renames it into place.
 */
#include "platform/archive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <new>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp932.h"

CArchive::CArchive() : m_mode(store) { m_bytes.reserve(4096); }

CArchive::CArchive(std::vector<uint8_t> bytes) : m_mode(load), m_bytes(std::move(bytes)) {}

void CArchive::CheckLoading() const
{
    if (m_mode != load)
        throw CArchiveException(CArchiveException::writeOnly, "archive is storing");
}

void CArchive::CheckStoring() const
{
    if (m_mode != store)
        throw CArchiveException(CArchiveException::readOnly, "archive is loading");
}

void CArchive::Require(size_t n) const
{
    // Compares n with what is left instead of adding it to m_pos, so a huge n cannot wrap round
    // and pass.
    if (n > Remaining())
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

void CArchive::Write(const void* data, size_t n)
{
    CheckStoring();
    auto p = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + n);
}

void CArchive::Read(void* data, size_t n)
{
    CheckLoading();
    // Checked before anything is copied: a read that is too long leaves both data and m_pos
    // unchanged.
    Require(n);
    // An empty buffer may have a null data(), which memcpy must not be given even for zero bytes.
    if (n)
        std::memcpy(data, m_bytes.data() + m_pos, n);
    m_pos += n;
}

namespace {

template <class T> void PutLE(CArchive& ar, T v)
{
    uint8_t b[sizeof(T)];
    // Byte i carries bits 8*i and up, so the 16-bit value 0x1234 is written as 34 12 whatever the
    // byte order of the machine.
    for (size_t i = 0; i < sizeof(T); ++i)
        b[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    ar.Write(b, sizeof b);
}

template <class T> T GetLE(CArchive& ar)
{
    uint8_t b[sizeof(T)];
    ar.Read(b, sizeof b);
    uint64_t v = 0;
    // The reverse of PutLE: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. Each byte is widened to 64 bits
    // first, so no shift reaches the sign bit of an int.
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<uint64_t>(b[i]) << (8 * i);
    return static_cast<T>(v);
}

// UTF-16 text to cp932, a character cp932 lacks becoming '?', as the system conversion does.
std::string Utf16ToCp932Lossy(const std::u16string& text)
{
    if (auto whole = cp932::FromUtf16(text))
        return *whole;
    // Reached only when some character does not convert; the text is then taken character by
    // character so that just the failing ones are replaced.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character; an unpaired surrogate is one '?' and the unit after it
        // stays a character of its own.
        size_t n = 1;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            n = 2;
        auto one = cp932::FromUtf16(text.substr(i, n));
        out += one ? *one : std::string("?");
        // Together with the loop's own step this passes both halves of a pair.
        i += n - 1;
    }
    return out;
}

} // namespace

CArchive& CArchive::operator<<(int32_t v)
{
    // A negative number travels as its two's complement bits: -1 is written as FF FF FF FF.
    PutLE<uint32_t>(*this, static_cast<uint32_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(uint32_t v)
{
    PutLE<uint32_t>(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(WORD v)
{
    PutLE<uint16_t>(*this, v);
    return *this;
}
CArchive& CArchive::operator<<(BYTE v)
{
    Write(&v, 1);
    return *this;
}
CArchive& CArchive::operator>>(int32_t& v)
{
    v = static_cast<int32_t>(GetLE<uint32_t>(*this));
    return *this;
}
CArchive& CArchive::operator>>(uint32_t& v)
{
    v = GetLE<uint32_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(WORD& v)
{
    v = GetLE<uint16_t>(*this);
    return *this;
}
CArchive& CArchive::operator>>(BYTE& v)
{
    Read(&v, 1);
    return *this;
}

void CArchive::WriteCount(size_t count)
{
    // 0xFFFF marks a long count and so cannot stand for itself in two bytes: 65534 takes one WORD,
    // while 65535 is written as the mark and then as 32 bits, six bytes in all.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<uint32_t>(count);
    }
}

size_t CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    // Any WORD but the mark is the count itself, the mirror of WriteCount.
    if (w != 0xFFFF)
        return w;
    uint32_t d;
    *this >> d;
    return d;
}

void CArchive::WriteStringLength(size_t length)
{
    // The prefix grows with the length: 254 is the single byte FE, and 255 is FF followed by the
    // WORD 255. The WORD form stops at 0xFFFD because the reader takes 0xFFFE for the mark of
    // UTF-16 text; 65534 therefore goes out as FF, FFFF and 32 bits.
    if (length < 255) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        // In the 32-bit slot 0xFFFFFFFF tells the reader that a 64-bit length follows, so the
        // largest length stored is one less.
        if (length > 0xFFFFFFFEu)
            throw CArchiveException(CArchiveException::generic, "string too long");
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<uint32_t>(length);
    }
}

CArchive& CArchive::operator<<(const std::string& s)
{
    WriteStringLength(s.size());
    Write(s.data(), s.size());
    return *this;
}

CArchive& CArchive::operator>>(std::string& s)
{
    // Loading accepts more than storing writes: UTF-16 strings and 64-bit lengths are read too. FF
    // FE FF 03, for example, announces three UTF-16 units.
    bool wide = false;
    uint64_t length = 0;
    BYTE b;
    *this >> b;
    if (b != 0xFF) {
        length = b;
    } else {
        WORD w;
        *this >> w;
        if (w == 0xFFFE) {
            // After the mark the length starts afresh with its own one-byte prefix, and the longer
            // forms follow the same steps as for narrow text.
            wide = true;
            *this >> b;
            if (b != 0xFF) {
                length = b;
                goto haveLength;
            }
            *this >> w;
        }
        if (w != 0xFFFF) {
            length = w;
        } else {
            uint32_t d;
            *this >> d;
            if (d != 0xFFFFFFFFu) {
                length = d;
            } else {
                uint32_t lo, hi;
                *this >> lo >> hi;
                // A 64-bit length is accepted only when its high half is zero and its low half is
                // below 2^31.
                if (hi != 0 || static_cast<int32_t>(lo) < 0)
                    throw CArchiveException(CArchiveException::generic, "string length out of range");
                length = lo;
            }
        }
    }
haveLength:
    if (wide) {
        // The length is in units of two bytes. Dividing what remains avoids an overflow from
        // doubling, and testing before the allocation keeps a damaged length from asking for a
        // huge buffer.
        if (length > Remaining() / 2)
            throw CArchiveException(CArchiveException::endOfFile, "string longer than the file");
        std::u16string units(static_cast<size_t>(length), u'\0');
        for (auto& u : units)
            u = static_cast<char16_t>(GetLE<uint16_t>(*this));
        // The text ends at the first NUL, but all its units have been consumed, so the next value
        // is read from the right place.
        auto nul = units.find(u'\0');
        if (nul != std::u16string::npos)
            units.resize(nul);
        s = Utf16ToCp932Lossy(units);
    } else {
        Require(static_cast<size_t>(length));
        s.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), static_cast<size_t>(length));
        m_pos += static_cast<size_t>(length);
        // Cut at the first NUL after m_pos has passed the whole string. A zero byte is never the
        // second half of a cp932 character, so the cut splits none.
        auto nul = s.find('\0');
        if (nul != std::string::npos)
            s.resize(nul);
    }
    return *this;
}

void SerializeArray(CArchive& ar, std::vector<std::string>& a, size_t maxCount)
{
    if (ar.IsStoring()) {
        ar.WriteCount(a.size());
        for (const auto& s : a)
            ar << s;
    } else {
        size_t n = ar.ReadCount();
        // The limit holds for loading only; a longer array can be stored but is refused when read
        // back.
        if (n > maxCount)
            throw CArchiveException(CArchiveException::generic, "more strings than their family holds");
        // Every string takes at least its one-byte prefix.
        if (n > ar.Remaining())
            throw CArchiveException(CArchiveException::endOfFile, "array longer than the file");
        // The old contents are dropped here. If a later string throws, the array keeps n entries,
        // with the unread ones empty.
        a.assign(n, std::string());
        for (auto& s : a)
            ar >> s;
    }
}

namespace {

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string* error)
{
    // 2^31 bytes, or 2 GiB; a file of exactly that size is still accepted.
    constexpr uintmax_t kMaxSize = uintmax_t(1) << 31;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        return false;
    }
    if (size > kMaxSize) {
        if (error)
            *error = "file too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    out.resize(static_cast<size_t>(size));
    // An empty file needs no read. A file that has shrunk since its size was taken gives a short
    // read, which counts as an error.
    if (size && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        if (error)
            *error = "read error";
        return false;
    }
    return true;
}

} // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string* error)
{
    // The buffer may be as large as 2 GiB, so running out of memory is reported like any other
    // failed read. After false, out may be resized but unfilled and must not be used.
    try {
        return ReadWholeFile(path, out, error);
    } catch (const std::bad_alloc&) {
        if (error)
            *error = "out of memory";
        return false;
    }
}

namespace {

constexpr int kMaxLinkHops = 40; // as the kernel allows

struct SaveTarget {
    std::filesystem::path path; // no symbolic link, in a folder given without links
    bool exists = false;
    // Describes the old file only when exists is true; after a dangling link it may still hold the
    // data of the link.
    struct stat st {};
};

// The file a save writes: the path itself or the end of its chain of links, which need not exist yet.
// Each folder is resolved before a link is read, so a relative link counts from where it really is.
int ResolveSaveTarget(std::filesystem::path path, SaveTarget& out)
{
    for (int hops = 0;; ++hops) {
        std::filesystem::path name = path.filename();
        // A path that is empty or ends in a slash, "." or ".." names no file to write.
        if (name.empty() || name == "." || name == "..")
            return EISDIR;
        // A bare name such as "a.dat" has no folder part, and realpath refuses an empty string, so
        // "." stands in. The folder must exist; only the last name may be missing.
        std::filesystem::path dir = path.parent_path();
        // Freed also when building the path runs out of memory.
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(dir.empty() ? "." : dir.c_str(), nullptr),
                                                         &std::free);
        if (!real)
            return errno;
        path = std::filesystem::path(real.get()) / name;
        if (::lstat(path.c_str(), &out.st) != 0) {
            // A missing last name is the normal case of a new file, while other failures end the
            // save.
            if (errno != ENOENT)
                return errno;
            out.path = path;
            out.exists = false;
            return 0;
        }
        if (!S_ISLNK(out.st.st_mode)) {
            out.path = path;
            out.exists = true;
            return 0;
        }
        // Forty links may be followed and the next is refused, which also ends a ring such as a ->
        // b -> a.
        if (hops == kMaxLinkHops)
            return ELOOP;
        std::error_code ec;
        std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec)
            return ec.value();
        // If /d/a links to ../e/b, this gives /d/../e/b, and the next round resolves its folder to
        // /e.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
}

// The old file's owner and group where the user may set them: a user may give a file only his own
// groups, and only root another owner. What is not allowed is left as created.
int KeepOwnerAndGroup(int fd, const struct stat& st)
{
    if (::fchown(fd, st.st_uid, st.st_gid) == 0)
        return 0;
    if (errno != EPERM)
        return errno;
    // An owner of -1 means leave unchanged, so this second try sets the group alone. EPERM is
    // accepted here as well; only other errors stop the save.
    if (::fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0 || errno == EPERM)
        return 0;
    return errno;
}

int WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from done. After EINTR
        // nothing was written and the same piece is offered again.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

} // namespace

// Until the rename the old file is untouched, so a failure at any earlier step leaves it whole.
// The temporary file stands in the target's own folder because rename cannot cross file systems.
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string* error)
{
    auto fail = [&](int err) {
        if (error)
            *error = SystemErrorText(err);
        return false;
    };
    SaveTarget target;
    if (int err = ResolveSaveTarget(path, target))
        return fail(err);
    const std::filesystem::path dir = target.path.parent_path();

    // An old file's copy starts private and then takes the old mode; a new file gets 0666 less the umask.
    std::random_device rd;
    std::filesystem::path tmp;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        tmp = dir / (target.path.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
        // O_EXCL refuses a name already in use instead of opening that file. EEXIST draws another
        // number, up to 100 times; any other error ends the save at once.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, target.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (fd < 0)
        return fail(EEXIST);

    int err = 0;
    if (target.exists) {
        // Owner first: a change of owner clears the set-id bits that the mode then restores.
        err = KeepOwnerAndGroup(fd, target.st);
        // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644
        // becomes 0644. fchmod ignores the umask, so the old mode is restored exactly.
        if (!err && ::fchmod(fd, target.st.st_mode & 07777) != 0)
            err = errno;
    }
    if (!err)
        err = WriteAll(fd, bytes);
    // The data must reach the disk before the rename; otherwise a crash could leave the real name
    // on an incomplete file.
    if (!err && ::fsync(fd) != 0)
        err = errno;
    // Runs after an earlier error too, so the descriptor is not leaked, but the first error is the
    // one reported. A failing close can be a late write error and also prevents the rename.
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(tmp.c_str(), target.path.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        // Uses the saved code, because unlink may have changed errno.
        return fail(err);
    }
    // The new contents are in place; a folder that cannot be opened for reading (write-only) or synced
    // does not undo the save.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::string SystemErrorText(int err)
{
    // Made once and kept for the life of the process; it serves the fallback text below.
    static locale_t untranslated = ::newlocale(LC_ALL_MASK, "C", nullptr);
    std::string text = std::strerror(err);
    const char* codeset = ::nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") != 0) {
        std::string utf8;
        iconv_t cd = ::iconv_open("UTF-8", codeset);
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            // No UTF-8 character is longer than four bytes, so four bytes of room for each input
            // byte are allowed, plus a few to spare.
            std::string out(text.size() * 4 + 4, '\0');
            char* in = text.data();
            size_t inLeft = text.size();
            char* o = out.data();
            size_t outLeft = out.size();
            // Only a complete conversion counts. After a failure utf8 stays empty, which leads to
            // the fallback.
            if (::iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1) && inLeft == 0)
                utf8.assign(out.data(), out.size() - outLeft);
            ::iconv_close(cd);
        }
        text = utf8;
    }
    // The result must be UTF-8 that cp932 can hold, since it may end up in a cp932 message. If the
    // local text fails that, the "C" locale's text is used, and without that locale a plain "error
    // 2" for code 2.
    if (text.empty() || !cp932::IsValidUtf8(text) || !cp932::FromUtf8(text))
        text = untranslated ? ::strerror_l(err, untranslated) : "error " + std::to_string(err);
    return text;
}

std::string WithSystemReason(const std::string& cp932Message, const std::string& utf8Reason)
{
    // Without a reason the message stays as it is, with no trailing line break.
    if (utf8Reason.empty())
        return cp932Message;
    std::string text = cp932Message + "\n";
    // The two inputs differ in encoding: the reason is converted from UTF-8 and appended to text,
    // which is already cp932.
    cp932::CLossyUtf8Converter().Append(utf8Reason, text);
    return text;
}
