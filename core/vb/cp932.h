// The Japanese ANSI code page (932) of the data files: conversion to and from the UTF-8 text the
// program keeps in memory, and the byte width that the old LenB gave a text in that code page.
//
// The conversion goes through iconv's "CP932" (not "SHIFT_JIS"): only CP932 maps the circled
// numerals ①..⑩ (0x8740..0x8749), "～" U+FF5E (0x8160) and "－" U+FF0D (0x817C) as the old files hold them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// UTF-8 text to CP932 bytes. A character that code page 932 cannot hold (or a byte that is not valid
// UTF-8) becomes "?" and sets *ok to false; *ok is true otherwise. Never throws for bad text.
std::string Cp932Encode(std::string_view utf8, bool* ok = nullptr);

// CP932 bytes to UTF-8 text. A byte (or byte pair) that is not valid CP932, and a lead byte cut off
// at the end, become U+FFFD and set *ok to false; *ok is true otherwise. Never throws for bad bytes.
std::string Cp932Decode(std::string_view cp932, bool* ok = nullptr);

// True when every character of the UTF-8 text has a CP932 code.
bool Cp932Encodable(std::string_view utf8);

// The byte length of the text in CP932, the old LenB of the ANSI form: half-width ASCII and
// half-width katakana count 1, full-width characters 2; a character without a code counts 1 (its "?").
int32_t AnsiLenB(std::string_view utf8);

}  // namespace kelvo
