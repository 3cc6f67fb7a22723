/*
 * Runs the command-line tool built beside the test executable as a child process and reports how
 * it went. The child's standard output and error go to files in a temporary directory, and the
 * caller's environment entries are laid over this process's own. The result holds the exit code,
 * the printed text and the child's CPU time.
 */
#include "cli/CliRunner.h"

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rv::test {

namespace {

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

CliRun RunCli(const std::vector<std::string>& args,
              const std::vector<std::string>& extraEnvironment)
{
    // Reading /proc/self/exe ties this to Linux; it gives the directory of the running test.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rv6200-cli";
    TempDir dir;
    const auto out = dir.file("out");
    const auto err = dir.file("err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{exe.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // An extra entry replaces the inherited entry of the same name, matched up to and including
    // "=": "HOME=/x" drops "HOME=/root" but keeps "HOMEPATH=...".
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto name = entry.substr(0, entry.find('=') + 1);
        bool overridden = false;
        for (const auto& extra : extraEnvironment)
            overridden = overridden || extra.rfind(name, 0) == 0;
        if (!overridden)
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    CliRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        // exitCode stays -1 when spawning fails or the child ends by a signal; out and err are
        // read either way.
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = slurp(out);
    run.err = slurp(err);
    return run;
}

} // namespace rv::test
