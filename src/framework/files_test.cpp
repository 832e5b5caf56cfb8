/*
 * Runs the file functions on real files and checks both what they return and what they leave on
 * the disk. Most saves go through SavePageFile, which creates, writes and commits in that order;
 * tests that need to stop in between hold the ReplacingFile themselves. A temporary file left
 * behind shows up as an extra name in FolderContents. The umask, the file size limit and the
 * signal handler belong to the whole process, so the tests that change them restore them before
 * checking the outcome.
 */
#include "framework/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "framework/wide_text.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed with everything in it afterwards.
class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time apart, the test's name keeps the tests of
    // one run apart.
    folder_ = fs::path(testing::TempDir()) /
              ("files_test_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    // An ended run may have had the same process id, so its leftovers go first.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Path(const std::string& name) const { return folder_ / name; }
  static std::wstring Wide(const fs::path& path) { return path.wstring(); }

  std::set<std::string> FolderContents() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path folder_;
};

// Stores `page` at `path` in one write, as a conversion stores its page.
bool SavePageFile(const std::wstring& path, std::string_view page) {
  // Each step runs only if the one before it succeeded. After a failed Write there is no Commit,
  // and dropping `file` on return removes the temporary file.
  const std::unique_ptr<ReplacingFile> file = CreateReplacingFile(path);
  return file && file->Write(page) && file->Commit();
}

constexpr char PAGE_BYTES[] = "<HTML>\r\n\tName \xD6\0x\r\n</HTML>\r\n";
// The length is given because the page holds a NUL byte, where a plain C string would end; the 1
// taken off is the literal's own closing NUL.
const std::string PAGE(PAGE_BYTES, sizeof PAGE_BYTES - 1);

