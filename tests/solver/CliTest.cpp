// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built pakta-solve program on good and bad command lines.
#include "BoardPlay.h"
#include "HandMadeDeals.h"
#include "solver/DealText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <sstream>

namespace pakta::solver {
namespace {

// What one run of the program left behind: its exit status, or 128 plus the signal number when it
// was killed, and everything it wrote to each of its two streams.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Splits at newlines as std::getline does, so a trailing newline adds no empty line: "winnable\n"
// gives one line, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Where the program's standard output goes.
enum class Output { Pipe, FullDisk, Closed };

// Forks; the child sends standard error to one pipe and standard output to another pipe, to
// /dev/full or nowhere, then execs the program. The parent drains both pipes until each reaches
// end of file, and only then reaps the child.
Result runSolve(const std::vector<std::string>& args, Output output = Output::Pipe)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        // With /dev/full every write fails as it would on a full disk; with descriptor 1 closed,
        // every write fails because there is no standard output at all.
        if (output == Output::Pipe)
            dup2(out[1], 1);
        else if (output == Output::FullDisk)
            dup2(open("/dev/full", O_WRONLY), 1);
        else
            close(1);
        dup2(err[1], 2);
        // Closing the read ends in the child leaves the parent as the only reader of either pipe.
        close(out[0]);
        close(err[0]);
        // argv[0] is the program path itself; the other pointers point into args, which stays
        // alive until execv replaces the process.
        std::vector<char*> argv{const_cast<char*>(PAKTA_SOLVE_PROGRAM)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(PAKTA_SOLVE_PROGRAM, argv.data());
        // Reached only when execv fails. _exit skips the atexit handlers and stdio buffers copied
        // from the parent, and 127 is the shell's status for a command that could not be run.
        _exit(127);
    }
    // The parent must drop its copies of the write ends: a pipe reports end of file only once
    // every write end is closed, so read would otherwise block forever.
    close(out[1]);
    close(err[1]);
    Result o;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&o.out, &o.err};
    // Both pipes are read in the same loop through poll, so a child that fills one pipe while the
    // parent waits on the other cannot deadlock. open counts the pipes that have not yet reached
    // end of file.
    for (int open = 2; open > 0;) {
        poll(fds, 2, -1);
        for (int i = 0; i < 2; ++i) {
            // poll ignores a negative descriptor, so -1 marks a pipe that is already finished.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // A read of zero means end of file; an error is treated the same way, so the loop
                // cannot spin on a broken pipe.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // For example, a plain exit(2) gives 2, and death by signal 11 gives 139, as a shell would
    // report it.
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

// Splits at any whitespace, so a deal written over several lines becomes 28 separate arguments.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Skips lines[0], which holds the verdict, and reads each later line as "pair A B" or "move A B".
// Any other line throws, so stray output fails the test.
std::vector<Action> actionsOf(const std::vector<std::string>& lines)
{
    static const std::regex shape("(pair|move) ([0-9]+) ([0-9]+)");
    std::vector<Action> actions;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, shape))
            throw std::runtime_error("not an action: " + lines[i]);
        actions.push_back({m[1] == "pair" ? Action::Kind::Pair : Action::Kind::Move, std::stoi(m[2]), std::stoi(m[3])});
    }
    return actions;
}

// A command line that must succeed, with the exact first line of output it must print.
struct GoodLine {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
};

// Gives GoogleTest the case's name to show in test names and failure messages, instead of a dump
// of its bytes.
void PrintTo(const GoodLine& c, std::ostream* os)
{
    *os << c.name;
}

class CliAnswers : public ::testing::TestWithParam<GoodLine> {};

TEST_P(CliAnswers, WithAFirstLineAndActionsThatWin)
{
    const Result o = runSolve(GetParam().args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const auto lines = linesOf(o.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], GetParam().firstLine);
    // Only a winnable verdict is followed by actions; any other verdict must be the only line
    // printed.
    if (lines[0] != "winnable") {
        EXPECT_EQ(lines.size(), 1u);
        return;
    }
    // Rebuilds the deal from the arguments: "--" is dropped and the rest are joined with spaces.
    // parseDeal accepts this even when one argument holds commas.
    std::string deal;
    for (const auto& a : GetParam().args)
        deal += a == "--" ? "" : a + " ";
    // The printed line is replayed on the rules' own game: every action must be playable, no pair
    // may be refused, and the board must be won exactly once.
    testing::BoardGame game(std::get<Deal>(parseDeal(deal)));
    ASSERT_TRUE(game.playAll(actionsOf(lines)));
    EXPECT_EQ(game.refused, 0);
    EXPECT_EQ(game.wins, 1);
}

