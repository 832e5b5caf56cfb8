// Whatever paths a user gives the command line, no input is destroyed and
// nothing but a regular file is ever replaced. Cases that depend on who runs
// them run as the test's user and, when that is root, again as an ordinary one.
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/conversion.h"
#include "cli/pitboard_cli.h"
#include "cli/text_output.h"
#include "framework/wide_text.h"
#include "report/page_file.h"
#include "support/scripted_host.h"
#include "support/test_folder.h"
#include "support/test_logs.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr uid_t ORDINARY_USER = 65534;  // nobody
constexpr gid_t ORDINARY_GROUP = 65534;
// The page name that a run without -o picks for RaceLog(true), which is what makes a log of this
// name collide with its own page.
const std::string PAGE_NAME = "20070123_Monza_2003.html";
const std::string CANT_WRITE = "Can't write the export file.";

// The status starts at -1, a value that none of the expectations below accepts.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// The command line over `arguments`, run in this process.
Finished Pitboard(const std::vector<std::string>& arguments) {
  std::vector<std::wstring> wide;
  for (const std::string& argument : arguments) wide.push_back(Utf8ToWide(argument));
  // Both streams are collected in memory, so a test can compare messages without redirecting its
  // own output.
  StringOutput out, err;
  Finished run;
  run.status = RunPitboard(wide, out, err);
  run.out = out.text();
  run.err = err.text();
  return run;
}

// Binary mode keeps the bytes as they are. A path that can't be opened reads as an empty string,
// like an empty file, and on a FIFO the read lasts until the writer closes it.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `check` in a child process as an ordinary user; what it returns is the
// child's failure text, empty when it passed.
std::string AsOrdinaryUser(const std::function<std::string()>& check) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  // Giving up root can't be taken back within a process, so it happens in a child. Expectations
  // that fail there wouldn't reach the parent's test result, which is why the check returns its
  // failure as text and the pipe carries it over.
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string failure = "can't become an ordinary user";
    // The user goes last: once setuid has given up root, setgroups and setgid would be refused.
    if (setgroups(0, nullptr) == 0 && setgid(ORDINARY_GROUP) == 0 && setuid(ORDINARY_USER) == 0) {
      failure = check();
    }
    static_cast<void>(write(pipeEnds[1], failure.data(), failure.size()));
    // Returning instead would let the child carry on with the rest of the test run, and _exit also
    // skips the destructors of the fixture it shares with the parent.
    _exit(0);
  }
  // While the parent holds its own copy of the write end, read would never report the end of the
  // pipe and the loop below would hang.
  close(pipeEnds[1]);
  std::string failure;
  char buffer[256];
  // read gives 0 once the child has ended. Emptying the pipe before waitpid keeps a long failure
  // text from blocking the child on a full pipe.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) failure.append(buffer, n);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return failure;
}

class FileSafetyTest : public testing::Test {
 protected:
  void SetUp() override {
    // Open to the ordinary user of the cases that run twice.
    fs::permissions(m_folder.Path(""), fs::perms::all);
    // For this log the qualifying import isn't offered; tests that need the offer write
    // RaceLog(false) instead.
    m_log = Write("race.txt", RaceLog(true));
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    m_folder.Write(name, bytes);
    return m_folder.Path(name).string();
  }
  std::string Path(const std::string& name) const { return m_folder.Path(name).string(); }

  TestFolder m_folder;
  std::string m_log;
};

