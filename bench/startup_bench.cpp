// Start-up of programs side by side on the X display in $DISPLAY: the time
// from exec to the first window mapped, the memory the process holds then
// (resident set and proportional set) and the shared libraries it has mapped.
//
//   startup_bench RUNS NAME=COMMAND... (the first is the floor)
//
// Runs are interleaved, so that a busy machine weighs on every program alike;
// medians are printed, with each program's ratio to the floor.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this for the program to declare; RunOnce passes it on, so each child inherits the
// bench's environment, DISPLAY included.
extern char** environ;

namespace {

// One run that showed a window. The two memory fields hold -1 when FieldKiB cannot find its field.
struct Sample {
  double seconds = 0;
  long rssKiB = 0;
  long pssKiB = 0;
  long libraries = 0;
};

struct Program {
  std::string name;
  std::string command;
  std::vector<Sample> samples;
};

// The field must open the line and include its colon, so "Pss:" passes over lines such as
// "Pss_Anon:". atol skips the padding and stops at the unit: "VmRSS:    5120 kB" gives 5120. An
// unreadable file gives -1, as a missing field does.
long FieldKiB(const std::string& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return -1;
}

// A library is usually mapped in several segments, each a line of its own, so the set counts its
// path once. Lines without a slash, such as the heap and the stack, name no file. The search for
// ".so" is not tied to the end, so that versioned names like libm.so.6 count too.
long SharedLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> paths;
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.find(".so") != std::string::npos) paths.insert(path);
  }
  return static_cast<long>(paths.size());
}

// Relies on main having selected substructure events on the root window. It polls rather than
// blocks, so that the deadline holds even when no event arrives.
bool WaitForMap(xcb_connection_t* x, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      // The top bit marks events that a client sent with SendEvent; masking it leaves the plain
      // event type.
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    // A broken connection yields no more events, so without this check the loop would run on to
    // the timeout.
    if (xcb_connection_has_error(x)) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// The command is split at white space with no regard for quotes, and posix_spawn does not search
// PATH, so its first word must be a path to the program.
bool RunOnce(xcb_connection_t* x, Program& program) {
  std::vector<std::string> words;
  std::istringstream split(program.command);
  for (std::string word; split >> word;) words.push_back(word);
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so that vector must be complete before this loop
  // and stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  posix_spawn_file_actions_t quiet;  // the programs' chatter would hide the table
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  const bool mapped = WaitForMap(x, 20);
  Sample sample;
  // Taken before the reads from /proc, so that their cost stays out of the time.
  sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string proc = "/proc/" + std::to_string(pid);
  sample.rssKiB = FieldKiB(proc + "/status", "VmRSS:");
  sample.pssKiB = FieldKiB(proc + "/smaps_rollup", "Pss:");
  sample.libraries = SharedLibraries(pid);
  // The figures above need a living process, so it is ended only now. Waiting for its exit keeps
  // it from running beside the next program.
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // A run that timed out would add about 20 seconds as if it were a start-up time, so it is left
  // out.
  if (mapped) program.samples.push_back(sample);
  return mapped;
}

// Field is a pointer to a member, so one template serves the double and the long fields. An even
// count takes the upper of the two middle values: of 4 samples, the third smallest.
template <typename Field>
double Median(const std::vector<Sample>& samples, Field field) {
  std::vector<double> values;
  for (const Sample& s : samples) values.push_back(static_cast<double>(s.*field));
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS NAME=COMMAND...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    // Splits at the first equals sign, so the command may hold more of them: "a=/bin/b --c=d"
    // gives the name "a" and the command "/bin/b --c=d".
    const char* equals = std::strchr(argv[i], '=');
    if (!equals) return 2;
    programs.push_back({std::string(argv[i], static_cast<size_t>(equals - argv[i])), std::string(equals + 1), {}});
  }

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup_bench: no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  // The request would otherwise wait in xcb's buffer, since polling for events does not send it,
  // and the first window could be mapped unreported.
  xcb_flush(x);

  for (int run = 0; run < runs; ++run)
    for (Program& program : programs)
      if (!RunOnce(x, program)) std::fprintf(stderr, "startup_bench: %s showed no window\n", program.name.c_str());

  std::printf("%-10s %10s %10s %10s %6s   (medians of %d runs; ratios to %s)\n", "program", "window s", "RSS MiB",
              "PSS MiB", "libs", runs, programs.front().name.c_str());
  // The argument check guarantees at least one program. The floor is also the first row, where it
  // is compared with itself.
  const Program& floor = programs.front();
  for (const Program& p : programs) {
    const double t = Median(p.samples, &Sample::seconds), rss = Median(p.samples, &Sample::rssKiB);
    const double pss = Median(p.samples, &Sample::pssKiB), libs = Median(p.samples, &Sample::libraries);
    std::printf("%-10s %10.3f %10.1f %10.1f %6.0f   x%.2f time, x%.2f RSS, x%.2f PSS, x%.2f libs\n", p.name.c_str(), t,
                rss / 1024, pss / 1024, libs, t / Median(floor.samples, &Sample::seconds),
                rss / Median(floor.samples, &Sample::rssKiB), pss / Median(floor.samples, &Sample::pssKiB),
                libs / Median(floor.samples, &Sample::libraries));
  }
  xcb_disconnect(x);
  return 0;
}
