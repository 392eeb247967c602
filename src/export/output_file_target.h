#pragma once

#include <string>

namespace sonara4 {

// An output file written under a temporary name beside its final name and renamed only
// when complete, so that a failure never leaves a partial file under the final name.
// Errors come back as texts a user understands ("no space left on the disk", ...).
class OutputFileTarget {
public:
    // replaceExisting: whether an existing file under the final name may be replaced.
    OutputFileTarget(std::string finalPath, bool replaceExisting);
    ~OutputFileTarget();  // removes the temporary file unless committed
    OutputFileTarget(const OutputFileTarget&) = delete;
    OutputFileTarget& operator=(const OutputFileTarget&) = delete;

    // Checks the final name and creates the (empty) temporary file; false with error set
    // when the folder cannot be written or a file or folder is in the way.
    bool Prepare(std::string& error);
    const std::string& TemporaryPath() const { return temp_; }
    const std::string& FinalPath() const { return final_; }
    // Forces the temporary file to disk and gives it its final name; false with error set
    // (and the temporary file removed) on failure.
    bool Commit(std::string& error);
    // Removes the temporary file now (a failed or cancelled write).
    void Discard();

    // "Cannot write <path>: <reason>" for a system error number.
    static std::string ErrorText(const std::string& path, int errorNumber);

private:
    std::string final_;
    std::string temp_;
    bool replace_;
    bool committed_ = false;
};

}  // namespace sonara4
