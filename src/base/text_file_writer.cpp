#include "base/text_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace sonara4 {

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::Open(const std::string& path, Mode mode)
{
    Close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    return file_ != nullptr;
}

void TextFileWriter::Write(std::string_view text)
{
    if (!file_) {
        failed_ = true;
        return;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > start && std::fwrite(text.data() + start, 1, end - start, file_) != end - start)
            failed_ = true;
        if (lf == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) failed_ = true;
        start = lf + 1;
    }
}

bool TextFileWriter::Close(bool sync)
{
    if (!file_) return !failed_;
    if (std::fflush(file_) != 0) failed_ = true;
    if (sync && ::fsync(fileno(file_)) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

AtomicFileReplacement::AtomicFileReplacement(std::string target) : target_(std::move(target)) {}

AtomicFileReplacement::~AtomicFileReplacement()
{
    writer_.Close();
    if (!committed_ && !temp_.empty()) std::remove(temp_.c_str());
}

bool AtomicFileReplacement::Open()
{
    namespace fs = std::filesystem;
    const fs::path target(target_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = ".";
    name.append(target.filename().string()).append(".tmp-XXXXXX");
    std::string pattern = (dir / name).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    ::close(fd);
    temp_ = pattern;
    // Keep the permissions of the file being replaced (a fresh file gets the usual ones).
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) ::chmod(temp_.c_str(), st.st_mode & 07777);
    else ::chmod(temp_.c_str(), 0666 & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }());
    return writer_.Open(temp_);
}

bool AtomicFileReplacement::Commit()
{
    if (temp_.empty() || !writer_.Close(true)) return false;
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    committed_ = true;
    return true;
}

}  // namespace sonara4
