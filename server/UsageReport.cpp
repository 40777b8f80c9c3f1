/*
 * Turns a Summary into a text table and a PNG chart. The table is built as one string from padded
 * columns; the chart is made by writing data files and a gnuplot script into a temporary folder
 * and running gnuplot on them as a child process. Both take the story funnel from the same running
 * subtraction over the furthest steps, so the table and the chart agree. That subtraction needs
 * the steps in ascending order, and the chart needs the days in ascending order too, since it
 * reads its axis ends from the first and last entries.
 */
#include "server/UsageReport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace talune::server {
namespace {

std::string padded(std::string text, std::size_t width, bool right) {
    // Widths count characters, not bytes, so Arabic and CJK values line up too.
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as "é" counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // The comparison comes first because the widths are unsigned and a negative difference would
    // wrap to a huge fill. Text wider than its column is kept whole and pushes the rest of the row
    // along.
    const std::string fill(width > characters ? width - characters : 0, ' ');
    return right ? fill + text : text + fill;
}

void groupTable(std::string& out, const char* title, const std::vector<GroupCount>& groups) {
    out.append("\n").append(title).append("\n");
    out.append(padded("value", 24, false)).append(padded("copies", 10, true)).append(padded("active 7d", 11, true)).append("\n");
    for (const GroupCount& g : groups)
        out.append(padded(g.value.empty() ? "(none)" : g.value, 24, false))
            .append(padded(std::to_string(g.copies), 10, true))
            .append(padded(std::to_string(g.active), 11, true))
            .append("\n");
}

// A whole of 0 gives "0.0%" instead of a division by zero; 1 of 3 gives "33.3%".
std::string percent(std::int64_t part, std::int64_t whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return text;
}

void runGnuplot(const std::filesystem::path& script) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start gnuplot");
    if (child == 0) {
        // A successful execlp does not return, so the line after it runs only when gnuplot could
        // not be started.
        execlp("gnuplot", "gnuplot", script.c_str(), static_cast<char*>(nullptr));
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise print pending output twice. The code 127 follows the shell's "command not
        // found" and is what the parent checks for below.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(WIFEXITED(status) && WEXITSTATUS(status) == 127
                                     ? "gnuplot is not installed (Debian package gnuplot-nox)"
                                     : "gnuplot could not draw the chart");
}

// Copies reaching each step where a copy stands, from the furthest steps: every copy
// beyond a step also passed it.
std::vector<std::pair<std::int32_t, std::int64_t>> reached(const Summary& summary) {
    // With 2 copies stopped at step 1, 5 at step 3 and 1 at step 7, the total is 8 and the result
    // is (1, 8), (3, 6), (7, 1). The entries match furthestSteps index for index, which
    // reportTable relies on.
    std::vector<std::pair<std::int32_t, std::int64_t>> out;
    std::int64_t remaining = 0;
    for (const StepCount& s : summary.furthestSteps) remaining += s.stopped;
    for (const StepCount& s : summary.furthestSteps) {
        out.emplace_back(s.step, remaining);
        remaining -= s.stopped;
    }
    return out;
}

} // namespace

std::string dateOfDay(std::int64_t day) {
    // Day 31 becomes 2678400 seconds and prints as 1970-02-01; gmtime_r keeps the server's time
    // zone from shifting the date.
    const std::time_t seconds = static_cast<std::time_t>(day * 86400);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    return text;
}

std::string reportTable(const Summary& summary) {
    std::string out = "reports stored: " + std::to_string(summary.reports) +
                      ", queries refused: " + std::to_string(summary.rejected) + "\n";
    out.append("\nper day\n").append(padded("day", 12, false)).append(padded("installs", 10, true))
        .append(padded("active", 10, true)).append("\n");
    for (const DayCount& d : summary.days)
        out.append(padded(dateOfDay(d.day), 12, false))
            .append(padded(std::to_string(d.installs), 10, true))
            .append(padded(std::to_string(d.active), 10, true))
            .append("\n");
    groupTable(out, "by language", summary.languages);
    groupTable(out, "by platform", summary.platforms);
    groupTable(out, "by version", summary.versions);

    const auto steps = reached(summary);
    // The first entry counts every copy in the funnel, so it is the base for the "of all" column;
    // without steps there is no front to read.
    const std::int64_t copies = steps.empty() ? 0 : steps.front().second;
    out.append("\nstory funnel (steps where copies stand)\n").append(padded("step", 8, false))
        .append(padded("reached", 10, true)).append(padded("of all", 9, true)).append(padded("stopped", 10, true))
        .append("\n");
    for (std::size_t i = 0; i < steps.size(); ++i)
        out.append(padded(std::to_string(steps[i].first), 8, false))
            .append(padded(std::to_string(steps[i].second), 10, true))
            .append(padded(percent(steps[i].second, copies), 9, true))
            .append(padded(std::to_string(summary.furthestSteps[i].stopped), 10, true))
            .append("\n");
    return out;
}

