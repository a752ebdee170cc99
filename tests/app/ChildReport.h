#pragma once

// A scenario run in a child process that first changes what it may do
// (enters a private mount namespace, gives up root): the change never
// reaches the test's own process.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// Runs prepare() in a child process and, when it succeeds, the scenario.
// Returns the scenario's report ("" when everything held), or nothing when
// prepare() failed.
inline std::optional<std::string> ReportFromChild(const std::function<bool()>& prepare,
                                                  const std::function<std::string()>& scenario)
{
    constexpr int notPrepared = 77;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        int code = notPrepared;
        std::string report;
        if (prepare()) {
            report = scenario();
            code = report.empty() ? 0 : 1;
        }
        if (!report.empty() && ::write(pipe[1], report.data(), report.size()) < 0)
            code = 1;
        ::_exit(code);  // no test framework, no leak check in the child
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child process failed: " + report;
    if (WEXITSTATUS(status) == notPrepared)
        return std::nullopt;
    return WEXITSTATUS(status) == 0 ? std::string() : report;
}
