#pragma once

// Where the copy child's reports go: protocol lines for the program that started it, or text for
// a person who runs it by hand.

#include <string>
#include <string_view>

namespace child {

enum class ReportMode {
    Lines,  // every report as a line of the copy protocol on standard output, for a parent program
    Text,   // message boxes printed on standard error, on one line with names escaped, for a person
};
void SetReportMode(ReportMode mode);

// Writes one line of the copy protocol for the parent program, when reporting in lines.
void ReportLine(const std::string& line);

// A message box without a window: reported, and answered as the terminal answers every box (Cancel
// where it offers Retry or Cancel, else OK).
int ShowMessage(std::string_view text, std::string_view caption, unsigned type);
// A sentence on a failure that its message does not say: a detail line for a parent program, or a
// line on standard error for a person.
void ReportDetail(const std::string& text);
// The run's end code.
void ReportEnd(long code);

}  // namespace child
