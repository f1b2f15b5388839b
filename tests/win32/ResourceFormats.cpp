/*
 * Turns the raw bytes of Windows dialog, string table, version and icon group resources into plain
 * structs and UTF-8 text. The decoders pull fields through a Reader, a cursor over the bytes, so
 * their calls must follow the order of the stored format, and even fields of no interest are read
 * to move past them. A read beyond the end, or a wrong signature, throws std::runtime_error.
 * Version data is a tree, so its decoder calls itself with the same Reader and gathers results in
 * one VersionBlock.
 */
#include "ResourceFormats.h"

#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t U8() {
        Need(1);
        return data_[at_++];
    }
    std::uint16_t U16() {
        Need(2);
        const auto value = static_cast<std::uint16_t>(data_[at_] | data_[at_ + 1] << 8);
        at_ += 2;
        return value;
    }
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() {
        // The low half needs its own statement: the operands of | may be evaluated in either
        // order, which could swap the halves.
        const std::uint32_t low = U16();
        return low | static_cast<std::uint32_t>(U16()) << 16;
    }
    // A zero-terminated UTF-16 text, as UTF-8.
    std::string Text() {
        std::string text;
        for (std::uint32_t unit = U16(); unit != 0; unit = U16()) {
            if (unit >= 0xD800 && unit < 0xDC00)
                unit = 0x10000 + ((unit - 0xD800) << 10) + (U16() - 0xDC00);
            Append(text, unit);
        }
        return text;
    }
    // A text or an ordinal: 0 for none, 0xFFFF followed by the ordinal, else a text.
    std::string TextOrOrdinal(bool* isOrdinal = nullptr, unsigned* ordinal = nullptr) {
        // Peeks without advancing, so that when the unit is not 0xFFFF, Text() reads it again as
        // the first character, or as the terminator of an empty text.
        Need(2);
        if (data_[at_] == 0xFF && data_[at_ + 1] == 0xFF) {
            U16();
            const unsigned value = U16();
            if (isOrdinal) *isOrdinal = true;
            if (ordinal) *ordinal = value;
            return std::to_string(value);
        }
        if (isOrdinal) *isOrdinal = false;
        return Text();
    }
    // Rounds up relative to the start of the span: 5 becomes 8, and 8 stays. The span must
    // therefore begin where the resource does. The bounds are left to the next read.
    void AlignTo4() { at_ = (at_ + 3) & ~std::size_t{3}; }
    void Skip(std::size_t count) {
        Need(count);
        at_ += count;
    }
    std::size_t Position() const { return at_; }
    void MoveTo(std::size_t position) { at_ = position; }

