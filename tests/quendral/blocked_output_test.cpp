// quendral on a pseudo-terminal that stops reading: resizes make it redraw
// until its output blocks, then an ending signal (SIGTERM, SIGHUP, SIGUSR1)
// must end it by that signal within half a second, with the terminal's
// modes restored and the reset codes (leaving the alternate screen) the
// last it sends, in place of the frames the terminal never took.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// What the master side has to read within `ms`, appended to `out`.
void read_for(int master, int ms, std::string& out) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    pollfd pfd{master, POLLIN, 0};
    if (poll(&pfd, 1, 20) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) return;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

struct Program {
  pid_t pid = -1;
  int master = -1;
  int slave = -1;  // kept open to read the modes after the program ends
};

Program start_on_pty() {
  Program p;
  p.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (p.master < 0 || grantpt(p.master) != 0 || unlockpt(p.master) != 0) return p;
  const std::string name = ptsname(p.master);
  p.slave = open(name.c_str(), O_RDWR | O_NOCTTY);
  winsize ws{25, 80, 0, 0};
  ioctl(p.slave, TIOCSWINSZ, &ws);
  p.pid = fork();
  if (p.pid == 0) {
    setsid();
    const int tty = open(name.c_str(), O_RDWR);  // the controlling terminal
    for (int fd = 0; fd <= 2; ++fd) dup2(tty, fd);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C", 1);
    execl(QUENDRAL_EXE, QUENDRAL_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  return p;
}

// Waits up to `ms` for the program to end; its status, or -1.
int wait_for(pid_t pid, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

TEST(QuendralTerminal, AnEndingSignalEndsItAtOnceWhileOutputIsBlocked) {
  for (const int signo : {SIGTERM, SIGHUP, SIGUSR1}) {
    SCOPED_TRACE(strsignal(signo));
    Program p = start_on_pty();
    ASSERT_GT(p.pid, 0);
    termios user{};
    ASSERT_EQ(tcgetattr(p.slave, &user), 0);
    std::string shown;
    for (int i = 0; i < 100 && shown.find("Program Name: QUENDRAL.exe") == std::string::npos; ++i) {
      read_for(p.master, 50, shown);
    }
    ASSERT_NE(shown.find("Program Name: QUENDRAL.exe"), std::string::npos);
    // Each resize redraws the whole screen; nothing is read any more.
    for (int i = 0; i < 300; ++i) {
      winsize ws{static_cast<unsigned short>(25 + i % 2), 80, 0, 0};
      ioctl(p.master, TIOCSWINSZ, &ws);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int unread = 0;
    ioctl(p.master, FIONREAD, &unread);
    EXPECT_GT(unread, 4000);  // the terminal holds what it has not taken
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    const auto sent = Clock::now();
    kill(p.pid, signo);
    const int status = wait_for(p.pid, 2000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    if (status == -1) {
      kill(p.pid, SIGKILL);
      waitpid(p.pid, nullptr, 0);
    }
    EXPECT_LT(took.count(), 500);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << status;

    termios after{};
    ASSERT_EQ(tcgetattr(p.slave, &after), 0);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), user.c_lflag & (ICANON | ECHO));
    EXPECT_EQ(after.c_iflag & (ICRNL | IXON), user.c_iflag & (ICRNL | IXON));
    EXPECT_EQ(after.c_oflag & ONLCR, user.c_oflag & ONLCR);
    std::string rest;
    read_for(p.master, 100, rest);
    const std::size_t leave = rest.rfind("\x1b[?1049l");
    ASSERT_NE(leave, std::string::npos) << rest.size() << " bytes after the signal";
    // Nothing of a frame after the reset.
    EXPECT_EQ(rest.find("\x1b[2J", leave), std::string::npos);
    EXPECT_LT(rest.size() - leave, 40u);
    close(p.master);
    close(p.slave);
  }
}

}  // namespace