TEST_F(FilesTest, WritesThePageByteForByteAndLeavesNothingElse) {
  ASSERT_TRUE(SavePageFile(Wide(Path("page.html")), PAGE));
  EXPECT_EQ(ReadFile(Path("page.html")), PAGE);
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

TEST_F(FilesTest, PageWrittenInPiecesAppearsOnlyOnCommit) {
  WriteFile(Path("page.html"), "old page");
  const std::unique_ptr<ReplacingFile> file = CreateReplacingFile(Wide(Path("page.html")));
  ASSERT_TRUE(file);
  // Seven bytes are "<HTML>" and the "\r", so the cut falls inside a line end, which must still
  // come out as "\r\n".
  ASSERT_TRUE(file->Write(PAGE.substr(0, 7)));
  ASSERT_TRUE(file->Write(""));
  ASSERT_TRUE(file->Write(PAGE.substr(7)));
  EXPECT_EQ(ReadFile(Path("page.html")), "old page");
  ASSERT_TRUE(file->Commit());
  EXPECT_EQ(ReadFile(Path("page.html")), PAGE);
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

// A conversion that stops before the page is complete drops its file unfinished.
TEST_F(FilesTest, PageDroppedUncommittedLeavesTheOldPageAndNothingElse) {
  WriteFile(Path("page.html"), "old page");
  std::unique_ptr<ReplacingFile> written = CreateReplacingFile(Wide(Path("page.html")));
  // Open at the same time as `written` in the same folder, so the two temporary files need
  // different names.
  std::unique_ptr<ReplacingFile> neverWritten = CreateReplacingFile(Wide(Path("new.html")));
  ASSERT_TRUE(written && neverWritten);
  ASSERT_TRUE(written->Write(PAGE));
  written.reset();
  neverWritten.reset();
  EXPECT_EQ(ReadFile(Path("page.html")), "old page");
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

TEST_F(FilesTest, ReplacesAnExistingPage) {
  // Longer than PAGE, so writing over the old bytes without shortening the file would leave a tail
  // of "o".
  WriteFile(Path("page.html"), std::string(5000, 'o'));
  ASSERT_TRUE(SavePageFile(Wide(Path("page.html")), PAGE));
  EXPECT_EQ(ReadFile(Path("page.html")), PAGE);
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

TEST_F(FilesTest, NewPageGetsTheUsualPermissions) {
  // A new file is asked for with mode 0666; this umask takes away 022, which leaves the 0644
  // expected below.
  const mode_t previous = umask(022);
  const bool saved = SavePageFile(Wide(Path("page.html")), PAGE);
  umask(previous);
  ASSERT_TRUE(saved);
  struct stat status {};
  ASSERT_EQ(stat(Path("page.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(FilesTest, FailsCleanlyWhenThePageCantBeCreated) {
  fs::create_directory(Path("folder"));
  WriteFile(Path("folder") / "inside.txt", "kept");

  // In turn: a folder that doesn't exist, so no temporary file can be made in it; a folder as the
  // target, without and with a closing slash; and an empty path.
  EXPECT_FALSE(SavePageFile(Wide(Path("missing") / "page.html"), PAGE));
  EXPECT_FALSE(SavePageFile(Wide(Path("folder")), PAGE));
  EXPECT_FALSE(SavePageFile(Wide(Path("folder") / ""), PAGE));
  EXPECT_FALSE(SavePageFile(L"", PAGE));

  EXPECT_EQ(FolderContents(), std::set<std::string>{"folder"});
  EXPECT_EQ(ReadFile(Path("folder") / "inside.txt"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("folder")), fs::directory_iterator()), 1);
}

// A write that fails halfway (here: the file size limit) must leave the old page
// whole and no partial page behind.
TEST_F(FilesTest, FailedWriteKeepsTheExistingPage) {
  const std::string oldPage = "old page";
  WriteFile(Path("page.html"), oldPage);

  // By default SIGXFSZ ends the process at the size limit. Ignored, it lets write fail with an
  // error that Write can return.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
  rlimit smallLimit = previousLimit;
  // Only the soft limit goes down; with the hard one untouched, any user may raise it again
  // afterwards.
  smallLimit.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &smallLimit), 0);
  const bool saved = SavePageFile(Wide(Path("page.html")), std::string(100000, 'n'));
  setrlimit(RLIMIT_FSIZE, &previousLimit);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(Path("page.html")), oldPage);
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

// Renaming over a file needs write permission on its folder, not on the file, so
// CreateReplacingFile has to ask about the page itself. Root passes that check whatever the mode,
// hence the skip.
TEST_F(FilesTest, ReadOnlyPageIsLeftAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes any file";
  WriteFile(Path("page.html"), "old page");
  fs::permissions(Path("page.html"), fs::perms::owner_read);
  EXPECT_FALSE(SavePageFile(Wide(Path("page.html")), PAGE));
  EXPECT_EQ(ReadFile(Path("page.html")), "old page");
  EXPECT_EQ(FolderContents(), std::set<std::string>{"page.html"});
}

TEST_F(FilesTest, OpensFilesByWidePath) {
  const fs::path folder = folder_;
  // A name that is not valid UTF-8, as a Linux file name may be.
  const std::string name = folder.string() + "/Race \xD6sterreich.txt";
  // The lone byte 0xD6 has to survive the way to wide text and back; otherwise the page lands
  // under another name and the check by the narrow name fails.
  const std::wstring wide = Utf8ToWide(name);

  ASSERT_TRUE(SavePageFile(wide, "line\r\n"));
  EXPECT_TRUE(fs::exists(fs::path(name)));
  const std::unique_ptr<ReadableFile> in = OpenReadableFile(wide);
  ASSERT_NE(in, nullptr);
  char buffer[16] = {};
  EXPECT_EQ(in->Read(buffer, sizeof buffer), 6u);  // bytes, untranslated
  EXPECT_EQ(in->Read(buffer, sizeof buffer), 0u);
  EXPECT_EQ(OpenReadableFile(Utf8ToWide(folder.string() + "/missing.txt")), nullptr);
  EXPECT_EQ(OpenReadableFile(L""), nullptr);
}

// On POSIX systems a folder can be opened read-only without an error, so the refusal has to come
// from looking at its type.
TEST_F(FilesTest, FolderDoesNotOpenAsAFileToRead) {
  EXPECT_EQ(OpenReadableFile(Wide(folder_)), nullptr);
}

TEST(ReadableBytesTest, ReadsTheBytesInChunksOfAnySize) {
  const std::string bytes = "0123456789";
  const std::unique_ptr<ReadableFile> file = ReadableBytes(bytes);
  char buffer[4];
  EXPECT_EQ(file->Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  EXPECT_EQ(file->Read(buffer, 4), 4u);
  // Ten bytes in chunks of four come as 4, 4 and 2; only the first two bytes of `buffer` count
  // after this read.
  EXPECT_EQ(file->Read(buffer, 4), 2u);
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_EQ(file->Read(buffer, 4), 0u);
}

// The separator stays on the folder part, so a file name can be appended to it directly.
TEST(FolderOfTest, EndsAtTheLastSlash) {
  EXPECT_EQ(FolderOf(L"/logs/race.txt"), L"/logs/");
  EXPECT_EQ(FolderOf(L"logs/2007/race.txt"), L"logs/2007/");
  EXPECT_EQ(FolderOf(L"race.txt"), L"");
  EXPECT_EQ(FolderOf(L"logs\\race.txt"), L"");  // a backslash is a name's byte here
}

}  // namespace
}  // namespace pitboard