private:
    void Need(std::size_t count) const {
        if (at_ + count > data_.size()) throw std::runtime_error("resource is cut short");
    }
    static void Append(std::string& text, std::uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            // The shift binds tighter than the |. 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
            text += static_cast<char>(0xC0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A view, not a copy: the bytes must outlive the Reader.
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

std::string PredefinedClassName(unsigned ordinal) {
    switch (ordinal) {
        case 0x80:
            return "Button";
        case 0x81:
            return "Edit";
        case 0x82:
            return "Static";
        case 0x83:
            return "ListBox";
        case 0x84:
            return "ScrollBar";
        case 0x85:
            return "ComboBox";
    }
    // An ordinal outside the table stays recognisable, as 200 becomes "#200".
    return "#" + std::to_string(ordinal);
}

constexpr std::uint32_t kSetFont = 0x40;

}  // namespace

DialogResource DecodeDialog(std::span<const std::uint8_t> data) {
    Reader in(data);
    // || evaluates left to right, so the version is read before the signature.
    if (in.U16() != 1 || in.U16() != 0xFFFF)
        throw std::runtime_error("not an extended dialog template");
    DialogResource dialog{};
    in.U32();  // help id
    dialog.exStyle = in.U32();
    dialog.style = in.U32();
    const unsigned count = in.U16();
    dialog.x = in.S16();
    dialog.y = in.S16();
    dialog.cx = in.S16();
    dialog.cy = in.S16();
    in.TextOrOrdinal();  // menu
    in.TextOrOrdinal();  // window class
    dialog.caption = in.Text();
    // The font fields are stored only with this style bit; reading them without it would eat into
    // the first control.
    if (dialog.style & kSetFont) {
        dialog.pointSize = in.U16();
        dialog.weight = in.U16();
        dialog.italic = in.U8() != 0;
        dialog.charset = in.U8();
        dialog.fontName = in.Text();
    }
    for (unsigned i = 0; i < count; ++i) {
        // Items start on 4-byte boundaries, while the texts and creation data before them may end
        // anywhere.
        in.AlignTo4();
        DialogControl control{};
        in.U32();  // help id
        control.exStyle = in.U32();
        control.style = in.U32();
        control.x = in.S16();
        control.y = in.S16();
        control.cx = in.S16();
        control.cy = in.S16();
        // Goes through a signed type, so a stored 0xFFFFFFFF becomes the id -1.
        control.id = static_cast<std::int32_t>(in.U32());
        bool classIsOrdinal = false;
        unsigned classOrdinal = 0;
        control.windowClass = in.TextOrOrdinal(&classIsOrdinal, &classOrdinal);
        if (classIsOrdinal) control.windowClass = PredefinedClassName(classOrdinal);
        control.text = in.TextOrOrdinal();
        // The count is read first and does not include its own two bytes.
        in.Skip(in.U16());  // creation data
        dialog.controls.push_back(control);
    }
    return dialog;
}

std::string DecodeTableString(std::span<const std::uint8_t> block, unsigned stringId) {
    // Sixteen counted strings, without terminators.
    Reader in(block);
    for (unsigned slot = 0; slot < 16; ++slot) {
        const unsigned length = in.U16();
        // Only the slot within the block is derived here; the caller picks the block. String 35 is
        // slot 3 of block 3.
        if (slot == stringId % 16) {
            std::vector<std::uint8_t> text(
                block.begin() + static_cast<std::ptrdiff_t>(in.Position()),
                block.begin() + static_cast<std::ptrdiff_t>(in.Position() + 2 * length));
            // Two zero bytes make the UTF-16 terminator that Text() stops at and that the table
            // does not store.
            text.push_back(0);
            text.push_back(0);
            return Reader(text).Text();
        }
        in.Skip(2 * length);
    }
    return {};
}

namespace {

// One node of a version block: length, value length, type, key, value, children.
void DecodeVersionNode(Reader& in, const std::string& path, VersionBlock& version) {
    const std::size_t start = in.Position();
    const std::size_t length = in.U16();
    const std::size_t valueLength = in.U16();
    const bool isText = in.U16() == 1;
    const std::string key = in.Text();
    in.AlignTo4();
    const std::string name = path.empty() ? key : path + "/" + key;
    if (key == "VS_VERSION_INFO") {
        const std::size_t fixed = in.Position();
        if (in.U32() != 0xFEEF04BDu) throw std::runtime_error("no fixed version information");
        in.U32();  // structure version
        version.fileVersionMS = in.U32();
        version.fileVersionLS = in.U32();
        version.productVersionMS = in.U32();
        version.productVersionLS = in.U32();
        version.flagsMask = in.U32();
        version.flags = in.U32();
        version.os = in.U32();
        version.type = in.U32();
        version.subtype = in.U32();
        // The eleven fields read take 44 bytes; the jump passes what is left of the value, 8 bytes
        // when it is 52 long.
        in.MoveTo(fixed + valueLength);
    } else if (isText && valueLength > 0) {
        // Read up to its terminator; the value length only tells that there is a text.
        version.strings[name] = in.Text();
    } else if (key == "Translation") {
        // Here the length is in bytes: 4 gives two entries, a language and its code page.
        for (std::size_t i = 0; i < valueLength / 2; ++i) version.translation.push_back(in.U16());
    } else {
        in.Skip(valueLength);
    }
    in.AlignTo4();
    // The root's key is dropped, so names begin at its children, as in "StringFileInfo/...".
    const std::string childPath = key == "VS_VERSION_INFO" ? "" : name;
    // The length counts from the node's own start, header included, so children fill what remains
    // of it.
    while (in.Position() < start + length) {
        DecodeVersionNode(in, childPath, version);
        // A child's length leaves out the padding after it. Past the last child this may carry the
        // cursor beyond the end, which the < allows for.
        in.AlignTo4();
    }
}

}  // namespace

VersionBlock DecodeVersion(std::span<const std::uint8_t> data) {
    Reader in(data);
    VersionBlock version{};
    DecodeVersionNode(in, "", version);
    return version;
}

std::vector<GroupIconEntry> DecodeGroupIcon(std::span<const std::uint8_t> data) {
    Reader in(data);
    in.U16();  // reserved
    if (in.U16() != 1) throw std::runtime_error("not an icon group");
    std::vector<GroupIconEntry> entries(in.U16());
    for (GroupIconEntry& entry : entries) {
        // 0 stands for 256.
        entry.width = in.U8();
        entry.height = in.U8();
        // The size is stored in one byte, which cannot hold 256.
        if (entry.width == 0) entry.width = 256;
        if (entry.height == 0) entry.height = 256;
        // One read covers two single-byte fields. Skipped fields still count towards the 14 bytes
        // of an entry, or the next one would start in the wrong place.
        in.U16();  // colour count, reserved
        in.U16();  // planes
        entry.bitCount = in.U16();
        in.U32();  // bytes
        entry.iconId = in.U16();
    }
    return entries;
}
