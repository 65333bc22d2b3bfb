/*
 * Puts the end of exact steps on a singular system into one sentence, read from the texts of the
 * last matrix. StepsAnswer chooses by the outcome: an inconsistent end quotes the contradicting
 * row, an infinite end goes to GeneralSolution, and other ends give an empty string.
 * GeneralSolution solves each row for its pivot unknown, and AddMoved carries the free unknowns to
 * the right-hand side.
 */
#include "session/step_answer.h"

#include <algorithm>

namespace kovrin {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A text of blanks only has no first character to start from; without this return substr would
    // throw std::out_of_range.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Filled(std::string_view pattern, const std::string& first, const std::string& second = {}) {
    std::string text(pattern);
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", first}, {"%2", second}}) {
        // A pattern without the mark is left as it is, so one-value patterns can leave the second
        // value out.
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::string Unknown(int j) {
    return "X" + std::to_string(j);
}

bool Zero(const std::string& shown) {
    // Works on the text: "0", "0.00" and "0,00" count as zero, and so does an empty cell.
    return shown.empty() || shown.find_first_not_of("0.,") == std::string::npos;
}

// Adds "- 2 X3" for a value of 2 in the reduced row: the unknown moves to
// the right-hand side with the other sign.
void AddMoved(std::string& sum, const std::string& shown, int unknown) {
    if (Zero(shown)) {
        return;
    }
    // The sign flips on the way across, so a value without a minus is subtracted. After "2/3", a 2
    // for X3 gives "2/3 - 2 X3" and a -1 gives "2/3 + X3". The text must come in trimmed, as only
    // its first character is tested.
    const bool negative = shown.front() != '-';
    const std::string magnitude = shown.front() == '-' ? shown.substr(1) : shown;
    const std::string term = magnitude == "1" ? Unknown(unknown) : magnitude + " " + Unknown(unknown);
    if (sum.empty()) {
        sum = (negative ? "-" : "") + term;
    } else {
        sum += (negative ? " - " : " + ") + term;
    }
}

std::string GeneralSolution(const StepTexts& steps, Language language) {
    const std::vector<int>& free = steps.Outcome().Free;
    const int n = steps.Order();
    const int last = steps.StepCount();
    std::string names;
    for (const int j : free) {
        names += (names.empty() ? "" : ", ") + Unknown(j);
    }
    std::string words = Filled(Msg(language, free.size() == 1 ? TextId::FreeOne : TextId::FreeMany), names);
    std::string equations;
    // In the reduced form the pivot unknowns take the rows from the top in order, so row moves on
    // only past an unknown that is not free. With n = 3 and X2 free, X1 is read from row 1 and X3
    // from row 2.
    int row = 1;
    for (int j = 1; j <= n; ++j) {
        if (std::find(free.begin(), free.end(), j) != free.end()) {
            continue;
        }
        const std::string constant = Trimmed(steps.Cell(last, row, n + 1));
        // A zero constant is left out so that the sum can open with a moved term; if nothing
        // follows either, "0" is printed below.
        std::string sum = Zero(constant) ? std::string() : constant;
        for (const int f : free) {
            AddMoved(sum, Trimmed(steps.Cell(last, row, f)), f);
        }
        equations += (equations.empty() ? "" : ", ") + Unknown(j) + " = " + (sum.empty() ? "0" : sum);
        ++row;
    }
    return equations.empty() ? words : words + ": " + equations;
}

} // namespace

std::string StepsAnswer(const StepTexts& steps, Language language) {
    const StepOutcome& outcome = steps.Outcome();
    if (outcome.End == StepEnd::Inconsistent) {
        return Filled(Msg(language, TextId::StepsReadsNone), std::to_string(outcome.Row),
                      Trimmed(steps.Cell(steps.StepCount(), outcome.Row, steps.Order() + 1)));
    }
    return outcome.End == StepEnd::Infinite ? GeneralSolution(steps, language) : std::string();
}

} // namespace kovrin
