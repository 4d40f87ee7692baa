// Runs a fuzz target without libFuzzer: every entry of its seed corpus, then a number of
// mutated inputs, the same ones on every run. An input that crashes is written to
// crash-NAME in the working folder, to go into the corpus once the fault is mended.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include "fuzz/Mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being tried, for the crash handler; written with plain system calls only.
std::string current;
std::string crashFile;
int reportFd = 2;  // stderr as it was: the inputs' own error messages go to /dev/null

void keepCrash() {
    const char said[] = "fuzz: the input that failed is in ";
    ssize_t written = ::write(reportFd, said, sizeof said - 1);
    written = ::write(reportFd, crashFile.data(), crashFile.size());
    written = ::write(reportFd, "\n", 1);
    int fd = ::open(crashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    written = ::write(fd, current.data(), current.size());
    (void)written;
    ::close(fd);
}

void onSignal(int signal) {
    keepCrash();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void tryInput(const std::string& input) {
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(current.data()), current.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR MUTATIONS | %s FILE 0\n", argv[0], argv[0]);
        return 2;
    }
    std::string name = std::filesystem::path(argv[0]).filename().string();
    crashFile = "crash-" + name;
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::signal(s, onSignal);
    // Bad data is meant to be said loudly; thousands of such messages would hide a real report.
    reportFd = ::dup(2);
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers end the process themselves, past the signal handlers.
    __sanitizer_set_death_callback(keepCrash);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(reportFd)));
#endif
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argv[1])) {
        for (auto& e : std::filesystem::directory_iterator(argv[1]))
            if (e.is_regular_file()) files.push_back(e.path());
    } else {
        files.push_back(argv[1]);
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> corpus;
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        corpus.push_back(text.str());
    }
    char* end = nullptr;
    unsigned long long mutations = std::strtoull(argv[2], &end, 10);
    for (const std::string& entry : corpus) tryInput(entry);
    Mutator mutator(corpus);
    for (unsigned long long i = 0; i < mutations; ++i) tryInput(mutator.input(i));
    dprintf(reportFd, "%s: %zu inputs tried (%zu from the corpus, %llu mutated)\n", name.c_str(),
            std::size_t(corpus.size() + mutations), corpus.size(), mutations);
    return 0;
}
