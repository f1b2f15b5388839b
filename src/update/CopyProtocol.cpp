/*
 * Turns the events of a copy process into single lines of text and back. Each builder writes a
 * keyword, a space and its fields, and ParseLine splits at the first space and chooses the fields
 * to read by the keyword. Escaping keeps line breaks out of the text fields, so one event stays
 * one line. No state is kept between calls.
 */
#include "update/CopyProtocol.h"

#include <charconv>
#include <utility>

namespace update::copyprotocol {

namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it stands.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        // An unknown escape gives its second character, which is also how a doubled backslash
        // becomes one.
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

// Takes a decimal number and at most one following space off the front of `rest`: `5 10` gives 5
// and leaves `10`. The space is not required, so `5x` leaves `x`; callers that expect nothing more
// check that `rest` is empty. On failure `rest` is unchanged.
template <typename Number>
bool ReadNumber(std::string_view& rest, Number& value) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || end == rest.data()) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    // Just one space goes, so a message text that itself begins with a space keeps it.
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return true;
}

}  // namespace

// Escape leaves spaces alone, so `device` must hold none: ParseLine ends it at the first space,
// while the folder may contain them.
std::string HeldLine(std::string_view device, std::string_view folder) {
    return "held " + Escape(device) + " " + Escape(folder);
}

std::string FileLine(std::string_view name) {
    return "file " + Escape(name);
}

std::string BytesLine(std::uint64_t done, std::uint64_t total) {
    return "bytes " + std::to_string(done) + " " + std::to_string(total);
}

std::string CheckedLine(std::uint64_t done, std::uint64_t total) {
    return "checked " + std::to_string(done) + " " + std::to_string(total);
}

std::string VerifyLine(std::string_view name) {
    return "verify " + Escape(name);
}

std::string VerifiedLine(std::string_view name) {
    return "verified " + Escape(name);
}

std::string FailedLine(std::string_view reason) {
    return "failed " + Escape(reason);
}

std::string DetailLine(std::string_view text) {
    return "detail " + Escape(text);
}

std::string FingerprintLine(std::string_view fingerprint) {
    return "fingerprint " + Escape(fingerprint);
}

// The dash is a filler: ParseLine rejects a line without a space.
std::string StoppedLine() {
    return "stopped -";
}

std::string MessageLine(unsigned type, std::string_view text) {
    return "message " + std::to_string(type) + " " + Escape(text);
}

std::string EndLine(long code) {
    return "end " + std::to_string(code);
}

std::optional<Event> ParseLine(std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view word = line.substr(0, space);
    std::string_view rest = line.substr(space + 1);
    Event event{Event::Kind::File, {}};
    for (const auto& [named, kind] :
         {std::pair{"file", Event::Kind::File}, std::pair{"verify", Event::Kind::Verify},
          std::pair{"verified", Event::Kind::Verified}, std::pair{"failed", Event::Kind::Failed},
          std::pair{"detail", Event::Kind::Detail},
          std::pair{"fingerprint", Event::Kind::Fingerprint}}) {
        if (word != named) continue;
        event.kind = kind;
        event.text = Unescape(rest);
        return event;
    }
    if (word == "stopped") {
        event.kind = Event::Kind::Stopped;
        return event;
    }
    if (word == "held") {
        const auto end = rest.find(' ');
        // An empty device is rejected, but an empty folder after the space is accepted.
        if (end == 0 || end == std::string_view::npos) return std::nullopt;
        event.kind = Event::Kind::Held;
        event.device = Unescape(rest.substr(0, end));
        event.text = Unescape(rest.substr(end + 1));
        return event;
    }
    if (word == "bytes" || word == "checked") {
        event.kind = word == "bytes" ? Event::Kind::Bytes : Event::Kind::Checked;
        if (ReadNumber(rest, event.done) && ReadNumber(rest, event.total) && rest.empty())
            return event;
        return std::nullopt;
    }
    if (word == "message") {
        event.kind = Event::Kind::Message;
        if (!ReadNumber(rest, event.code)) return std::nullopt;
        event.text = Unescape(rest);
        return event;
    }
    if (word == "end") {
        event.kind = Event::Kind::End;
        // A bad number or trailing characters fall through to the nullopt below.
        if (ReadNumber(rest, event.code) && rest.empty()) return event;
    }
    return std::nullopt;
}

}  // namespace update::copyprotocol
