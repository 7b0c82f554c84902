// The files quendral-calc writes (--svg of sweep, response and build, nec's
// --output) are whole or absent: a new file replaces an earlier one only
// when it is complete, keeping its permissions; a file that cannot be
// written (no such folder, a full device, the file size limit, a full small
// file system) ends the tool with exit code 1 and one line, nothing on
// stdout, the earlier file as it was and no temporary file left beside it.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/temp_dir.h"

namespace testutil {
namespace {

// A command that writes a file, and the option that names it.
struct FileCommand {
  const char* name;
  Args args;           // without the option
  const char* option;  // --svg or --output
  const char* starts;  // how the written file begins
};

const FileCommand kFileCommands[] = {
    {"sweep", with_command("sweep", worked_args({"coil-height", "5", "95", "5"}, "--coil-height")),
     "--svg", "<?xml"},
    {"response", with_command("response", worked_args({"--points", "21"})), "--svg", "<?xml"},
    {"build", with_command("build", worked_args()), "--svg", "<?xml"},
    {"nec", with_command("nec", worked_args()), "--output", "CM "},
};

Args writing(const FileCommand& c, const std::string& path) {
  return plus(c.args, {c.option, path});
}

void put(const std::string& path, const std::string& content, mode_t mode) {
  std::ofstream(path, std::ios::binary) << content;
  chmod(path.c_str(), mode);
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A run that could not write its file: exit code 1, nothing on stdout and
// the one line.
void expect_unwritten(const CalcRun& run, const std::string& line) {
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quendral-calc: " + line + "\n");
}

TEST(CalcFiles, AWrittenFileReplacesTheEarlierOneWhole) {
  for (const FileCommand& c : kFileCommands) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::string path = dir.file("picture");
    put(path, std::string(100000, 'x'), 0640);
    const CalcRun run = run_calc(writing(c, path));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string text = slurp(path);
    EXPECT_EQ(text.rfind(c.starts, 0), 0u);
    EXPECT_EQ(text.find('x' + std::string(99, 'x')), std::string::npos);  // none of the old
    EXPECT_EQ(mode_of(path), 0640u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"picture"});
  }
}

TEST(CalcFiles, ANewFileTakesTheUmask) {
  const TempDir dir;
  const std::string path = dir.file("deck.nec");
  const CalcRun run = run_program("/bin/sh", plus({"-c", "umask 027; exec \"$@\"", "sh",
                                                   QUENDRAL_CALC_EXE, "nec", "--output", path},
                                                  worked_args()));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(mode_of(path), 0640u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"deck.nec"});
}

TEST(CalcFiles, ThroughALinkTheFileItNamesIsReplaced) {
  const TempDir dir;
  put(dir.file("target.svg"), "old", 0644);
  ASSERT_EQ(symlink("target.svg", dir.file("link.svg").c_str()), 0);
  const CalcRun run = run_calc(writing(kFileCommands[0], dir.file("link.svg")));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.svg")));
  EXPECT_EQ(slurp(dir.file("target.svg")).rfind("<?xml", 0), 0u);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.svg", "target.svg"}));
}

TEST(CalcFiles, WhatCannotBeWrittenIsAFault) {
  for (const FileCommand& c : kFileCommands) {
    SCOPED_TRACE(c.name);
    const std::string option = c.option;
    expect_unwritten(
        run_calc(writing(c, "/nonexistent/dir/f")),
        option + ": '/nonexistent/dir/f' cannot be written: No such file or directory");
    expect_unwritten(run_calc(writing(c, "/dev/full")),
                     option + ": '/dev/full' cannot be written: No space left on device");
    expect_unwritten(run_calc(writing(c, "/")), option + ": '/' cannot be written: Is a directory");
  }
}

// The file size limit (ulimit -f, 512 or 1024 bytes here) stops every one
// of these files part way.
TEST(CalcFiles, AFailedWriteLeavesTheEarlierFileAndNoTemporary) {
  for (const FileCommand& c : kFileCommands) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::string path = dir.file("earlier");
    put(path, "the earlier file\n", 0644);
    const CalcRun run = run_program(
        "/bin/sh",
        plus({"-c", "ulimit -f 1; exec \"$@\"", "sh", QUENDRAL_CALC_EXE}, writing(c, path)));
    EXPECT_EQ(run.signal, 0);
    expect_unwritten(run,
                     std::string(c.option) + ": '" + path + "' cannot be written: File too large");
    EXPECT_EQ(slurp(path), "the earlier file\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"earlier"});
  }
}

// A small tmpfs mounted for the test, where the system lets the test mount
// one (as root); unmounted when the object goes.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& dir, const char* size) : dir_(dir) {
    const std::string options = std::string("size=") + size;
    mounted_ = mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) error_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

 private:
  std::string dir_;
  bool mounted_ = false;
  std::string error_;
};

TEST(CalcFiles, AFullFileSystemLeavesTheEarlierFileAndNoTemporary) {
  for (const FileCommand& c : kFileCommands) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    // One page, which the earlier file takes.
    const SmallFileSystem fs(dir.path(), "4k");
    if (!fs.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << fs.error();
    const std::string path = dir.file("earlier");
    const std::string earlier(4000, 'e');
    put(path, earlier, 0644);
    expect_unwritten(
        run_calc(writing(c, path)),
        std::string(c.option) + ": '" + path + "' cannot be written: No space left on device");
    EXPECT_EQ(slurp(path), earlier);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"earlier"});
  }
}

}  // namespace
}  // namespace testutil
