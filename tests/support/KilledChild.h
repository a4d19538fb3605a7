#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

// A child process killed at a chosen moment of its work, to show that what it leaves on disk is
// whole. The child tells the parent of its progress with fixed-size reports through a pipe; the
// parent reads a chosen number of them, waits a moment of chosen length, kills the child with
// SIGKILL and reads the reports still in the pipe.
template <typename Report>
class KilledChild {
public:
    struct Ending {
        // The wait status: killed, or ended on its own before the kill came; -1 when no child
        // could be started.
        int status = 0;
        bool Killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    };

    // `work` runs in the child with the pipe's writing end; it may return (the child then ends
    // with status 0) or run until killed. `onReport` sees every report the parent reads. The
    // caller forks from a process of one thread, so the child holds no lock another thread took.
    static Ending Run(int reportsBeforeKill, int spinBeforeKill,
                      const std::function<void(int reportFd)>& work,
                      const std::function<void(const Report&)>& onReport = {}) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return {-1};
        const pid_t child = ::fork();
        if (child < 0)
            return {-1};
        if (child == 0) {
            ::close(pipeFds[0]);
            work(pipeFds[1]);
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        Report report{};
        bool childAlive = true;
        for (int i = 0; i < reportsBeforeKill && childAlive; ++i) {
            childAlive = Read(pipeFds[0], report);
            if (childAlive && onReport)
                onReport(report);
        }
        (void)Spin(spinBeforeKill);
        ::kill(child, SIGKILL);
        Ending ending;
        ::waitpid(child, &ending.status, 0);
        while (Read(pipeFds[0], report))
            if (onReport)
                onReport(report);
        ::close(pipeFds[0]);
        return ending;
    }

    // Writes one report from the child; a parent that stopped listening ends the child.
    static void Send(int reportFd, const Report& report) {
        if (::write(reportFd, &report, sizeof report) != sizeof report)
            ::_exit(3);
    }

private:
    // False at the end of the pipe.
    static bool Read(int fd, Report& report) {
        ssize_t n;
        do {
            n = ::read(fd, &report, sizeof report);
        } while (n < 0 && errno == EINTR);
        return n == sizeof report;
    }

    // A busy wait of chosen length, finer than a sleep could choose.
    static int Spin(int iterations) {
        volatile int sink = 0;
        for (int i = 0; i < iterations; ++i)
            sink = i;
        return sink;
    }
};
