#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

// Decoders of the Windows resource formats the program ships; texts come out as UTF-8.

struct DialogControl {
    int id;
    std::string windowClass;  // the predefined classes' ordinals as their names
    std::string text;         // an ordinal (an icon's resource id) in decimal
    int x, y, cx, cy;
    std::uint32_t style, exStyle;
};

struct DialogResource {
    std::string caption;
    int x, y, cx, cy;
    std::uint32_t style, exStyle;
    std::string fontName;
    int pointSize, weight;
    bool italic;
    int charset;
    std::vector<DialogControl> controls;
};

// An extended dialog template (DLGTEMPLATEEX with its items).
DialogResource DecodeDialog(std::span<const std::uint8_t> data);

// One string of a string table block (block id = string id / 16 + 1); empty when absent.
std::string DecodeTableString(std::span<const std::uint8_t> block, unsigned stringId);

struct VersionBlock {
    std::uint32_t fileVersionMS, fileVersionLS, productVersionMS, productVersionLS;
    std::uint32_t flagsMask, flags, os, type, subtype;
    std::map<std::string, std::string>
        strings;                             // "StringFileInfo/040904b0/FileDescription" -> text
    std::vector<std::uint16_t> translation;  // language, code page pairs
};

VersionBlock DecodeVersion(std::span<const std::uint8_t> data);

struct GroupIconEntry {
    int width, height, bitCount;
    unsigned iconId;
};

std::vector<GroupIconEntry> DecodeGroupIcon(std::span<const std::uint8_t> data);
