/*
 * Writes one stick's result as a single JSON line for the record, which the history command reads
 * back by the same key names. RecordLine joins what the command knew at its start with what the
 * target reached, and leaves the end to AddJsonEnd.
 */
#include "cli/RecordLine.h"

#include <cstdio>

#include "cli/JsonEvents.h"
#include "cli/JsonObject.h"

namespace cli {

std::string UtcTimeText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Floor rounds towards the past, also before 1970, so the time within the day is never
    // negative; 10:00:00.9 is written as 10:00:00.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss clock{seconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string RecordLine(const RecordedStick& recorded, const TargetProgress& target) {
    JsonObject object;
    object.Text("time", UtcTimeText(recorded.time))
        .Text("command", recorded.command)
        .Text("target", recorded.folder)
        .Text("drive", recorded.drive);
    const platform::KnownStick& stick = recorded.stick;
    if (!stick.label.empty()) object.Text("label", stick.label);
    if (!stick.uuid.empty()) object.Text("uuid", stick.uuid);
    if (!stick.model.empty()) object.Text("model", stick.model);
    if (stick.size != 0) object.Number("size", stick.size);
    // The package really written comes first; the one known at the start stands in when the copy
    // has none.
    const std::string_view fingerprint = !target.Fingerprint().empty()
                                             ? std::string_view(target.Fingerprint())
                                             : recorded.fingerprint;
    if (!fingerprint.empty()) object.Text("fingerprint", fingerprint);
    // Counts the files verified, not those in the package.
    object.Number("files", target.FilesVerified())
        .Number("bytes", target.Done())
        .Number("total", target.Total());
    AddJsonEnd(object, target, recorded.completedText, recorded.language);
    // Written even when false, unlike the facts above, which are left out when unknown.
    object.Flag("ejected", recorded.ejected);
    return object.Line();
}

}  // namespace cli
