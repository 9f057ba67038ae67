// Starts a program and reports how long it took from exec to the first map of
// a top-level window, the processor time it had used by then, and the memory
// of its whole process tree some seconds later; then ends the tree. On a busy
// machine the processor time varies far less than the time to map.
// Usage: startup_map_watch <settle seconds> <program> [args...]
// Prints "<ms to map> <RSS kB> <PSS kB> <CPU ms to map>"; exits 1 when no window came.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMapPatience = std::chrono::seconds(60);

pid_t launch(Display *display, char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // one group, so the whole tree can be ended at once
        close(ConnectionNumber(display));
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Waits for the first MapNotify of a child of the root window that is not
// override-redirect (menus and tool tips are not the program's window).
bool waitForTopLevelMap(Display *display, pid_t child)
{
    const auto deadline = Clock::now() + kMapPatience;
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
                !event.xmap.override_redirect)
                return true;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval tick{0, 50000};
        select(fd + 1, &readable, nullptr, nullptr, &tick);
    }
    return false;
}

// The tree below root, root included, from the parent links in /proc.
std::vector<pid_t> processTree(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    DIR *proc = opendir("/proc");
    while (dirent *entry = readdir(proc)) {
        const pid_t pid = atoi(entry->d_name);
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string text;
        if (pid <= 0 || !std::getline(stat, text))
            continue;
        // "pid (comm) state ppid ...": comm may hold blanks and parentheses.
        std::istringstream rest(text.substr(text.rfind(')') + 2));
        char state;
        pid_t parent;
        if (rest >> state >> parent)
            children.emplace(parent, pid);
    }
    closedir(proc);
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto [first, last] = children.equal_range(tree[i]);
        for (auto it = first; it != last; ++it)
            tree.push_back(it->second);
    }
    return tree;
}

// The kB figure of the first line of file that starts with key.
long kilobytes(const std::string &file, const std::string &key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

// The processor time of all threads of a process so far, from the first
// field of each thread's schedstat (nanoseconds on a processor).
double processorMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return 0;
    while (dirent *entry = readdir(dir)) {
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onProcessor = 0;
        if (entry->d_name[0] != '.' && stat >> onProcessor)
            ns += onProcessor;
    }
    closedir(dir);
    return ns / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settle seconds> <program> [args...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False); // watching before the program starts

    const auto started = Clock::now();
    const pid_t child = launch(display, argv + 2);
    const bool mapped = waitForTopLevelMap(display, child);
    const std::chrono::duration<double, std::milli> toMap = Clock::now() - started;
    const double processorToMap = mapped ? processorMs(child) : 0;

    long rss = 0, pss = 0;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[1])));
        for (const pid_t pid : processTree(child)) {
            const std::string dir = "/proc/" + std::to_string(pid);
            rss += kilobytes(dir + "/status", "VmRSS:");
            pss += kilobytes(dir + "/smaps_rollup", "Pss:");
        }
    }
    for (const pid_t pid : processTree(child))
        kill(pid, SIGKILL);
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped)
        return 1;
    std::printf("%.1f %ld %ld %.1f\n", toMap.count(), rss, pss, processorToMap);
    return 0;
}
