/*
 * Loads an equation file for a run without a window and turns the outcome, be it a bad order, a
 * bad number, another file error or success, into message lines, with Loaded set only on success.
 */
#include "session/command_file.h"

#include "files/equation_file.h"
#include "files/file_error.h"
#include "session/counted_texts.h"
#include "session/file_problem.h"

#include <QFileInfo>

namespace kovrin {

CommandFile ReadCommandFile(const QString& name, EquationState& state) {
    CommandFile result;
    // The full path serves the messages alone; the file itself is opened under the name as given.
    const QString path = QFileInfo(name).absoluteFilePath();
    ValueCount count;
    try {
        // count is filled by the load and feeds both the bad-order text and the notes on a taken
        // file.
        if (LoadEquationFile(std::filesystem::path(name.toStdString()), state, &count) !=
            LoadResult::Loaded) {
            result.Messages << FileProblemText(Language::English, BadOrderProblem(path, count));
            return result;
        }
    } catch (const NumericInputError& error) {
        result.Messages << FileProblemText(Language::English, NumberProblem(path, error));
        return result;
    } catch (const FileError& error) {
        QString line = QStringLiteral("%1: %2").arg(QString::fromStdString(error.what()), path);
        if (!error.Reason().empty()) {
            line += QStringLiteral(" (%1)").arg(QString::fromStdString(error.Reason()));
        }
        result.Messages << line;
        return result;
    }
    result.Loaded = true;
    result.Messages = OpenedCountMessages(Language::English, count, state.FRowCount);
    return result;
}

} // namespace kovrin