void writeReportChart(const Summary& summary, const std::filesystem::path& png) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folderTemplate[] = "/tmp/talune-report-XXXXXX";
    if (!mkdtemp(folderTemplate)) throw std::runtime_error("cannot make a temporary folder for the chart");
    const std::filesystem::path folder = folderTemplate;
    // Removes the folder on every way out of the function, including the exception thrown when
    // gnuplot fails.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup{folder};

    {
        // The enclosing block closes both data files, and so flushes them, before gnuplot reads
        // them.
        std::ofstream days(folder / "days.dat");
        for (const DayCount& d : summary.days) days << dateOfDay(d.day) << ' ' << d.installs << ' ' << d.active << '\n';
        std::ofstream funnel(folder / "funnel.dat");
        for (const auto& [step, count] : reached(summary)) funnel << step << ' ' << count << '\n';
    }
    // Paths go into the script quoted; the output path is the operator's own argument.
    const auto quoted = [](const std::filesystem::path& p) {
        // Inside gnuplot's single quotes a backslash is literal and a quote is written twice:
        // /tmp/a'b becomes '/tmp/a''b'.
        std::string text = "'";
        for (const char c : p.string()) text.append(c == '\'' ? "''" : std::string(1, c));
        return text + "'";
    };
    const std::filesystem::path script = folder / "chart.gp";
    {
        std::ofstream gp(script);
        gp << "set terminal pngcairo size 1000,800 font 'Sans,10'\n"
           << "set output " << quoted(std::filesystem::absolute(png)) << "\n"
           << "set multiplot layout 2,1\n"
           << "set title 'Installs and active copies per day'\nset xdata time\nset timefmt '%Y-%m-%d'\n"
           << "set format x '%m-%d'\nset grid\nset yrange [0:*]\nset key top left\n";
        // A panel with nothing to draw needs a fixed height: gnuplot refuses to scale an empty plot.
        const char* emptyPanel = "set yrange [0:1]\nset label 1 'no reports yet' at graph 0.5,0.5 center\n"
                                 "plot NaN notitle\nunset label 1\nset yrange [0:*]\n";
        // Without days there is no front or back to read, so a fixed date range stands in.
        // Otherwise the axis gets a day of margin at each end, and the tick spacing grows with the
        // span: 30 consecutive days give (29 + 2) / 10 = 3 days between ticks, and short spans
        // keep one day.
        if (summary.days.empty()) gp << "set xrange ['1970-01-01':'1970-01-02']\n" << emptyPanel;
        else
            gp << "set xrange ['" << dateOfDay(summary.days.front().day - 1) << "':'"
               << dateOfDay(summary.days.back().day + 1) << "']\nset boxwidth 0.6 * 86400 absolute\n"
               << "set xtics " << 86400 * std::max<std::int64_t>(1, (summary.days.back().day - summary.days.front().day + 2) / 10)
               << "\nset offsets 0, 0, graph 0.1, 0\n"
               << "plot " << quoted(folder / "days.dat") << " using 1:3 with linespoints lw 2 title 'active', '' using 1:2 "
               << "with boxes fs solid 0.4 title 'installs'\n";
        // Settings carry over from one panel to the next, so the time axis, its ticks and its date
        // format are undone before the funnel is drawn over plain step numbers.
        gp << "unset xdata\nset xtics autofreq\nset format x '%g'\nset title 'Story funnel: copies that reached each step'\n"
           << "set xlabel 'story step'\nset ylabel 'copies'\n";
        if (summary.furthestSteps.empty()) gp << "set xrange [0:1]\n" << emptyPanel;
        else
            gp << "set xrange [0:" << summary.furthestSteps.back().step + 1 << "]\nplot " << quoted(folder / "funnel.dat")
               << " using 1:2 with steps lw 2 title 'reached'\n";
        gp << "unset multiplot\n";
    }
    // Runs after the script's stream has closed, and waits for gnuplot to end, so the folder is
    // not removed while it is still being read.
    runGnuplot(script);
}

} // namespace talune::server
