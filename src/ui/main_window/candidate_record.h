// The candidate list as stored in the settings file: one CandidateRecord per
// row, directly one after another. A record is column 1 (family name, CR LF,
// given name) with every CR LF, and any lone CR or LF, as one space, then ";"
// and each of columns 2 to 7, then "|". Column 0, the running number, is not
// stored.
#pragma once

#include <array>
#include <string>
#include <vector>

using CandidateFields = std::array<std::string, 7>;  // columns 1 to 7

// Splits `text` at every `separator` byte that starts a character (a byte of
// 0x80 or above and the byte after it form one character, so a trail byte
// equal to the separator does not split). A trailing empty piece is dropped;
// "" gives no piece.
std::vector<std::string> SplitAtCharacter(const std::string& text, char separator);

// The record of one row given its columns 1 to 7.
std::string EncodeCandidateRecord(const CandidateFields& fields);

// The rows of a stored value: every space becomes CR LF, the value is split
// at "|" and each piece at ";", keeping exactly seven fields (further ones
// dropped, missing ones "").
std::vector<CandidateFields> DecodeCandidateRecords(const std::string& value);