// Each as root and as an ordinary user: what the user may do differs, what
// happens to the inputs must not.
TEST_F(FileSafetyTest, APageIsNeverWrittenOverALog) {
  const std::string qualifying = Write("qualifying.txt", QualifyingLog());
  const std::string noQualifying = Write("race_noqual.txt", RaceLog(false));
  const std::string named = Write(PAGE_NAME, RaceLog(true));  // carries its own page name
  fs::create_hard_link(m_log, Path("hard_link.txt"));
  fs::create_symlink(m_log, Path("symlink.txt"));
  // Open modes leave the ordinary user free to write the logs, so a refusal can't come from
  // missing permission.
  fs::permissions(m_log, fs::perms::all);
  fs::permissions(qualifying, fs::perms::all);
  fs::permissions(named, fs::perms::all);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
  };
  // A hard link has a path of its own but is the same file, so comparing path texts wouldn't
  // recognise it as the log. The last row gives no -o: there the log already bears the name of its
  // page.
  const Case cases[] = {
      {"the log as -o", {m_log, "-o", m_log}},
      {"the -q log as -o, import not offered", {m_log, "-q", qualifying, "-o", qualifying}},
      {"the -q log as -o, import offered", {noQualifying, "-q", qualifying, "-o", qualifying}},
      {"a hard link of the log as -o", {m_log, "-o", Path("hard_link.txt")}},
      {"a symbolic link to the log as -o", {m_log, "-o", Path("symlink.txt")}},
      {"the log named as its own page", {named}},
  };
  const auto check = [&]() -> std::string {
    for (const Case& c : cases) {
      const Finished run = Pitboard(c.arguments);
      // All three logs are compared after each run, so damage to one that the case doesn't name
      // shows as well.
      if (run.status != 1 || run.err.find(CANT_WRITE) == std::string::npos ||
          Read(m_log) != RaceLog(true) || Read(qualifying) != QualifyingLog() ||
          Read(named) != RaceLog(true)) {
        return std::string(c.name) + ": status " + std::to_string(run.status) + ", " + run.err;
      }
    }
    return "";
  };
  EXPECT_EQ(check(), "");
  // Switching to another user takes root, so anyone else has already run the ordinary case above.
  if (geteuid() == 0) {
    EXPECT_EQ(AsOrdinaryUser(check), "");
  }
  // The link itself has to survive too: a page renamed onto it would leave the log intact but turn
  // the link into a regular file.
  EXPECT_TRUE(fs::is_symlink(Path("symlink.txt")));
}

TEST_F(FileSafetyTest, DevicesAndFifosAreWrittenIntoNeverReplaced) {
  const Finished toNull = Pitboard({m_log, "-o", "/dev/null"});
  EXPECT_EQ(toNull.status, 0) << toNull.err;
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // On Linux /dev/full opens normally and fails each write with "no space left", so the error has
  // to come from writing and not from opening.
  const Finished toFull = Pitboard({m_log, "-o", "/dev/full"});
  EXPECT_EQ(toFull.status, 1);
  EXPECT_THAT(toFull.err, HasSubstr(CANT_WRITE));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  const std::string fifo = Path("page.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing waits for a reader, so the reader needs a thread of its own. The
  // join below comes before `received` is looked at, as the thread writes to it.
  std::thread reader([&] { received = Read(fifo); });
  const Finished toFifo = Pitboard({m_log, "-o", fifo});
  reader.join();
  EXPECT_EQ(toFifo.status, 0) << toFifo.err;
  EXPECT_TRUE(received.starts_with("<HTML>\r\n") && received.ends_with("</HTML>\r\n"));
  EXPECT_TRUE(fs::is_fifo(fifo));
  // No temporary file is left beside the FIFO.
  EXPECT_EQ(m_folder.Contents(), (std::set<std::string>{"race.txt", "page.fifo"}));
}

TEST_F(FileSafetyTest, ASymbolicLinkIsWrittenThrough) {
  m_folder.Write("page.html", "old page");
  fs::create_directory(Path("pages"));
  fs::create_symlink(Path("page.html"), Path("link.html"));
  fs::create_symlink("pages/new.html", Path("dangling.html"));  // relative, to a page to be
  for (const std::string link : {"link.html", "dangling.html"}) {
    const Finished run = Pitboard({m_log, "-o", Path(link)});
    EXPECT_EQ(run.status, 0) << link << ": " << run.err;
    // A page renamed onto the link would replace it, and reading through the path alone wouldn't
    // show that.
    EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
    EXPECT_TRUE(Read(Path(link)).starts_with("<HTML>")) << link;
  }
  // Read by their own names, the targets prove that the bytes arrived there.
  EXPECT_TRUE(Read(Path("page.html")).starts_with("<HTML>"));
  EXPECT_TRUE(Read(Path("pages/new.html")).starts_with("<HTML>"));
}

// As root the owner stays too; an ordinary user keeps the mode, and becomes the
// owner of a page of someone else's that he may write.
TEST_F(FileSafetyTest, AReplacedPageKeepsItsModeAndWhereAllowedItsOwner) {
  const std::string page = Write("page.html", "old page");
  // Sets up owner, group and mode, replaces the page and compares all three afterwards. The
  // failure is returned as text so that the same check can run in the child.
  const auto check = [&](uid_t owner, gid_t group, mode_t mode, uid_t expectedOwner) {
    // The ordinary user may not chown or chmod root's page, so a failure counts as one for root
    // alone. For the child the state has to be set up by the parent beforehand.
    if (chown(page.c_str(), owner, group) != 0 && geteuid() == 0) return std::string("chown");
    chmod(page.c_str(), mode);
    const Finished run = Pitboard({m_log, "-o", page});
    struct stat status {};
    stat(page.c_str(), &status);
    // The mask 07777 drops the file type that st_mode also holds and keeps the permission, set-ID
    // and sticky bits.
    if (run.status != 0 || (status.st_mode & 07777) != mode || status.st_uid != expectedOwner ||
        status.st_gid != group) {
      return "mode " + std::to_string(status.st_mode & 07777) + ", owner " +
             std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid) + ", " + run.err;
    }
    return std::string();
  };
  EXPECT_EQ(check(geteuid(), getegid(), 0600, geteuid()), "");
  EXPECT_EQ(check(geteuid(), getegid(), 0640, geteuid()), "");
  // The cases below give files to another user, which takes root.
  if (geteuid() != 0) return;
  EXPECT_EQ(check(ORDINARY_USER, ORDINARY_GROUP, 0604, ORDINARY_USER), "");
  // Root's page, writable by all: the ordinary user can't give it to root.
  ASSERT_EQ(chown(page.c_str(), 0, ORDINARY_GROUP), 0);
  chmod(page.c_str(), 0666);
  // The mode and the group, which is the user's own, stay, while the owner changes from 0 to
  // ORDINARY_USER.
  EXPECT_EQ(AsOrdinaryUser([&] { return check(0, ORDINARY_GROUP, 0666, ORDINARY_USER); }), "");
}

