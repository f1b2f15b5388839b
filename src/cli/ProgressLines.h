#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/LiveRow.h"
#include "cli/TargetProgress.h"
#include "cli/TextColumns.h"
#include "lang/LanguageTable.h"
#include "platform/Eject.h"

namespace cli {

// "[#####-----]" of `width` characters in all, filled in the proportion done / total.
std::string ProgressBarText(std::uint64_t done, std::uint64_t total, std::size_t width);
// "9.8 MB/s" (decimal megabytes).
std::string RateText(double bytesPerSecond);
// "0:07", "12:34", "1:02:03".
std::string DurationText(double seconds);

// The lines below show names from outside (targets, manifest names, messages naming them) with
// their control characters escaped, on one line each, their own words in `language`.
// How a stick that ended stands with its eject, as its live line tells it.
enum class EjectState {
    Nothing,     // a check, which writes nothing and ejects nothing
    NotAsked,    // a copy without --eject
    Ejecting,    // its eject runs
    Ejected,     // it may be pulled
    NotEjected,  // the eject was refused
};
// The live line of a target in `width` columns: its name, its phase (writing or verifying) and
// file, a bar and the percent of the package's bytes on the stick or read back from it, the
// stick's speed in that phase and the time left; once it has ended, "done" and how it stands with
// its eject, "failed:" and the first words of what it failed with, or "stopped". Where the width
// is short, the name gives up its middle first, then the speed, the file and the bar's length go:
// the phase, the percent and the time left stay.
LiveRow LiveLine(const TargetProgress& target, EjectState eject, std::size_t width,
                 lang::LanguageId language);
// "E:\ /media/stick: KERNEL.IMG", the plain line for each file.
std::string FileLine(const TargetProgress& target);
// "E:\ /media/stick: Copying was completed.", the stop, or the message it failed with, followed on
// a failure by a second, indented line with what more is known where there is something.
// A completed copy's line is followed by the package it wrote (the first 16 digits of its
// fingerprint), and by a warning when that is not `startFingerprint`, the package at the start.
std::string ResultLine(const TargetProgress& target, std::string_view completedText,
                       std::string_view startFingerprint, lang::LanguageId language);

// The line that names the package before any stick is written: its whole fingerprint.
std::string PackageLine(std::string_view fingerprint, lang::LanguageId language);
// "E:\ /media/stick: " and `safeText` after the stick was ejected, or "not ejected: " and the
// system's reason.
std::string EjectLine(const TargetProgress& target, const platform::EjectOutcome& outcome,
                      std::string_view safeText, lang::LanguageId language);

}  // namespace cli
