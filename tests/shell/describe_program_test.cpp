// The program described, as a teacher's transcript and a lesson test meet it: `describe FILE`
// against Kepler and against the screen, the --describe transcript of a run, and a run that the
// description leaves exactly as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines_of(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The model menu opens on the topic loaded; Home goes to the first.
std::string load_topic(int nr) {
  std::string s = "key Enter\nkey Home\n";
  for (int i = 1; i < nr; ++i) s += "key Down\n";
  return s + "key Enter\n";
}

// The number after "KEY": in a compact JSON text, from POS on.
double number_after(const std::string& json, const std::string& key, std::size_t pos = 0) {
  const std::size_t at = json.find("\"" + key + "\":", pos);
  if (at == std::string::npos) return -1e300;
  return std::stod(json.substr(at + key.size() + 3));
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(DescribeProgram, TopicThreesPresetIsAnOrbitOf1_43AUIn1_72Years) {
  const std::string file = temp_path("d.json");
  const ProgramRun run = run_program(pass_title() + load_topic(3) + "describe " + file + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const std::string d = read_file(file);
  const std::size_t elements = d.find("\"elements\":{");
  ASSERT_NE(elements, std::string::npos) << d;
  EXPECT_NEAR(number_after(d, "a_AE", elements), 1.43, 0.005);
  EXPECT_NEAR(number_after(d, "T_a", elements), 1.72, 0.005);
  EXPECT_NEAR(number_after(d, "q_AE", elements), 1.0, 1e-6);
  EXPECT_NE(d.find("\"bound\":true"), std::string::npos);
  EXPECT_NE(d.find("\"nr\":3"), std::string::npos);
  EXPECT_NE(d.find("\"events\":[]"), std::string::npos) << "no run yet";
}

// Topic 4 makes 36 steps an orbit: each orbit says one aphelion, one perihelion and one full
// turn, in that order, on the run's time; the stop comes last.
TEST(DescribeProgram, TopicFoursTranscriptHoldsOneOfEachEventPerOrbit) {
  const std::string log = temp_path("t4.txt"), file = temp_path("d.json");
  const ProgramRun run =
      run_program(pass_title() + load_topic(4) + "key Enter\nkey Enter\npolls 36\npolls 36\n" +
                      "polls 36\npolls 36\npolls 36\npolls 5\nkey Esc\ndescribe " + file + "\n",
                  "--speed 0 --describe '" + log + "'");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  std::vector<std::string> orbit;
  double last_t = -1;
  for (const std::string& line : lines_of(log)) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const double t = std::stod(line.substr(0, tab));
    const std::string text = line.substr(tab + 1);
    if (text.rfind("Lauf beginnt", 0) == 0) last_t = 0;
    if (last_t < 0) continue;
    EXPECT_GE(t, last_t) << line;
    last_t = t;
    orbit.push_back(text.substr(0, text.find(' ')));
  }
  const std::vector<std::string> expected = {
      "Lauf",   "Aphel", "Perihel", "Umlauf", "Aphel", "Perihel", "Umlauf", "Aphel",     "Perihel",
      "Umlauf", "Aphel", "Perihel", "Umlauf", "Aphel", "Perihel", "Umlauf", "Angehalten"};
  EXPECT_EQ(orbit, expected);
  const std::string d = read_file(file);
  EXPECT_EQ(count(d, "\"kind\":\"turn\""), 5u);
  EXPECT_NEAR(number_after(d, "took_a", d.find("\"n\":5")), number_after(d, "T_a"), 1e-3);
  EXPECT_NE(d.find("\"reason\":\"user\""), std::string::npos);
}

// The same session with and without the description written: state and trace byte for byte.
TEST(DescribeProgram, TheDescriptionLeavesStateAndTraceAsTheyWere) {
  const std::string session = pass_title() + load_topic(9) + "key Enter\nkey Enter\npolls 1000\n";
  const std::string end = "key Esc\nstate ";
  const std::string s1 = temp_path("s1.json"), t1 = temp_path("t1.csv");
  const std::string s2 = temp_path("s2.json"), t2 = temp_path("t2.csv");
  ASSERT_EQ(run_program(session + end + s1 + "\n", "--trace '" + t1 + "'").status, 0);
  const ProgramRun described =
      run_program(session + "describe " + temp_path("d1.json") + "\n" + end + s2 + "\ndescribe " +
                      temp_path("d2.json") + "\n",
                  "--trace '" + t2 + "' --describe '" + temp_path("log.txt") + "'");
  ASSERT_EQ(described.status, 0) << described.stderr_text;
  EXPECT_FALSE(read_file(s1).empty());
  EXPECT_EQ(read_file(s2), read_file(s1));
  EXPECT_GT(read_file(t1).size(), 10000u);
  EXPECT_EQ(read_file(t2), read_file(t1));
  // The double star's companion was passed, and said.
  EXPECT_NE(read_file(temp_path("d2.json")).find("\"mass\":\"companion\""), std::string::npos);
}

// What the screen says, by keys, in both languages: the bar and an open list with its
// highlighted entry, a dialog's prompt, field and unit, a help page, the readout and the stop
// message of leaving the solar system.
TEST(DescribeProgram, TheScreenInWordsInBothLanguages) {
  struct Case {
    const char* lang;
    std::vector<std::string> list, dialog, help, run, stop;
  };
  const Case cases[] = {
      {"de",
       {"\"heads\":[\"Modell\",\"Simulation\",",
        "\"active\":0},\"list\":{\"title\":\"Themenschwerpunkt\"",
        "\"Flächensatz      (Kepler II)\"", "\"active\":3}"},
       {"\"dialog\":{\"prompt\":\"dt=\",\"field\":\"2.000\",\"unit\":\"d\""},
       {"\"help\":[\"Keplerellipse    (Kepler III)\""},
       {"{\"name\":\"r\",\"label\":\"Entfernung r\",\"value\":\"",
        "\"label\":\"Geschwindigkeit v\""},
       {"\"stop\":\"Sonnensystem verlassen\"", "\"reason\":\"left\""}},
      {"en",
       {"\"heads\":[\"Model\",\"Simulation\",", "\"list\":{\"title\":\"Topic\"", "\"active\":3}"},
       {"\"dialog\":{\"prompt\":\"dt=\",\"field\":\"2.000\",\"unit\":\"d\""},
       {"\"help\":[\"Kepler orbit     (Kepler III)\""},
       {"{\"name\":\"r\",\"label\":\"Distance r\",\"value\":\""},
       {"\"stop\":\"Left the solar system\"", "\"reason\":\"left\""}},
  };
  for (const Case& c : cases) {
    const std::string list = temp_path(std::string(c.lang) + "-list.json"),
                      dialog = temp_path(std::string(c.lang) + "-dialog.json"),
                      help = temp_path(std::string(c.lang) + "-help.json"),
                      running = temp_path(std::string(c.lang) + "-run.json"),
                      stop = temp_path(std::string(c.lang) + "-stop.json");
    const std::string script =
        pass_title() + "key Enter\nkey Down\nkey Down\nkey Down\ndescribe " + list +
        "\nkey Up\nkey Enter\n"
        // Parameter, Zeitschritt: the field offers 2 days
        "key Home\nkey Right\nkey Right\nkey Enter\nkey Down\nkey Enter\ndescribe " +
        dialog +
        "\nkey Enter\n"
        // Hilfe, Aktuelles Thema
        "key End\nkey Enter\nkey Enter\ndescribe " +
        help +
        "\nkey Esc\n"
        // Simulation: Neustart, a few steps, then topic 7's escape from the solar system
        "key Home\nkey Right\nkey Enter\nkey Up\nkey Enter\npolls 5\ndescribe " +
        running + "\nkey Esc\nkey Home\n" + load_topic(7) +
        "key Enter\nkey Enter\npolls 3000\ndescribe " + stop + "\nkey Enter\n";
    const ProgramRun run = run_program(script, std::string("--speed 0 --lang ") + c.lang);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    auto expect_in = [&](const std::string& file, const std::vector<std::string>& parts) {
      const std::string d = read_file(file);
      for (const std::string& p : parts) EXPECT_NE(d.find(p), std::string::npos) << p << "\n" << d;
    };
    expect_in(list, c.list);
    expect_in(dialog, c.dialog);
    expect_in(help, c.help);
    expect_in(running, c.run);
    expect_in(running, {"\"running\":true"});
    expect_in(stop, c.stop);
  }
}

TEST(DescribeProgram, ATranscriptThatCannotBeWrittenIsSaidOnceAndTheProgramRunsOn) {
  const std::string state = temp_path("s.json");
  const ProgramRun run = run_program(pass_title() + "state " + state + "\n",
                                     "--describe '" + temp_path("no/such/folder/log.txt") + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.stderr_text.find("--describe: cannot open"), std::string::npos) << run.stderr_text;
  EXPECT_FALSE(read_file(state).empty());
}

// With no service to speak to, --speak says so in one line and the session goes on.
TEST(DescribeProgram, SpeakWithoutAServiceSaysSoInOneLineAndTheProgramRunsOn) {
  const std::string state = temp_path("s.json");
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + temp_path("nobody.sock")).c_str(), 1);
  const ProgramRun run =
      run_program(pass_title() + load_topic(3) + "state " + state + "\n", "--speak");
  unsetenv("SPEECHD_ADDRESS");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(count(run.stderr_text, "\n"), 1u) << run.stderr_text;
  EXPECT_NE(run.stderr_text.find("umlaufkurven: speech: "), std::string::npos) << run.stderr_text;
  EXPECT_FALSE(read_file(state).empty());
}

}  // namespace