TEST_F(FileSafetyTest, DevicesAreNoLogsAndFifosAreReadAsStreams) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const std::string noQualifying = Write("race_noqual.txt", RaceLog(false));
  // A device given as the race log fails the run. Given as the qualifying log it is reported in
  // the error output, but the page is still made and the status is 0.
  const Case cases[] = {
      {{"/dev/zero", "-o", Path("page.html")}, 1, "/dev/zero: Can't open this file."},
      {{"/dev/null", "-o", Path("page.html")}, 1, "/dev/null: Can't open this file."},
      {{noQualifying, "-q", "/dev/zero", "-o", Path("page.html")},
       0,
       "can't open the qualifying log /dev/zero"},
  };
  for (const Case& c : cases) {
    const Finished run = Pitboard(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[0] << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }

  const std::string fifo = Path("log.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening the FIFO for writing waits until Pitboard opens it for reading, so the writer runs
  // beside it.
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << RaceLog(true); });
  const Finished run = Pitboard({fifo, "-o", Path("from_fifo.html")});
  writer.join();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Read(Path("from_fifo.html")).starts_with("<HTML>"));
}

// Pitboard's own commands say why a file wasn't read, in the system's words.
TEST_F(FileSafetyTest, EachFileThatCantBeReadIsNamedWithTheReason) {
  fs::create_directory(Path("folder.txt"));
  // Two links that point at each other never reach a file. The first can be made while its target
  // is still missing, because symlink doesn't look at it.
  fs::create_symlink(Path("loop_b.txt"), Path("loop_a.txt"));
  fs::create_symlink(Path("loop_a.txt"), Path("loop_b.txt"));
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {Path("missing.txt"), "No such file or directory"},
      {Path("folder.txt"), "Is a directory"},
      {Path("loop_a.txt"), "Too many levels of symbolic links"},
      {"/dev/zero", "Not a regular file"},
  };
  for (const auto& c : cases) {
    // A readable log stands before each bad file, and the whole error output is compared, so only
    // the file that failed may be named.
    const Finished run = Pitboard({"json", "-o", Path("events.json"), m_log, c.file});
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_EQ(run.err, "pitboard: " + c.file + ": Can't open this file: " + c.reason + ".\n");
  }
  const std::string locked = Write("locked.txt", RaceLog(true));
  fs::permissions(locked, fs::perms::none);
  const auto check = [&]() -> std::string {
    const Finished run = Pitboard({"post", locked});
    const std::string expected =
        "pitboard: " + locked + ": Can't open this file: Permission denied.\n";
    return run.status == 1 && run.err == expected ? "" : run.err;
  };
  // Root reads any file: the case runs as an ordinary user.
  EXPECT_EQ(geteuid() == 0 ? AsOrdinaryUser(check) : check(), "");
}