// Puts the separator only between words: {"a", "b"} with "," gives "a,b", with nothing leading or
// trailing.
std::string joined(const std::vector<std::string>& words, const std::string& between)
{
    std::string s;
    for (const auto& w : words)
        s += (s.empty() ? "" : between) + w;
    return s;
}

// The same winnable deal is given as one argument, as 28 arguments and as one comma-separated
// argument. kLostByTrap covers the unwinnable answer, both alone and after "--".
INSTANTIATE_TEST_SUITE_P(
    Deals, CliAnswers,
    ::testing::Values(GoodLine{"OneArgument", {testing::kWonOnlyByParking}, "winnable"},
                      GoodLine{"ManyArguments", words(testing::kWonOnlyByParking), "winnable"},
                      GoodLine{"Commas", {joined(words(testing::kWonOnlyByParking), ",")}, "winnable"},
                      GoodLine{"Lost", {testing::kLostByTrap}, "unwinnable"},
                      GoodLine{"AfterTheEndOfOptions", {"--", testing::kLostByTrap}, "unwinnable"}),
    [](const auto& info) { return std::string(info.param.name); });

// A command line that must be refused, with a fragment that its error message must contain.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os)
{
    *os << c.name;
}

class CliRefuses : public ::testing::TestWithParam<BadLine> {};

