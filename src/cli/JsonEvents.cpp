/*
 * Builds the JSON lines for copy events, ejects and the closing summary, plus the summary as a
 * sentence. The members are added in a fixed order to a JsonObject, whose Line() closes it.
 * AddJsonEnd is shared with the record, so a copy's end has the same message, code and detail in
 * both places.
 */
#include "cli/JsonEvents.h"

#include "cli/EjectProblem.h"
#include "lang/TerminalTexts.h"

namespace cli {

void AddJsonEnd(JsonObject& object, const TargetProgress& target, std::string_view completedText,
                lang::LanguageId language) {
    // The state decides, not the event's name, so a caller must have brought the target to its end
    // before it asks for an end line.
    switch (target.GetState()) {
        case TargetProgress::State::Running:
            return;
        case TargetProgress::State::Completed:
            object.Text("message", completedText).Text("code", "completed");
            return;
        case TargetProgress::State::Stopped:
            object.Text("message", lang::TerminalText(lang::TTX_COPY_STOPPED, language))
                .Text("code", "stopped");
            return;
        case TargetProgress::State::Failed:
            // Both keys are present on every failure: a missing message becomes an empty string
            // and a missing reason becomes "no-result". Only the detail may be left out.
            object.Text("message", target.FirstMessage().value_or(""))
                .Text("code", target.Reason().empty() ? "no-result" : target.Reason());
            if (!target.Detail().empty()) object.Text("detail", target.Detail());
            return;
    }
}

std::string JsonEventLine(std::string_view drive, std::string_view folder,
                          const TargetProgress& target, std::string_view event,
                          std::string_view file, std::string_view completedText,
                          const StartPackage& start, lang::LanguageId language) {
    JsonObject object;
    object.Text("target", folder).Text("drive", drive).Text("event", event);
    if (!file.empty()) object.Text("file", file);
    // The count is tested while still signed; a negative one would turn into a huge number in the
    // cast.
    if (event == "started" && start.files > 0)
        object.Number("files", static_cast<std::uint64_t>(start.files));
    object.Number("bytes", target.Done())
        .Number("checked", target.Checked())
        .Number("total", target.Total());
    // Phase and end exclude each other: a running target gets a phase here and nothing from
    // AddJsonEnd, an ended one the reverse.
    if (target.GetState() == TargetProgress::State::Running) {
        object.Text("phase",
                    target.GetPhase() == TargetProgress::Phase::Writing ? "writing" : "verifying");
    }
    // Stays empty for events other than started and done, and for a fingerprint not known, so the
    // key is then left out.
    std::string_view fingerprint;
    if (event == "started") fingerprint = start.fingerprint;
    if (event == "done") fingerprint = target.Fingerprint();
    if (!fingerprint.empty()) object.Text("fingerprint", fingerprint);
    AddJsonEnd(object, target, completedText, language);
    return object.Line();
}

std::string JsonEjectLine(std::string_view drive, std::string_view folder,
                          const platform::EjectOutcome& outcome, lang::LanguageId language) {
    JsonObject object;
    object.Text("target", folder).Text("drive", drive).Text("event", "ejected");
    object.Flag("removable", outcome.removable);
    if (!outcome.removable)
        object.Text("code", outcome.code).Text("detail", EjectProblemText(outcome, language));
    return object.Line();
}

std::string TallyText(const Tally& tally, bool verify, lang::LanguageId language) {
    // The numbers go in as completed, failed, stopped; the text of either id has to use them in
    // that order.
    return lang::TerminalText(verify ? lang::TTX_CHECKED_TALLY : lang::TTX_WRITTEN_TALLY, language,
                              {std::to_string(tally.completed), std::to_string(tally.failed),
                               std::to_string(tally.stopped)});
}

std::string JsonSummaryLine(const Tally& tally) {
    JsonObject object;
    // Zero counts are written too, so a reader finds the three keys in every summary.
    object.Text("event", "summary")
        .Number("completed", tally.completed)
        .Number("failed", tally.failed)
        .Number("stopped", tally.stopped);
    return object.Line();
}

}  // namespace cli