// A FIFO in a results folder once froze the watch in an open that waited for a
// writer; only regular files are results files wherever they are found.
TEST_F(FileSafetyTest, AFolderGivesItsRegularFilesOnlyAndAnUnreadableOneChangesNothing) {
  fs::create_directory(Path("in"));
  Write("in/race.txt", RaceLog(true));
  // These FIFOs have no writer, so a blocking open of any one of them would keep the site command
  // below from returning.
  for (const char* name : {"in/p.txt", "in/p.xml", "in/p.json"}) {
    ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0) << name;
  }
  const Finished run = Pitboard({"site", "-o", Path("site"), Path("in")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Path("site") + "/index.html\n");
  const std::string index = Read(Path("site/index.html"));
  EXPECT_THAT(index, HasSubstr("Monza"));

  // Without permissions the folder can't be listed by an ordinary user. The site built above is
  // the state that the failed run must leave alone, and `index` keeps its bytes for the
  // comparison.
  fs::permissions(Path("in"), fs::perms::none);
  const auto check = [&]() -> std::string {
    const Finished unread = Pitboard({"site", "-o", Path("site"), Path("in")});
    const std::string expected =
        "pitboard: " + Path("in") + ": Can't read this folder: Permission denied.\n";
    if (unread.status != 1 || unread.err != expected) return unread.err;
    return Read(Path("site/index.html")) == index ? "" : "the index was rewritten";
  };
  EXPECT_EQ(geteuid() == 0 ? AsOrdinaryUser(check) : check(), "");
  // Gives the owner access again, without which an ordinary user couldn't list or empty the
  // folder.
  fs::permissions(Path("in"), fs::perms::owner_all);
}

// A host whose page sink ends the program with `signal` as the page is written.
class SignalledHost : public ScriptedHost {
 public:
  explicit SignalledHost(int signal) : m_signal(signal) {}

  std::unique_ptr<PageSink> OpenPage(const std::wstring& path) override {
    // Passes the bytes on to a real PageFile, so the signal arrives while an actual page is under
    // way.
    struct Interrupted : PageSink {
      std::unique_ptr<PageSink> page;
      int signal;
      bool Write(std::string_view bytes) override {
        // The bytes go out before the signal, so the page has been started but not committed when
        // the process ends.
        page->Write(bytes);
        raise(signal);
        return true;
      }
      bool Commit() override { return page->Commit(); }
    };
    auto sink = std::make_unique<Interrupted>();
    sink->page = PageFile::Create(path);
    sink->signal = m_signal;
    return sink;
  }

 private:
  int m_signal;
};

TEST_F(FileSafetyTest, AnInterruptedPageLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM}) {
    // The signal is meant to end the process, so the conversion runs in a child and the test
    // survives to look at the folder.
    const pid_t child = fork();
    if (child == 0) {
      SignalledHost host(signal);
      host.pagePath = m_folder.WidePath("page.html");
      auto model = std::make_unique<ResultModel>();
      RunConversion(host, Utf8ToWide(m_log), *model);
      // Reached only when the signal didn't end the child; a normal exit then fails the
      // WIFSIGNALED check below.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child has to die of the signal itself: cleaning up and then exiting normally would hide
    // the interruption from whoever started it.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(m_folder.Contents(), std::set<std::string>{"race.txt"}) << signal;
  }
}

// Standard output that can't be written.
class FullOutput : public TextOutput {
 public:
  bool Write(std::string_view) override { return false; }
  bool Flush() override { return false; }
};

TEST_F(FileSafetyTest, StandardOutputThatCantBeWrittenIsAFailure) {
  FullOutput out;
  StringOutput err;
  // The page's own target can be written, so the status 1 comes from standard output alone.
  const int status =
      RunPitboard({Utf8ToWide(m_log), L"-o", m_folder.WidePath("page.html")}, out, err);
  EXPECT_EQ(status, 1);
  EXPECT_THAT(err.text(), HasSubstr("pitboard: can't write to standard output"));
}

}  // namespace
}  // namespace pitboard
