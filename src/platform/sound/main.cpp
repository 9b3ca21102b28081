// SPDX-License-Identifier: GPL-3.0-or-later
// pakta-sound NAME DESKTOP-ID: plays one WAV file, read whole from standard input, through
// libcanberra, then ends; the mixer shows the stream under the game's name and icon. The game
// starts it for each applause and never waits for it: the sound server may be stopped or never
// answer, and then only this process waits. It dies with the game.
#include <canberra.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <semaphore.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Far more than any applause; a stuck sound server must not keep this process for ever.
constexpr unsigned kLifetimeSeconds = 60;
// The game sends at most this much; anything longer is not from it.
constexpr std::size_t kMaxInputBytes = 32 * 1024 * 1024;

sem_t finished;

void onFinished(ca_context*, std::uint32_t, int, void*)
{
    sem_post(&finished);
}

bool readAll(int fd, std::vector<char>& out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0)
            return false;
        if (out.size() + static_cast<std::size_t>(n) > kMaxInputBytes)
            return false;
        out.insert(out.end(), buffer, buffer + n);
    }
}

bool writeAll(int fd, const std::vector<char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    // The game asks for this before starting us too; set again in case we were started otherwise.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::alarm(kLifetimeSeconds);

    std::vector<char> wav;
    if (!readAll(STDIN_FILENO, wav) || wav.empty())
        return 1;
    // libcanberra reads sounds only from a file name: an anonymous file in memory is one that no
    // end of either program can leave behind.
    const int memory = ::memfd_create("applause", MFD_CLOEXEC);
    if (memory < 0 || !writeAll(memory, wav))
        return 1;
    const std::string path = "/proc/self/fd/" + std::to_string(memory);

    sem_init(&finished, 0, 0);
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return 1;
    // What the volume mixer shows: the stream is the game's, and it is an event sound.
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, argv[1], CA_PROP_APPLICATION_ID, argv[2],
                            CA_PROP_APPLICATION_ICON_NAME, argv[2], nullptr);
    ca_proplist* props = nullptr;
    ca_proplist_create(&props);
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path.c_str());
    ca_proplist_sets(props, CA_PROP_MEDIA_NAME, "Applause");
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    ca_proplist_sets(props, CA_PROP_EVENT_ID, "applause");
    // Played once from our own bytes; nothing is kept in the server's sample cache.
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    const int started = ca_context_play_full(context, 0, props, onFinished, nullptr);
    if (started == CA_SUCCESS) {
        while (sem_wait(&finished) != 0) {
        }
    }
    // Ends without tearing the library down: with a server that stopped answering, its clean-up
    // would wait as its start-up did.
    std::fflush(nullptr);
    ::_exit(started == CA_SUCCESS ? 0 : 1);
}
