// Speech on the desktop against a stand-in speech-dispatcher: a socket that answers the
// service's protocol and keeps what it is asked to say. The client library finds it through
// SPEECHD_ADDRESS, as it finds the desktop's service through its usual socket.
#include "platform/speech.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness/session_status.h"
#include "texts/language.h"

namespace {

using machine::Announce;

// Answers one client: every command with a success, SPEAK with the data prompt and the text
// after it (up to the line with a lone point) with "queued". Keeps each text and the priority
// in force when it came.
class StandInService {
 public:
  // The thread starts last, once every member exists and listen has been called, so a client that
  // connects before accept runs waits in the backlog. A failed bind or listen is recorded as a
  // test failure without leaving the constructor.
  explicit StandInService(const std::string& path) : path_(path) {
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // At most size - 1 bytes are copied into the zeroed array, so the path stays null-terminated;
    // a longer path would be cut short.
    path.copy(a.sun_path, sizeof a.sun_path - 1);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(listener_, 1) != 0)
      ADD_FAILURE() << "the stand-in cannot listen on " << path;
    thread_ = std::thread([this] { serve(); });
  }
  // Shutting the sockets down ends a blocking accept or read so that join can return. The client
  // socket is closed only after the join, when serve no longer uses its descriptor.
  ~StandInService() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    if (client_ >= 0) shutdown(client_, SHUT_RDWR);
    thread_.join();
    if (client_ >= 0) close(client_);
    std::filesystem::remove(path_);
  }
  // Returns a copy made under the lock, because serve appends from its own thread.
  std::vector<std::string> said() {
    std::lock_guard<std::mutex> lock(mutex_);
    return said_;
  }

 private:
  void send(const char* reply) { (void)!write(client_, reply, std::string_view(reply).size()); }
  void serve() {
    client_ = accept(listener_, nullptr, nullptr);
    if (client_ < 0) return;
    std::string pending, priority, text;
    bool data = false;
    char buf[512];
    // A read may end in the middle of a line or bring several at once. Complete lines are taken
    // off the front of pending and the rest waits for more bytes; end of stream or an error ends
    // the loop.
    for (ssize_t n; (n = read(client_, buf, sizeof buf)) > 0;) {
      pending.append(buf, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        // Commands are matched in upper case, while line keeps the spelling of the spoken text.
        std::string upper = line;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Tested before any command, so a text line that reads "QUIT" is stored as text and not
        // obeyed.
        if (data) {
          if (line == ".") {
            data = false;
            std::lock_guard<std::mutex> lock(mutex_);
            said_.push_back(priority + ": " + text);
            text.clear();
            // The dash in "225-1" marks a reply that continues; the line with a space after the
            // code ends it.
            send("225-1\r\n225 OK MESSAGE QUEUED\r\n");
          } else {
            text += (text.empty() ? "" : "\n") + line;
          }
        } else if (upper == "SPEAK") {
          data = true;
          send("230 OK RECEIVING DATA\r\n");
        } else if (upper.rfind("SET SELF PRIORITY ", 0) == 0) {
          // The prefix is 18 characters long, so "SET SELF PRIORITY TEXT" leaves "TEXT", which
          // later gives entries such as "TEXT: Modell, 1 von 6".
          priority = upper.substr(18);
          send("202 OK PRIORITY SET\r\n");
        } else if (upper.rfind("HISTORY GET CLIENT_ID", 0) == 0) {
          send("249-1\r\n249 OK CLIENT ID SENT\r\n");
        } else if (upper.rfind("QUIT", 0) == 0) {
          send("231 HAPPY HACKING\r\n");
          return;
        } else {
          send("200 OK\r\n");
        }
      }
    }
  }

  std::string path_;
  int listener_ = -1;
  int client_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> said_;
};

// The backend behind the speech layer: keeps the announcements handed on.
class Behind final : public machine::Backend {
 public:
  // Must be set before the first announcement, since announce dereferences it unchecked. The list
  // belongs to the test and has to outlive the backend.
  std::vector<std::string>* heard = nullptr;
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return 0; }
  void sleep_ms(int) override {}
  void sound(int) override {}
  void nosound() override {}
  void announce(Announce, const std::string& text) override { heard->push_back(text); }
  bool listens() const override { return true; }
};