TEST_P(CliRefuses, WithOneLineOnStandardErrorAndStatusTwo)
{
    const Result o = runSolve(GetParam().args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    const auto lines = linesOf(o.err);
    ASSERT_EQ(lines.size(), 1u) << o.err;
    // rfind with position 0 can only match at the start, so this checks that the line begins with
    // the program's name.
    EXPECT_EQ(lines[0].rfind("pakta-solve: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
}

// Takes the vector by value, so the caller's copy stays unchanged; at() throws if the index is
// past the end.
std::vector<std::string> with(std::vector<std::string> words, std::size_t at, std::string word)
{
    words.at(at) = std::move(word);
    return words;
}

const std::vector<std::string> kDeal = words(testing::kWonOnlyByParking);

// TooFew drops the last word, and Twice overwrites the 28th word with the first.
// OptionAfterTheEndOfOptions shows that after "--" an option name is read as a domino.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliRefuses,
    ::testing::Values(
        BadLine{"Nothing", {}, "no deal given"},
        BadLine{"TooFew", std::vector<std::string>(kDeal.begin(), kDeal.end() - 1), "28 dominoes, got 27"},
        BadLine{"Twice", with(kDeal, 27, kDeal[0]), "appears twice"},
        BadLine{"Malformed", with(kDeal, 3, "2_6"), "malformed domino '2_6'"},
        BadLine{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        BadLine{"SampleZero", {"--sample", "0"}, "--sample must be 1..1000000000"},
        BadLine{"SampleTooMany", {"--sample", "1000000001"}, "--sample must be 1..1000000000"},
        BadLine{"SampleNotANumber", {"--sample", "12x"}, "--sample wants a whole number, got '12x'"},
        BadLine{"SampleHuge", {"--sample", "99999999999999999999999"}, "--sample wants a whole number"},
        BadLine{"SampleMissing", {"--sample"}, "--sample needs a value"},
        BadLine{"JobsZero", {"--sample", "5", "--jobs", "0"}, "--jobs must be 1..256"},
        BadLine{"SeedNegative", {"--sample", "5", "--seed", "-1"}, "--seed wants a whole number"},
        BadLine{"SeedAlone", {"--seed", "3"}, "go with --sample"},
        BadLine{"DealAndSample", {"--sample", "5", testing::kWonOnlyByParking}, "either a deal or --sample"},
        BadLine{"SampleAndEmptyDeal", {"--sample", "5", ""}, "the deal argument is empty"},
        BadLine{"EmptyDeal", {""}, "the deal argument is empty"},
        BadLine{"NonAsciiEchoedAsTyped", with(kDeal, 3, "2\u20136"), "malformed domino '2\u20136'"},
        BadLine{"SampleTwice", {"--sample", "5", "--sample", "6"}, "--sample is given twice"},
        BadLine{"SeedTwice", {"--sample", "5", "--seed", "1", "--seed", "1"}, "--seed is given twice"},
        BadLine{"UniformTwice", {"--sample", "5", "--uniform", "--uniform"}, "--uniform is given twice"},
        BadLine{"OptionAfterTheEndOfOptions", {"--", "--sample", "5"}, "malformed domino '--sample'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, HelpShowsUsage)
{
    const Result o = runSolve({"--help"});
    EXPECT_EQ(o.status, 0);
    // Usage goes to standard output with status 0, not to standard error.
    EXPECT_EQ(o.out.rfind("usage: pakta-solve DEAL\n", 0), 0u);
    EXPECT_EQ(o.err, "");
}

struct LostOutput {
    const char* name;
    std::vector<std::string> args;
    Output output;
};

void PrintTo(const LostOutput& c, std::ostream* os)
{
    *os << c.name;
}

class CliCannotWrite : public ::testing::TestWithParam<LostOutput> {};

TEST_P(CliCannotWrite, FailsWithAReasonOnStandardError)
{
    const Result o = runSolve(GetParam().args, GetParam().output);
    // A failed write ends with status 1, apart from the 2 of a bad command line, and the reason
    // still reaches standard error.
    EXPECT_EQ(o.status, 1) << o.err;
    const auto lines = linesOf(o.err);
    ASSERT_EQ(lines.size(), 1u) << o.err;
    EXPECT_EQ(lines[0].rfind("pakta-solve: cannot write the output", 0), 0u) << lines[0];
}

// Deal, sampling and help output are each sent to a failing stream. Sampling runs on one thread,
// so no other thread is involved in the write.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CliCannotWrite,
    ::testing::Values(LostOutput{"DealToAFullDisk", {testing::kWonOnlyByParking}, Output::FullDisk},
                      LostOutput{"SampleToAFullDisk", {"--sample", "10", "--jobs", "1"}, Output::FullDisk},
                      LostOutput{"HelpToAFullDisk", {"--help"}, Output::FullDisk},
                      LostOutput{"DealToAClosedOutput", {testing::kLostByTrap}, Output::Closed},
                      LostOutput{"SampleToAClosedOutput", {"--sample", "10", "--jobs", "1"}, Output::Closed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, SampleReportsTheShareWhateverTheThreads)
{
    const Result one = runSolve({"--sample", "2000", "--seed", "3", "--jobs", "1"});
    const Result two = runSolve({"--sample", "2000", "--seed", "3", "--jobs", "2"});
    const Result uniform = runSolve({"--sample", "2000", "--seed", "3", "--jobs", "2", "--uniform"});
    // Each run prints three lines; the first gives the share of winnable deals and its 95 % Wilson
    // interval.
    for (const Result* o : {&one, &two, &uniform}) {
        EXPECT_EQ(o->status, 0) << o->err;
        ASSERT_EQ(linesOf(o->out).size(), 3u) << o->out;
        EXPECT_TRUE(std::regex_match(linesOf(o->out)[0],
                                     std::regex(R"(winnable [0-9.]+ % \(95 % Wilson interval [0-9.]+ % \.\. [0-9.]+ %\))")))
            << o->out;
    }
    // The same seed must give the same first two lines whether one or two threads run the sample.
    EXPECT_EQ(linesOf(one.out)[0], linesOf(two.out)[0]);
    EXPECT_EQ(linesOf(one.out)[1], linesOf(two.out)[1]);
    EXPECT_NE(linesOf(uniform.out)[1].find("uniform shuffle"), std::string::npos);
}

TEST(Cli, SampleSaysHowManyThreadsItUsed)
{
    // One deal is one batch: a second thread would have had nothing to do.
    const Result one = runSolve({"--sample", "1", "--jobs", "2"});
    // 5000 deals leave the second thread some work, so here both threads are reported.
    const Result many = runSolve({"--sample", "5000", "--jobs", "2"});
    ASSERT_EQ(linesOf(one.out).size(), 3u) << one.out << one.err;
    ASSERT_EQ(linesOf(many.out).size(), 3u) << many.out << many.err;
    // The third line ends with the thread count, and "thread" stays singular for one.
    EXPECT_TRUE(linesOf(one.out)[2].ends_with(" on 1 thread)")) << linesOf(one.out)[2];
    EXPECT_TRUE(linesOf(many.out)[2].ends_with(" on 2 threads)")) << linesOf(many.out)[2];
}

}  // namespace
}  // namespace pakta::solver
