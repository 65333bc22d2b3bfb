/*
 * Carries a request for elimination steps from the command line to a written document.
 * ParseStepsCommand turns the options into a StepsCommand; RunStepsCommand loads the file into a
 * local EquationState, has the steps made and worded, and writes the rendered string. The caller
 * must look at error between the two, since a command comes back even when a value was refused.
 */
#include "session/steps_command.h"

#include "files/equation_file.h"
#include "session/command_file.h"
#include "session/session.h"

#include <utility>

namespace kovrin {

namespace {

// The match is exact and case-sensitive, so "JSON" is refused; on false, output keeps its earlier
// value.
bool TakeOutput(const QString& text, StepsOutput& output) {
    const std::pair<const char*, StepsOutput> outputs[] = {{"text", StepsOutput::Text},
                                                           {"json", StepsOutput::Json},
                                                           {"latex", StepsOutput::Latex},
                                                           {"html", StepsOutput::Html}};
    for (const auto& [name, value] : outputs) {
        if (text == QLatin1String(name)) {
            output = value;
            return true;
        }
    }
    return false;
}

std::string Document(const StepTexts& steps, StepsOutput output) {
    const StepView view{false, false, Language::English};
    switch (output) {
    case StepsOutput::Json:
        return StepsAsJson(steps);
    case StepsOutput::Latex:
        return StepsAsLatex(steps, view);
    case StepsOutput::Html:
        return StepsAsHtml(steps, view);
    case StepsOutput::Text:
        break;
    }
    return StepsAsText(steps, view);
}

} // namespace

std::optional<StepsCommand> ParseStepsCommand(const CommandLine& line, QString& error) {
    if (line.Asked() != CommandAsked::Steps) {
        return std::nullopt;
    }
    const QCommandLineParser& parser = line.Parser();
    StepsCommand command;
    command.File = parser.value(QStringLiteral("steps"));
    const QString output = parser.value(QStringLiteral("output"));
    // An unknown output skips the form options, so its message cannot be replaced by one about
    // them.
    if (!TakeOutput(output, command.Output)) {
        error = QStringLiteral("unknown output \"%1\"").arg(output);
    } else if (const std::optional<StepsForm> form = ReadFormOptions(parser, error)) {
        command.Form = *form;
    }
    return command;
}

int RunStepsCommand(const StepsCommand& command, std::FILE* out, std::FILE* err) {
    EquationState state;
    const CommandFile file = ReadCommandFile(command.File, state);
    // Messages go to err even when the file did load, so out carries the document alone.
    for (const QString& line : file.Messages) {
        std::fprintf(err, "kovrin: %s\n", line.toLocal8Bit().constData());
    }
    if (!file.Loaded) {
        return 2;
    }
    // Nothing on a terminal can ask for other steps: they are made at once.
    const std::string document =
        Document(*TextsOf(*ResultsEngine::Steps(state, command.Form.Exact), command.Form), command.Output);
    std::fwrite(document.data(), 1, document.size(), out);
    // Text may wait in the buffer until here; a failed flush gives 1, distinct from the 2 above.
    return std::fflush(out) == 0 ? 0 : 1;
}

} // namespace kovrin
