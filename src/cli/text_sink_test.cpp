// Sinks never let a failed write pass: the descriptor sink on a full
// device and on a descriptor not open for writing, the file writer on a
// path it cannot write and at the file size limit (where the earlier file
// stays and no temporary is left), and the fake's failure after its
// capacity.
#include "cli/text_sink.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace cli {
namespace {

int write_error(TextSink& sink, std::string_view text) {
  try {
    sink.write(text);
    sink.flush();
  } catch (const WriteFailed& e) {
    return e.error();
  }
  return 0;
}

TEST(FdSink, FailedWritesThrowWithTheirError) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  FdSink on_full(full);
  EXPECT_EQ(write_error(on_full, "a line\n"), ENOSPC);  // told at the flush
  FdSink on_full_big(full);
  EXPECT_EQ(write_error(on_full_big, std::string(FdSink::kBufferBytes + 1, 'x')), ENOSPC);
  close(full);
  const int read_only = open("/dev/null", O_RDONLY);
  FdSink on_read_only(read_only);
  EXPECT_EQ(write_error(on_read_only, "a line\n"), EBADF);
  close(read_only);
}

TEST(FdSink, WritesEverythingInOrder) {
  char path[] = "/tmp/quendral-sink-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    FdSink sink(fd);
    for (int i = 0; i < 20000; ++i) {
      const std::string line = "row " + std::to_string(i) + "\n";
      sink.write(line);
      expected += line;
    }
    const std::string big(3 * FdSink::kBufferBytes, 'z');
    sink.write(big);
    expected += big;
    sink.write("end\n");
    expected += "end\n";
    sink.flush();
  }
  close(fd);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
  unlink(path);
}

TEST(WriteFile, FailuresCarryTheirError) {
  const auto error_of = [](const std::string& path) {
    try {
      write_file(path, "deck\n");
    } catch (const WriteFailed& e) {
      return e.error();
    }
    return 0;
  };
  EXPECT_EQ(error_of("/dev/full"), ENOSPC);
  EXPECT_EQ(error_of("/nonexistent/deck.nec"), ENOENT);
  EXPECT_EQ(error_of("/"), EISDIR);
}

TEST(WriteFailed, TellsWhatFailedAndWhy) {
  EXPECT_STREQ(WriteFailed(ENOSPC).what(), "cannot write the output: No space left on device");
  EXPECT_STREQ(WriteFailed(EFBIG, "--svg: 'a.svg' cannot be written").what(),
               "--svg: 'a.svg' cannot be written: File too large");
}

// The entries of folder `dir` but . and .., in the order read.
std::vector<std::string> entries_of(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  return names;
}

TEST(WriteFile, AtTheSizeLimitTheEarlierFileStays) {
  char dir[] = "/tmp/quendral-write-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/chart.svg";
  write_file(path, "earlier\n");
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  try {
    write_file(path, std::string(10000, 'n'));
  } catch (const WriteFailed& e) {
    error = e.error();
  }
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(error, EFBIG);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier\n");
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"chart.svg"});
  write_file(path, std::string(10000, 'n'));  // within the limit again
  std::ifstream again(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), std::string(10000, 'n'));
  unlink(path.c_str());
  rmdir(dir);
}

TEST(StringSink, FailsOnceFullLikeADevice) {
  StringSink sink(10, EPIPE);
  sink.write("12345");
  EXPECT_EQ(write_error(sink, "6789abc"), EPIPE);
  EXPECT_EQ(sink.text(), "123456789a");
  EXPECT_TRUE(sink.failed());
  EXPECT_EQ(write_error(sink, "more"), EPIPE);
}

}  // namespace
}  // namespace cli
