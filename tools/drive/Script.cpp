/*
 * Turns lines of text into calls on a player, one command a line. `run` reads the stream and hands
 * its lines to `line`, which splits out the words, picks the command by verb and word count, and
 * throws when nothing matches. A failure arrives either as an exception or through the player's
 * own error count, and `run` stops at the first of either.
 */
#include "Script.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "Player.h"

namespace {
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string w; in >> w;) result.push_back(w);
    return result;
}

// The whole word must be a number: for "12px" the parse stops after 2 of 4 characters, and this
// throws with the word as its message.
double number(const std::string& word) {
    std::size_t used = 0;
    double n = std::stod(word, &used);
    if (used != word.size()) throw std::invalid_argument(word);
    return n;
}

bool isNumber(const std::string& word) {
    try {
        number(word);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The rest of the line after its first word, as written.
std::string rest(const std::string& text) {
    // For "  type  a  b" start is 2, gap 6 and from 8, so "a  b" comes back with its inner blanks,
    // which joining the split words again would lose.
    auto start = text.find_first_not_of(" \t");
    auto gap = text.find_first_of(" \t", start);
    if (gap == std::string::npos) return "";
    auto from = text.find_first_not_of(" \t", gap);
    return from == std::string::npos ? "" : text.substr(from);
}
}  // namespace

void Script::line(const std::string& text) {
    auto w = words(text);
    if (w.empty() || w[0][0] == '#') return;
    const std::string& verb = w[0];
    if (verb == "tap" && w.size() == 3 && isNumber(w[1]) && isNumber(w[2])) {
        player_.tap(number(w[1]), number(w[2]));
    } else if (verb == "tap" && w.size() == 2) {
        player_.tap(w[1]);
    } else if (verb == "drag" && w.size() == 5) {
        player_.drag(number(w[1]), number(w[2]), number(w[3]), number(w[4]));
    } else if (verb == "type" && w.size() >= 2) {
        player_.type(rest(text));
    } else if (verb == "wait" && w.size() == 2) {
        player_.wait(static_cast<std::int64_t>(number(w[1])));
    } else if (verb == "until" && w.size() >= 2) {
        std::string what = rest(text);
        // The length check keeps a lone quote mark from passing as both the opening and the
        // closing one.
        if (what.size() >= 2 && what.front() == '"' && what.back() == '"') {
            player_.untilText(what.substr(1, what.size() - 2));
        } else {
            player_.until(what);
        }
    } else if (verb == "sdk" && w.size() == 3 && w[1] == "switch") {
        player_.sdkSwitch(w[2]);
    } else if (verb == "sdk" && w.size() == 2 && w[1] == "expire") {
        player_.sdkExpire();
    } else if (verb == "monkey" && w.size() == 3) {
        // The line gives the count first and the seed second; the call takes them the other way
        // round.
        player_.monkey(static_cast<unsigned>(number(w[2])), static_cast<int>(number(w[1])));
    } else if (verb == "tree" && w.size() == 1) {
        out_ << player_.tree() << std::flush;
    } else if (verb == "shot" && w.size() == 2) {
        player_.shot(w[1]);
    } else {
        throw std::invalid_argument("cannot read \"" + text + "\"");
    }
}

bool Script::run(std::istream& in, std::ostream& errors) {
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before the line is run, blank lines and remarks included, so the number matches
        // the script as an editor shows it.
        ++number;
        try {
            line(text);
        } catch (const std::exception& e) {
            errors << "line " << number << ": " << e.what() << "\n";
            return false;
        }
        // Errors caught in the loop do not throw here, so the count is looked at after each line,
        // even a skipped one.
        if (player_.errors() > 0) {
            errors << "line " << number << ": an error reached the loop: " << player_.lastError() << "\n";
            return false;
        }
    }
    return true;
}
