#pragma once

#include <string>
#include <vector>

// Replaces a file with new contents so that, whenever the process is
// stopped (killed, out of power), the file on disk is either the old one or
// the new one, whole: the bytes go to a temporary file beside it (the path
// with ".tmp" added), which is flushed to the disk and only then renamed
// over the old file.
class PlatformFileReplacer {
public:
    // Called after every step of a replacement that changes the disk.
    using StepHook = void (*)();

    // 0 when the file now holds the bytes; -1 when it could not be replaced,
    // the old file then left as it was and the temporary file removed.
    static int replace(const std::string& path, const std::string& bytes);

    // The temporary file a replacement of path writes first.
    static std::string temporaryPathOf(const std::string& path);
    // Removes from the folder the temporary files of replacements that were
    // stopped part way: regular files named with the temporary suffix and
    // last written at least a minute ago, as a younger one may belong to a
    // replacement still under way in another copy of the program. The
    // paths removed.
    static std::vector<std::string> removeLeftovers(const std::string& folder);

    // Tests stop the process in the hook to check each step; null for none.
    static void setStepHook(StepHook hook) { stepHook = hook; }

private:
    static StepHook stepHook;  // not owned
};
