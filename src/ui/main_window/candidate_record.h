// The candidate list as stored in the settings file: one CandidateRecord per
// row, directly one after another. A record is column 1 (family name, CR LF,
// given name), then ";" and each of columns 2 to 7, then "|"; in every column
// each CR LF, and any lone CR or LF, is written as one space, so a record
// never holds a line break (which would end the settings line it is stored
// on). Reading turns every space back into CR LF. Column 0, the running
// number, is not stored.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using CandidateFields = std::array<std::string, 7>;  // columns 1 to 7

// The record of one row given its columns 1 to 7.
std::string EncodeCandidateRecord(const CandidateFields& fields);

// Appends that record to `records`.
void AppendCandidateRecord(const CandidateFields& fields, std::string* records);

// The rows of a stored value: every space becomes CR LF, the value is split
// at "|" and each piece at ";", keeping exactly seven fields (further ones
// dropped, missing ones ""). A split happens only at a byte that starts a
// character (a byte of 0x80 or above and the byte after it form one
// character, so a trail byte equal to "|" or ";" does not split); a trailing
// empty record is dropped.
std::vector<CandidateFields> DecodeCandidateRecords(const std::string& value);

// As DecodeCandidateRecords, handing each row to `visit` as soon as it is
// decoded instead of keeping them all: a long list costs no more memory than
// one row.
void ForEachCandidateRecord(std::string_view value, const std::function<void(const CandidateFields&)>& visit);