class Speech : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns before folder_ is set, yet TearDown still runs, which is why it checks for
    // an empty path.
    if (!platform::speech_built()) GTEST_SKIP() << "this build has no libspeechd";
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("umlauf-speech-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    harness::session_status = harness::SessionStatus{};
    // The expected announcements of the layer itself, such as "Sprachausgabe an", are German.
    choose_language("de");
  }
  void TearDown() override {
    unsetenv("SPEECHD_ADDRESS");
    harness::session_status = harness::SessionStatus{};
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  std::unique_ptr<machine::Backend> layer(std::vector<std::string>& heard) {
    auto behind = std::make_unique<Behind>();
    behind->heard = &heard;
    return platform::with_speech(std::move(behind));
  }
  std::filesystem::path folder_;
};

// Two records are compared: heard holds all five announcements passed to the layer, while said
// lacks "before" and "after" but has the layer's own on and off messages.
TEST_F(Speech, SaysEachAnnouncementWhileOnAndHandsItOnAlways) {
  const std::string socket_path = (folder_ / "speechd.sock").string();
  std::vector<std::string> said;
  {
    StandInService service(socket_path);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_path).c_str(), 1);
    std::vector<std::string> heard;
    auto host = layer(heard);
    host->announce(Announce::kEntry, "before");  // speech is off: handed on, not said
    harness::session_status.speech = true;       // --speak, or F3
    // Polled after each change of the flag and before the next announcement, so the switch message
    // comes ahead of "Modell, 1 von 6".
    host->poll(machine::PollKind::kKeyCheck, 0);
    host->announce(Announce::kEntry, "Modell, 1 von 6");
    host->announce(Announce::kEvent, "Perihel bei t = 1,72 Jahren");
    host->announce(Announce::kStop, "Absturz in die Sonne");
    harness::session_status.speech = false;  // F3 again
    host->poll(machine::PollKind::kKeyCheck, 0);
    host->announce(Announce::kNow, "after");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"before", "Modell, 1 von 6", "Perihel bei t = 1,72 Jahren",
                                        "Absturz in die Sonne", "after"}));
    // The layer is destroyed while the service still runs, and before its record is read.
    host.reset();
    said = service.said();
  }
  // The newest entry or event replaces one still being said; the others queue.
  EXPECT_EQ(said, (std::vector<std::string>{"MESSAGE: Sprachausgabe an", "TEXT: Modell, 1 von 6",
                                            "TEXT: Perihel bei t = 1,72 Jahren",
                                            "MESSAGE: Absturz in die Sonne",
                                            "MESSAGE: Sprachausgabe aus"}));
}

TEST_F(Speech, AServiceThatCannotBeReachedIsSaidInOneLineAndSpeechStaysOff) {
  // Nothing listens on this path, so the connection attempt fails.
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + (folder_ / "nobody.sock").string()).c_str(), 1);
  std::vector<std::string> heard;
  auto host = layer(heard);
  std::stringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  harness::session_status.speech = true;
  host->poll(machine::PollKind::kKeyCheck, 0);
  host->announce(Announce::kEntry, "Modell, 1 von 6");
  // The old buffer goes back before the checks, so cerr does not keep pointing into err after the
  // test.
  std::cerr.rdbuf(old);
  // The layer itself has to clear the flag the test set, and the announcement must still reach the
  // backend behind it.
  EXPECT_FALSE(harness::session_status.speech);
  EXPECT_EQ(heard, std::vector<std::string>{"Modell, 1 von 6"});
  const std::string text = err.str();
  EXPECT_EQ(text.rfind("umlaufkurven: speech: speech-dispatcher cannot be reached", 0), 0u) << text;
  // The first line break must be the last character, which means exactly one line. An empty text
  // would pass here, because npos equals size() - 1 when the size is 0; the prefix check above
  // rules that out.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

}  // namespace
